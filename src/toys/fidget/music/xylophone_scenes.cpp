// Two xylophones: rainbow bars to run a finger over, and a fish with metal bars and a mallet.
#include "kit/sound/synth.h"
#include "toys/fidget/music/instruments.h"
#include "toys/fidget/music/notes.h"

namespace dawdle::music {
namespace {

// Both builders count to kBars and index their tables by bar, so a change here needs as many
// colours and lengths as bars, and as many notes in the sound manager.
constexpr int kBars = 8, kLowestNote = 72;
constexpr float kBarHeight = 0.2f;

/// A bar with a stud near each end.
Ref<Object> AddBar(Parent parent, std::string name, Vec2 size, float radius, Material material, Vec3 at) {
  const auto bar =
      kit::Solid(parent, std::move(name),
                 kit::Extrude(kit::outline::RoundedRect(size, radius, 5), kBarHeight, {.bevel = 0.07f, .lying = true}),
                 material, at);
  // The pair sits 0.34 of the bar's length either side of its middle, the share that underStud in
  // BuildXylophone also uses. Change one alone and the studs no longer stand over the frame.
  const MeshPtr studs =
      kit::Assembly()
          .AddPair(kit::Ellipsoid({0.09f, 0.07f, 0.09f}, 0.45f), {.at = {size.x * 0.34f, kBarHeight / 2, 0}})
          .Build();
  kit::Solid(bar, "Studs", studs, kit::Metal());
  return bar;
}

/// Short, because a bar does not sound again before it has ended: a held finger makes a roll.
AudioClip RollNote(int degree) {
  constexpr float kSeconds = 0.28f;
  return kit::synth::EffectClip(fmt::format("xylophone roll {}", degree), kSeconds, [degree](kit::synth::Chance& dice) {
    return Struck(dice, {kit::synth::Body::Xylophone, kit::sound::Major(degree, kLowestNote), kSeconds * 1.5f, 0.65f});
  });
}

void BuildXylophone(Scene& scene) {
  constexpr float kSpacing = 0.8f;
  // Runs from 4 for bar 0 down to 2.46 for bar 7. The bar is a float so that underStud can ask for
  // places beyond the first and last bars.
  const auto barLength = [](float bar) { return 4 - bar * 0.22f; };
  kit::Stage(scene, {.backdrop = kit::Backdrop::Mint, .width = 5.2f, .target = {0, 0.3f, -0.3f}, .pitch = 62});
  const auto toy = scene.Create("Xylophone");
  toy->SetEuler({0, 4, 0});

  // Bars are centred on z = 0: bar 0 lies at -3.5 * 0.8 = -2.8 and bar 7 at 2.8. Length falls
  // evenly from bar to bar, so these points lie on one straight line and a straight rail can run
  // under all the studs.
  const auto underStud = [&](float bar) { return Vec3(barLength(bar) * 0.34f, 0.2f, (bar - 3.5f) * kSpacing); };
  const Vec3 near = underStud(-0.95f), far = underStud(7.85f);
  // The rail's long side is z, so it is turned to point from near to far. Its top is at 0.4, just
  // below the bars, whose undersides are at 0.52 - 0.1 = 0.42.
  const MeshPtr frame = kit::Assembly()
                            .AddPair(kit::RoundedBox({0.38f, 0.4f, Distance(near, far)}, 0.13f),
                                     {.at = (near + far) / 2, .turn = ToEuler(LookRotation(far - near))})
                            .Add(kit::Capsule(0.1f, near.x * 2), {.at = {0, 0.18f, near.z + 0.22f}, .turn = {0, 0, 90}})
                            .Add(kit::Capsule(0.1f, far.x * 2), {.at = {0, 0.18f, far.z - 0.18f}, .turn = {0, 0, 90}})
                            .Build();
  kit::Solid(toy, "Frame", frame, kit::Wood(kit::kBeech, Grain::WoodZ));

  const std::array colors = {kit::kCoral, kit::kOrange, kit::kYellow, kit::kMint,
                             kit::kTeal,  kit::kSky,    kit::kViolet, kit::kPink};
  for (int i = 0; i < kBars; ++i) {
    const auto bar = AddBar(toy, fmt::format("Bar {}", i + 1), {barLength(i), 0.66f}, 0.12f, kit::Plastic(colors[i]),
                            {0, 0.52f, underStud(i).z});
    bar->tag = "Bee";
    // As deep as the spacing and not the bar's own 0.66, so neighbouring boxes meet and a sliding
    // finger finds no gap between bars.
    bar->Add<BoxCollider>(Vec3(barLength(i), kBarHeight, kSpacing));
    kit::Source(bar, RollNote(i));
    bar->Add<WhenSounded>([=] { Tween::PunchRotation(bar, {14, 0, 2}, 0.28f, 5); });
  }

  ParticleSettings notes = FloatingNotes(0.62f, kForward);
  notes.duration = 0.12f;  // It is told to play in every step, and waits this long between notes.
  notes.shape = ParticleSettings::Shape::Box;
  notes.extents = {1.2f, 0, 0};
  toy->Add<Xylo>()->Soundpart = kit::effects::Emitter(scene, "Notes", notes);
  kit::MixCeiling(toy);  // Several fingers rolling over the bars pile their notes up.
  kit::HintHand(kit::Hud(scene), "Hint", Place::Center({0, -430}), {.path = {{50, 850}}});
}

MeshPtr FishMesh() {
  const kit::Outline body = kit::outline::Spline(
      kit::outline::Mirrored(
          {{0, 3.5f}, {1.1f, 3.15f}, {1.85f, 2}, {1.95f, 0.6f}, {1.6f, -1}, {1.1f, -2.2f}, {0.6f, -2.8f}, {0, -2.95f}}),
      true, 4);
  const MeshPtr fin = kit::Extrude(kit::outline::Ellipse({0.85f, 0.42f}, 24), 0.26f, {.bevel = 0.13f, .lying = true});
  // An arch, which the half turn below makes a smile: its centre goes from 2.78 to 5.3 - 2.78 =
  // 2.52, level with the eyes.
  const kit::Outline smile = kit::outline::Moved(kit::outline::Arc(0.32f, 25, 155), {0, 2.78f});
  return kit::Assembly()
      .Add(kit::Extrude(body, 0.5f, {.bevel = 0.22f, .lying = true, .detail = 1.3f}),
           {.at = {0, 0.25f, 0}, .color = kit::kSky})
      .AddPair(fin, {.at = {0.62f, 0.14f, -3.2f}, .turn = {0, 42, 0}, .color = kit::kOrange})
      .AddPair(fin, {.at = {1.85f, 0.14f, 0.2f}, .turn = {0, 58, 0}, .scale = 0.8f, .color = kit::kOrange})
      .AddPair(kit::Ellipsoid({0.34f, 0.16f, 0.34f}, 0.7f), {.at = {0.72f, 0.5f, 2.5f}})
      .AddPair(kit::Ellipsoid({0.19f, 0.1f, 0.19f}, 0.5f), {.at = {0.68f, 0.61f, 2.5f}, .color = kit::kInk})
      .Add(kit::Tube(kit::path::Lying(kit::outline::Moved(smile, {0, 5.3f}, 180), 0.5f), 0.045f), {.color = kit::kInk})
      .Baked({.floor = 0});
}

/// Follows the finger, and comes down on the bars only while that touches.
void AddMallet(Scene& scene, float barTop) {
  constexpr float kRadius = 0.3f, kRaised = 0.95f;
  // The hand sits at the height of the bar tops, so the head's local y is its height above them:
  // at kRadius it just touches, and at kRaised it clears them by 0.65.
  const auto hand = scene.Create("Mallet", {1.3f, barTop, -2.45f});
  const auto head = kit::Solid(hand, "Head", kit::Sphere(kRadius), kit::Plastic(kit::kCream), kUp * kRaised);
  kit::Solid(head, "Stick", kit::Tube({{0, 0, 0}, {0.7f, 0.7f, -1.9f}}, 0.065f, {.taper = {1, 1.3f}}), kit::Wood());
  // A small ball at the lowest point of the head. With the head down it is centred on the bar tops
  // and dips 0.06 into them.
  head->Add<SphereCollider>(0.06f, kDown * 0.3f)->isTrigger = true;
  head->Add<RigidBody>()->isKinematic = true;
  head->Add<colliding>()->parti = kit::effects::Emitter(head, "Notes", FloatingNotes(0.6f, kForward));

  const auto follow = hand->Add<gesture::MultiSet>(kUp);
  // Stops a rise still running from the last release, which would lift the head again. The head
  // then drops at once, without a tween, so the bar under the finger is met straight away.
  follow->onGrab.Listen([=] { Tween::Kill(head), head->SetLocalPosition(kUp * kRadius); });
  follow->onRelease.Listen([=] { Tween::LocalY(head, kRaised, 0.25f); });
}

/// Rocks when the mallet meets it.
class StruckBar : public Component {
  // Runs on entry only, so a mallet resting on a bar does not keep rocking it.
  void OnTriggerEnter(Ref<Collider> other) override { Tween::PunchRotation(object(), {16, 0, 0}, 0.4f, 6); }
};

void BuildMalletXylophone(Scene& scene) {
  constexpr float kBarY = 0.62f;
  kit::Stage(scene, {.backdrop = kit::Backdrop::Butter, .width = 5.4f, .target = {0, 0.3f, -0.4f}, .pitch = 70});
  kit::Solid(scene, "Fish", kit::Cached("Xylophone fish", FishMesh), kit::Plastic());
  const auto notes = NotesOf(*AddSoundManager<SoundManagerXylophone>(scene));
  const std::array<float, kBars> lengths = {3.2f, 3.3f, 3.25f, 3.05f, 2.75f, 2.4f, 2, 1.5f};
  for (int i = 0; i < kBars; ++i) {
    // Odd bars are cream. Even ones go from yellow at 0 to coral at 6, the last even bar, in steps
    // of a third.
    const Material enamel = kit::Ceramic(i % 2 ? kit::kCream : Lerp(kit::kYellow, kit::kCoral, i / 6.f));
    const auto bar =
        AddBar(scene, std::to_string(i + 1), {lengths[i], 0.46f}, 0.22f, enamel, {0, kBarY, 1.6f - i * 0.55f});
    // Shallower than the spacing: 0.55 - 0.44 leaves a gap of 0.11, about the width of the
    // mallet's trigger, so sliding onto the next bar is a fresh entry.
    bar->Add<BoxCollider>(Vec3(lengths[i], kBarHeight, 0.44f));
    bar->Add<StruckBar>();
    *notes[i] = kit::sound::MusicBox(kit::sound::Major(i, kLowestNote));
  }
  AddMallet(scene, kBarY + kBarHeight / 2);
  kit::HintHand(kit::Hud(scene), "Hint", Place::Center({-60, -250}), {.path = {{0, 600}}});
}

const Registration kXylophone({.scene = "Xylophone",
                               .title = "Xylophone",
                               .categories = {Category::Casual, Category::Fidget},
                               .color = kit::kMint,
                               .build = BuildXylophone,
                               .showcase = true,
                               .icon = {.center = {0.47f, 0.52f}, .size = 1.3f}});
const Registration kMallet({.scene = "MalletXylophone",
                            .title = "Singing Fish",
                            .categories = {Category::Casual},
                            .color = kit::kSky,
                            .build = BuildMalletXylophone,
                            .icon = {.center = {0.5f, 0.5f}, .size = 1.36f}});

}  // namespace
}  // namespace dawdle::music
