// A plastic shark with its jaws wide open, seen from in front and a little above. Its hinge is at the origin's back.
#include "kit/sound/synth.h"
#include "toys/fidget/drop_toys/shark.h"

namespace dawdle::drop_toys {
namespace {

constexpr int kTeeth = 10;
constexpr Color kSkin = Color::Hex(0x6FA8DC), kBelly = kit::kCream, kGum = kit::kPink;
constexpr Vec3 kHinge{0, 0.72f, 0.55f};
constexpr float kOpen = 48;          ///< Degrees about x: the upper jaw thrown back.
constexpr Vec2 kBite{1.02f, 0.92f};  ///< Radii of the arc of teeth, about `kMouth`.
constexpr Vec3 kMouth{0, 0, -0.4f};

/// In the upper jaw's space: high on the snout, where a cartoon shark has its eyes.
Vec3 EyeSocket(float side) { return Vec3(side * 0.62f, 1.3f, -1.46f) - kHinge; }

/// The lower jaw and the body under it: a broad rounded slab whose top is hollowed into a pink mouth.
MeshPtr LowerJawMesh() {
  kit::Sculpt jaw(kSkin);
  jaw.Add(kit::sdf::Ellipsoid({0, 0.3f, -0.35f}, {1.4f, 0.45f, 1.3f}))
      .Add(kit::sdf::Ellipsoid({0, 0.35f, 0.5f}, {1.15f, 0.42f, 0.8f}), 0.25f)
      .Carve(kit::sdf::Ellipsoid({0, 0.72f, -0.38f}, {1.12f, 0.26f, 1.0f}), 0.06f, kGum)
      .Carve(kit::sdf::Beyond({0, 0.72f, 0}, kUp), 0.04f)
      .Paint(kit::sdf::Ellipsoid({0, 0.12f, -1.1f}, {1.1f, 0.34f, 0.75f}), kBelly, 0.1f)
      .Paint(kit::sdf::Ellipsoid({0, 0.5f, -0.3f}, {0.45f, 0.12f, 0.5f}), kit::kCoral.WithAlpha(0.45f),
             0.2f);  // The tongue.
  // Side fins, swept back.
  for (const float side : {-1.f, 1.f}) {
    jaw.Add(kit::sdf::Ellipsoid({side * 1.3f, 0.1f, 0.35f}, {0.45f, 0.08f, 0.26f}).Turned({0, side * 35, side * -12}),
            0.12f);
  }
  return jaw.Build({.triangles = 4500, .floor = -0.15f});
}

/// The upper jaw, head and back fin, with its pivot at the hinge.
kit::Sculpt UpperJaw() {
  const Vec3 h = -kHinge;  // Moves world places, as when shut, into the jaw's own space.
  kit::Sculpt head(kSkin);
  head.Add(kit::sdf::Ellipsoid(h + Vec3(0, 0.95f, -0.3f), {1.42f, 0.72f, 1.4f}))
      .Add(kit::sdf::Ellipsoid(h + Vec3(0, 0.9f, 0.6f), {1.1f, 0.6f, 0.9f}), 0.3f)
      .Carve(kit::sdf::Beyond(h + Vec3(0, 0.72f, 0), kDown), 0.04f)
      .Carve(kit::sdf::Ellipsoid(h + Vec3(0, 0.72f, -0.38f), {1.1f, 0.2f, 0.98f}), 0.05f, kGum);
  // The back fin.
  const kit::Outline fin = {{-0.45f, 0}, {0.5f, 0}, {0.25f, 0.2f}, {-0.05f, 0.75f}, {-0.25f, 0.78f}};
  head.Add(kit::sdf::Extrude(fin, 0.16f, 0.06f).Turned({0, -90, 0}).At(h + Vec3(0, 1.45f, 0.45f)), 0.12f);
  // Eyes sit in shallow sockets on either side of the snout.
  for (const float side : {-1.f, 1.f}) head.Carve(kit::sdf::Sphere(EyeSocket(side), 0.19f), 0.05f);
  return head;
}

/// A round, pointed white tooth, standing on the origin.
MeshPtr ToothMesh() {
  return kit::Lathe({{0, 0}, {0.1f, 0}, {0.095f, 0.08f}, {0.05f, 0.21f}, {0, 0.25f}},
                    {.round = 0.03f, .detail = 0.45f});
}

/// A white ball that fills the socket, with the pupil standing out of it toward the front of the snout: thrown back,
/// it looks up at the viewer, and shut, straight ahead.
Ref<Object> Eye(Ref<Object> upper, float side) {
  const Vec3 ahead = Normalized(Vec3(side * 0.25f, 0.1f, -1));
  kit::Solid(upper, side < 0 ? "Left eye white" : "Right eye white", kit::Sphere(0.185f, 0.7f),
             kit::Plastic(kit::kCream), EyeSocket(side));
  const auto eye = kit::Solid(upper, side < 0 ? "Left eye" : "Right eye", kit::Sphere(0.14f, 0.8f),
                              kit::Plastic(kit::kInk), EyeSocket(side) + ahead * 0.075f);
  kit::Solid(eye, "Gleam", kit::Sphere(0.045f, 0.3f), kit::Flat(kWhite), {side * 0.04f, 0.1f, -0.1f});
  return eye;
}

/// Small teeth round the roof of the mouth, pointing down, and pink gums under both rows.
MeshPtr UpperTeethMesh() {
  kit::Assembly teeth;
  kit::Path gum;
  for (int i = 0; i <= 20; ++i) {
    const float angle = Lerp(-84.f, 84.f, i / 20.f);
    gum.push_back(kMouth - kHinge +
                  Vec3(std::sin(Radians(angle)) * kBite.x, 0.73f, -std::cos(Radians(angle)) * kBite.y));
    if (i % 2) {
      teeth.Add(ToothMesh(), {.at = gum.back(), .turn = {180, 0, 0}, .scale = 0.7f, .color = kWhite});
    }
  }
  teeth.Add(kit::Tube(gum, 0.06f, {.smooth = true}), {.color = kGum});
  return teeth.Build();
}

MeshPtr GumMesh() {
  kit::Path gum;
  for (int i = 0; i <= 20; ++i) {
    const float angle = Lerp(-84.f, 84.f, i / 20.f);
    gum.push_back(kMouth + Vec3(std::sin(Radians(angle)) * kBite.x, 0.66f, -std::cos(Radians(angle)) * kBite.y));
  }
  return kit::Tube(gum, 0.085f, {.smooth = true});
}

/// The teeth stand round the front of the lower jaw; the outermost are at the corners of the mouth.
std::vector<Ref<Object>> AddTeeth(Ref<Object> jaw) {
  std::vector<Ref<Object>> teeth;
  for (int i = 0; i < kTeeth; ++i) {
    const float angle = Lerp(-68.f, 68.f, static_cast<float>(i) / (kTeeth - 1));
    // The object is at the middle of the tooth, where a finger aims.
    const Vec3 at = kMouth + Vec3(std::sin(Radians(angle)) * kBite.x, 0.78f, -std::cos(Radians(angle)) * kBite.y);
    const auto tooth =
        kit::Solid(jaw, fmt::format("Tooth {}", i + 1), kit::Placed(ToothMesh(), {.at = {0, -0.12f, 0}}),
                   kit::Ceramic(kWhite), at, {-12 * std::cos(Radians(angle)), 0, 12 * std::sin(Radians(angle))});
    tooth->tag = kToothTag;
    // Tall enough to take a finger aimed at its tip or its root.
    tooth->Add<BoxCollider>(Vec3(0.18f, 0.34f, 0.18f), Vec3(0, 0.02f, 0));
    teeth.push_back(tooth);
  }
  return teeth;
}

/// Shut with a snap, a jolt of the whole toy, then a little rebound.
void AnimateBite(Animator& animator, Ref<Object> toy, Ref<Object> upper) {
  animator.State("open", 1).Rotation(upper, {{0, {kOpen, 0, 0}}});
  animator.SetDefault("open");
  animator.State(SharkController::Fell, 0.6f)
      .Rotation(upper, {{0, {kOpen, 0, 0}},
                        {0.09f, {-2, 0, 0}, Ease::InQuad},
                        {0.2f, {7, 0, 0}, Ease::OutQuad},
                        {0.34f, {0, 0, 0}, Ease::InQuad}})
      .Scale(toy, {{0.08f, Vec3(1)}, {0.14f, {1.06f, 0.9f, 1.06f}, Ease::OutQuad}, {0.45f, Vec3(1), Ease::OutBack}});
}

AudioClip SnapSound() {
  using namespace kit::synth;
  return EffectClip("shark snap", 0.5f, [](Chance& dice) {
    return Struck(dice, {.body = Body::Plastic, .hz = 210, .seconds = 0.25f, .hardness = 0.8f})
        .Add(Popped(160, 60, 0.2f), 0.8f)
        .Add(Burst(dice, 0.05f, 3200), 0.35f);
  });
}

/// Takes of a tooth pushed down into the jaw: a hard plastic tock, the hollow jaw ringing under it for a moment.
std::vector<AudioClip> ToothTakes() {
  using namespace kit::synth;
  std::vector<AudioClip> takes;
  for (int take = 0; take < 5; ++take) {
    takes.push_back(EffectClip(fmt::format("shark tooth {}", take), 0.14f, [](Chance& dice) {
      const float hz = dice.Near(1150, 0.12f);
      return Popped(hz * 1.3f, hz * 0.8f, 0.02f)
          .Add(Burst(dice, 0.003f, 3500, 0.8f), 0.25f)
          .Add(Struck(dice, {.body = Body::Plastic, .hz = dice.Near(680, 0.06f), .seconds = 0.08f, .hardness = 0.75f}),
               0.7f)
          .Add(Struck(dice, {.body = Body::Plastic, .hz = dice.Near(2100), .seconds = 0.012f, .hardness = 0.9f}), 0.2f,
               dice.Float(0.008f, 0.012f))
          .LowPass(7000);
    }));
  }
  return takes;
}

void Build(Scene& scene) {
  kit::Stage(
      scene,
      {.backdrop = kit::Backdrop::Butter, .width = 3.5f, .target = {0, 0.85f, -0.2f}, .pitch = 30, .groundAt = -0.15f});

  const auto toy = scene.Create("Shark");
  const auto jaw = kit::Solid(toy, "Lower jaw", LowerJawMesh(), kit::Plastic());
  const auto upper =
      kit::Solid(toy, "Upper jaw", UpperJaw().Build({.triangles = 4500}), kit::Plastic(), kHinge, {kOpen, 0, 0});
  kit::Solid(upper, "Upper teeth", UpperTeethMesh(), kit::Ceramic(kWhite));
  kit::Solid(jaw, "Gums", GumMesh(), kit::Silicone(kGum));
  Eye(upper, -1);
  Eye(upper, 1);
  const auto teeth = AddTeeth(jaw);
  AnimateBite(*toy->Add<Animator>(), toy, upper);

  const auto rules = scene.Create("Rules");
  const auto shark = rules->Add<SharkController>();
  shark->toothNumbers = kTeeth;
  shark->head = toy;
  shark->particles = kit::effects::AsTemplate("Press sparkle",
                                              kit::effects::Glints({.color = kit::kYellow, .scale = 0.5f, .count = 6}));
  shark->bigButton = kit::TakesSource(rules, "Tooth sound", ToothTakes())->Get<AudioSource>();
  shark->closeMouth = kit::Source(rules, "Snap sound", SnapSound());
  kit::MixCeiling(rules);  // The last tooth's tock and the jaw's snap start together.
  shark->audioSource = kit::Source(rules, "Giggle sound", kit::sound::Giggle(0, 1.1f), {.volume = 0.8f});

  kit::HintHand(kit::Hud(scene), "Hint", Place::Center(), {.target = teeth[5]});
}

const Registration kShark({
    .scene = "Shark",
    .title = "Shark Teeth",
    .categories = {Category::Fidget, Category::Casual},
    .color = kit::kSky,
    .build = Build,
    .icon = {.center = {0.5f, 0.455f}, .size = 0.96f},
});

}  // namespace
}  // namespace dawdle::drop_toys
