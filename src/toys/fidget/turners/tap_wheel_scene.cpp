// Three paper pinwheels on sticks in a flower pot. A tap sends one whirling, and it slows to a stop.
#include "toys/fidget/turners/turners.h"

namespace dawdle::turners {
namespace {

namespace sound = kit::sound;

struct Pinwheel {
  Vec3 head;  ///< Where the pin is.
  float size;
  Color a, b;
};
const std::array kPinwheels{Pinwheel{{-1.05f, 1.05f, 0}, 1.0f, kit::kCoral, kit::kYellow},
                            Pinwheel{{0.2f, 2.0f, 0.1f}, 1.2f, kit::kSky, kit::kMint},
                            Pinwheel{{1.15f, 0.55f, -0.1f}, 0.85f, kit::kViolet, kit::kPink}};
constexpr Vec3 kPot{0.05f, -2.3f, 0};

/// Four sails of paper, as a square cut in from its corners and folded: each is one side's triangle, whose half
/// before the cut lies flat while the corner beyond it curls up towards the viewer and in to the pin.
MeshPtr BladesMesh(Color a, Color b) {
  constexpr float kReach = 0.76f;  // Half the side of the square.
  auto sail = [](float u, float v) {
    const Vec2 flat = Vec2(1, 2 * v - 1) * (u * kReach);
    // How far into the folded corner: nothing at the pin and along the flat half, all of it at the corner.
    const float fold = u * std::max(0.f, 2 * v - 1);
    const float curl = fold * fold;
    return Vec3(flat * (1 - 0.5f * curl), -0.62f * kReach * curl * (1.6f - 0.6f * fold));
  };
  const MeshPtr blade = kit::TwoSided(kit::Surface(sail, 12, 14));
  kit::Assembly blades;
  for (int i = 0; i < 4; ++i) blades.Add(blade, {.turn = {0, 0, 90.f * i}, .color = i % 2 ? b : a});
  blades.Add(kit::Cylinder(0.2f, 0.06f, 0.02f, 0.5f), {.at = {0, 0, -0.04f}, .turn = {90, 0, 0}, .color = kit::kCream})
      .Add(kit::Sphere(0.11f, 0.5f), {.at = {0, 0, -0.42f}, .color = kit::kCream})
      .Add(kit::Cylinder(0.03f, 0.4f, 0.01f, 0.4f), {.at = {0, 0, -0.22f}, .turn = {90, 0, 0}, .color = kit::kSteel});
  return blades.Baked({.strength = 0.5f});
}

/// Shows streaks over the sails of its parent as fast as it turns, which a tap turns clockwise.
class SpinStreaks : public Component {
 public:
  float faint = 250, full = 1100;  ///< Degrees a second.

 private:
  void OnStart() override { _last = object()->parent()->localEuler().z; }
  void OnLateUpdate() override {
    const float turn = object()->parent()->localEuler().z;
    const float speed = std::abs(DeltaAngle(_last, turn)) / std::max(Time::Delta(), 1e-4f);
    _last = turn;
    const auto picture = Get<SpriteRenderer>();
    picture->color.a = InverseLerp(faint, full, speed);
    picture->SetEnabled(picture->color.a > 0);
  }

  float _last = 0;
};

MeshPtr PotMesh() {
  return kit::Assembly()
      .Add(kit::Lathe({{0, 0},
                       {0.75f, 0},
                       {0.95f, 1.0f},
                       {1.08f, 1.05f},
                       {1.1f, 1.3f},
                       {0.9f, 1.32f},
                       {0.86f, 1.2f},
                       {0, 1.2f}},
                      {.round = 0.06f, .detail = 1.2f}),
           {.color = kit::kOrange})
      .Add(kit::Cylinder(0.92f, 0.05f, 0.02f), {.at = {0, 1.28f, 0}, .color = kit::kWalnut})
      // A low mound of earth with a few crumbs on it.
      .Add(kit::Ellipsoid({0.86f, 0.1f, 0.86f}, 0.6f), {.at = {0, 1.29f, 0}, .color = kit::kWalnut.Darker(0.05f)})
      .AddAround(5, kit::Sphere(0.07f, 0.3f), {.at = {0.6f, 1.33f, 0}, .color = kit::kWalnut.Darker(0.15f)})
      .AddAround(4, kit::Sphere(0.05f, 0.3f), {.at = {0.32f, 1.38f, 0.12f}, .color = kit::kWalnut.Darker(0.2f)})
      .Baked({.strength = 0.7f, .floor = 0});
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Sky,
                     .width = 4.6f,
                     .target = {0, -0.05f, 0},
                     .ground = kit::Ground::Wall,
                     .groundAt = 0.9f,
                     .fieldOfView = 26});
  kit::Solid(scene, "Pot", kit::Cached("Pinwheel pot", PotMesh), kit::Ceramic(), kPot);
  // The sill that the pot stands on, against the wall.
  kit::Solid(scene, "Sill", kit::RoundedBox({8, 0.28f, 2.2f}, 0.1f), kit::Wood(kit::kBeech),
             {0, kPot.y - 0.14f, -0.2f});

  for (int i = 0; i < static_cast<int>(kPinwheels.size()); ++i) {
    const Pinwheel& p = kPinwheels[i];
    const Vec3 base = kPot + Vec3(p.head.x * 0.25f, 1.1f, 0.3f + 0.1f * (i - 1));
    const Vec3 pin = p.head + Vec3(0, 0, 0.45f);
    kit::Solid(scene, fmt::format("Stick {}", i + 1),
               kit::Tube({base, pin}, 0.05f, {.ends = kit::TubeEnds::Round, .detail = 0.5f}), kit::Wood());
    const auto head =
        kit::Solid(scene, fmt::format("Pinwheel {}", i + 1),
                   kit::Cached(fmt::format("Pinwheel blades {}", i), [&] { return BladesMesh(p.a, p.b); }),
                   kit::Paper(), p.head, {0, 0, 90.f * i}, Vec3(p.size));
    head->Add<SphereCollider>(1.0f);
    const auto streaks = kit::WorldSprite(head, "Streaks", kit::art::SpinStreaks(4), 2.1f, {0, 0, -0.5f});
    streaks->Get<SpriteRenderer>()->SetEnabled(false);
    streaks->Add<SpinStreaks>();
    // Its own pitch, bigger wheels lower, and a few takes so that tap after tap is not one sound.
    const auto whooshes = sound::Variants(sound::Whoosh, 3, 1.2f / p.size);
    kit::Source(head, whooshes[0]);
    head->Add<kit::Takes>()->clips = whooshes;
    // Whirls several times round and slows to a stop, going on from wherever it is.
    Tween::LocalRotate(head, {0, 0, -1440}, 2.6f, Turn::Added).Ease(Ease::OutCubic).Preset();
    head->Add<RotateWheel>();
  }
  kit::HintHand(kit::Hud(scene), "Hint", Place::Center(), {.target = Scene::Find("Pinwheel 2")});
}

const Registration kTapWheel({.scene = "TapWheel",
                              .title = "Pinwheels",
                              .categories = {Category::Fidget, Category::Casual},
                              .color = kit::kSky,
                              .build = Build,
                              .icon = {.center = {0.5f, 0.46f}, .size = 1.2f}});

}  // namespace
}  // namespace dawdle::turners
