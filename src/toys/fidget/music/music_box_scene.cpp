// An open music box that plays by itself, as loudly as the slider says.
#include "toys/fidget/music/instruments.h"
#include "toys/fidget/music/notes.h"

namespace dawdle::music {
namespace {

constexpr Vec3 kBox{3.2f, 1.2f, 2.3f};
// Given to both the source and the slider, so that they agree before the slider is first moved.
constexpr float kFirstVolume = 0.7f;

/// Turns the works and lets notes rise in step with the volume. Starts the tune again after an overlay stopped it.
class Clockwork : public Component {
 public:
  Ref<Object> barrel;
  Ref<ParticleSystem> notes;

 private:
  void OnUpdate() override {
    // SoundActivity on the same box stops the tune under this same condition, so the works halt
    // with it; the first clear update starts the tune anew.
    if (InputBlocked()) return;
    const auto source = Get<AudioSource>();
    source->PlayIfIdle();
    notes->Play();
    barrel->RotateLocal({-50 * Time::Delta(), 0, 0});
    // At volume 0.7 this gives a rate of 2.8 and, below, sizes from about 0.52 to 0.68. Silence
    // gives a rate of 0, so no new notes rise.
    notes->settings.rate = source->volume * 4;
    notes->settings.size = Range(0.85f, 1.1f) * Lerp(0.3f, 0.75f, source->volume);
  }
};

MeshPtr BoxMesh() {
  // The inset comes off both sides and off the corner radius, so that the walls keep an even
  // thickness: 0.18 gives 2.84 by 1.94 with corners of 0.17. A negative inset widens the plan.
  const auto plan = [](float inset) {
    return kit::outline::RoundedRect(Vec2(kBox.x, kBox.z) - 2 * inset, 0.35f - inset);
  };
  return kit::Assembly()
      .Add(kit::Extrude(plan(0), kBox.y, {.bevel = 0.07f, .holes = {plan(0.18f)}, .lying = true}),
           {.at = {0, 0.2f + kBox.y / 2, 0}, .color = kit::kPink})
      .Add(kit::Extrude(plan(0.1f), 0.8f, {.bevel = 0, .lying = true}),
           {.at = {0, 0.7f, 0}, .color = kit::kAccent.Lighter(0.15f)})
      .Add(kit::Extrude(plan(-0.08f), 0.2f, {.bevel = 0.08f, .lying = true}),
           {.at = {0, 0.28f, 0}, .color = kit::kCream})
      .Add(kit::Extrude(kit::outline::Heart(0.62f), 0.14f), {.at = {0, 0.88f, -kBox.z / 2}, .color = kit::kCream})
      .AddPair(kit::Sphere(0.19f, 0.5f), {.at = {1.3f, 0.15f, -0.88f}, .material = 1})
      .AddPair(kit::Sphere(0.19f, 0.5f), {.at = {1.3f, 0.15f, 0.88f}, .material = 1})
      .AddPair(kit::RoundedBox({0.14f, 0.6f, 0.4f}), {.at = {1.1f, 1.3f, 0.3f}, .material = 1})
      .Baked({.floor = 0});
}

/// Hinged at its origin, with a night sky inside.
MeshPtr LidMesh() {
  const Vec2 size(kBox.x, kBox.z);
  // Shifts the lid up by half its height, so that the edge at y = 0 is the hinge and Build's tilt
  // swings the lid about that edge.
  const Vec3 middle(0, size.y / 2, 0);
  kit::Assembly lid;
  lid.Add(kit::Extrude(kit::outline::RoundedRect(size, 0.35f), 0.26f, {.bevel = 0.1f}),
          {.at = middle, .color = kit::kPink})
      .Add(kit::Extrude(kit::outline::RoundedRect(size - 0.45f, 0.2f), 0.06f),
           {.at = middle + kBack * 0.12f, .color = kit::kAccent.Lighter(0.15f)})
      .AddPair(kit::Capsule(0.09f, 0.6f, 0.5f), {.at = {0.9f, 0.03f, -0.12f}, .turn = {0, 0, 90}, .material = 1});
  // A signed distance, negative inside: a disc of radius 0.6 with an off-centre circle of 0.5 cut
  // away. The origin gives 0.5 - 0.34 = 0.16 and lies outside; (-0.4, 0) stays below zero and
  // belongs to the crescent.
  const auto moon = [](Vec2 p) {
    return kit::SmoothMax(Length(p) - 0.6f, 0.5f - Distance(p, Vec2(0.3f, 0.16f)), 0.08f);
  };
  lid.Add(kit::Extrude(kit::outline::Trace(moon, {Vec2(-1), Vec2(1)}, 48).at(0), 0.12f, {.bevel = 0.03f}),
          {.at = middle + Vec3(-0.1f, 0.05f, -0.16f), .color = kit::kYellow});
  // The third number is the star's scale, not its depth, which is fixed at -0.16.
  for (const Vec3 star : {Vec3(0.85f, 0.45f, 1), {0.95f, -0.35f, 0.7f}, {-1, 0.5f, 0.7f}, {-1.02f, -0.35f, 0.55f}}) {
    lid.Add(kit::Extrude(kit::outline::Star(5, 0.26f, 0.13f, 0.03f), 0.1f, {.detail = 0.5f}),
            {.at = middle + Vec3(star.x, star.y, -0.16f), .scale = star.z, .color = kit::kCream});
  }
  return lid.Build();
}

/// The pinned barrel along x, with the crank on its shaft.
MeshPtr BarrelMesh() {
  kit::Assembly barrel;
  barrel.Add(kit::Cylinder(0.36f, 2, 0.05f, 0.8f), {.turn = {0, 0, 90}})
      .Add(kit::Tube({{-1.2f, 0, 0}, {1.7f, 0, 0}, {1.85f, 0.06f, 0}, {1.87f, 0.45f, 0}, {2.1f, 0.5f, 0}}, 0.055f,
                     {.detail = 0.7f}))
      .Add(kit::Sphere(0.16f, 0.6f), {.at = {2.15f, 0.5f, 0}, .material = 1});
  Dice dice;
  // Eleven columns by six rows. Pin 30 is in column 8, at x = 0.51, and row 2, at 120 degrees plus
  // up to 45; that shift stays under the 60 between rows, so the pins of a column keep their
  // order.
  for (int pin = 0; pin < 66; ++pin) {
    barrel.Add(kit::Sphere(0.04f, 0.22f),
               {.at = Vec3((pin % 11 - 5) * 0.17f, Polar(pin / 11 * 60 + dice.Float(0, 45), 0.37f))});
  }
  return barrel.Build();
}

MeshPtr CombMesh() {
  kit::Assembly comb;
  comb.Add(kit::RoundedBox({2, 0.3f, 0.3f}, 0.05f), {.at = {0, -0.08f, -0.68f}});
  // The same spacing of 0.17 as the barrel's pins puts one tooth before each column; change both
  // together.
  for (int tooth = -5; tooth <= 5; ++tooth)
    comb.Add(kit::RoundedBox({0.12f, 0.05f, 0.55f}, 0.02f, 0.4f), {.at = {tooth * 0.17f, 0.03f, -0.34f}});
  return comb.Build();
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Sky, .width = 5, .target = {0.15f, 1.25f, 0}, .pitch = 36, .yaw = -16});
  const auto box = kit::Solid(scene, "Music box", BoxMesh(), kit::Plastic());
  const auto lid = kit::Solid(box, "Lid", kit::Cached("Music box lid", LidMesh), kit::Plastic(),
                              {0, kBox.y + 0.2f, kBox.z / 2}, {16, 0, 0});
  // Both meshes have pieces with material 1, which this supplies.
  for (const auto& part : {box, lid}) part->Get<MeshRenderer>()->moreMaterials = {kit::Brass()};
  kit::Solid(box, "Comb", CombMesh(), kit::Metal(), {0, 1.4f, 0});

  const auto works = box->Add<Clockwork>();
  works->barrel = kit::Solid(box, "Barrel", BarrelMesh(), kit::Brass(), {0, 1.5f, 0.3f});
  works->barrel->Get<MeshRenderer>()->moreMaterials = {kit::Plastic(kit::kCream)};
  ParticleSettings notes = FloatingNotes(0.45f, kUp);
  // Turns the one note per Play into a steady stream: with the burst gone, the rate set by
  // Clockwork decides how many rise.
  notes.loop = true;
  notes.bursts.clear();
  notes.lifetime = 2;
  works->notes = kit::effects::Emitter(box, "Notes", notes, {0, 1.9f, 0.2f});

  // On the box itself, since Clockwork and SoundActivity each look for the source on their own
  // object.
  kit::Source(box, kit::sound::Music(kit::sound::Mood::Puzzle, 3), {.volume = kFirstVolume, .loop = true});
  const auto activity = box->Add<SoundActivity>();
  const auto card = kit::Card(kit::Hud(scene), "Volume card", Place::Bottom({0, 440}, {920, 160}), kWhite, kFullyRound);
  kit::Symbol(card, "Quiet", Place::Left({90, 0}), "volume_mute", 68, kit::kInk);
  kit::Symbol(card, "Loud", Place::Right({-90, 0}), "volume_up", 68, kit::kInk);
  const auto slider = kit::SliderBar(card, "Volume", Place::Center(), {.value = kFirstVolume});
  slider->onChanged.Listen([=](float) { activity->SetSoundFromSlider(slider); });
}

const Registration kVolumeToy({.scene = "VolumeToy",
                               .title = "Music Box",
                               .categories = {Category::Casual, Category::Meditation},
                               .color = kit::kPink,
                               .build = Build,
                               .icon = {.center = {0.52f, 0.43f}, .size = 1.1f, .wait = 1}});

}  // namespace
}  // namespace dawdle::music
