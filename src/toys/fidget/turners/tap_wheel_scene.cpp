// Three paper pinwheels on sticks in a flower pot. A tap sends one whirling, and it slows to a stop.
#include "toys/fidget/turners/turners.h"

namespace dawdle::turners {
namespace {

namespace sound = kit::sound;

struct Pinwheel {
  Vec3 head;  ///< Where the pin is.
  float size;
  Color a, b;
  float stickLean;  ///< Degrees.
};
const std::array kPinwheels{Pinwheel{{-1.05f, 1.05f, 0}, 1.0f, kit::kCoral, kit::kYellow, 14},
                            Pinwheel{{0.2f, 2.0f, 0.1f}, 1.2f, kit::kSky, kit::kMint, -2},
                            Pinwheel{{1.15f, 0.55f, -0.1f}, 0.85f, kit::kViolet, kit::kPink, -16}};
constexpr Vec3 kPot{0.05f, -2.3f, 0};

/// Four blades, each a triangle of card from the centre out, in two colours, on a pinned washer.
MeshPtr BladesMesh(Color a, Color b) {
  const kit::Outline blade = kit::outline::Rounded({{0.05f, 0.05f}, {1.0f, 0.05f}, {0.05f, 1.0f}}, 0.06f);
  const MeshPtr card = kit::Extrude(blade, 0.035f, {.bevel = 0.012f, .detail = 0.6f});
  kit::Assembly blades;
  for (int i = 0; i < 4; ++i) {
    const Color color = i % 2 ? b : a;
    blades.Add(card, {.turn = {0, 0, 90.f * i}, .color = color});
  }
  blades.Add(kit::Cylinder(0.2f, 0.06f, 0.02f, 0.5f), {.at = {0, 0, -0.04f}, .turn = {90, 0, 0}, .color = kit::kCream})
      .Add(kit::Sphere(0.11f, 0.5f), {.at = {0, 0, -0.1f}, .color = kit::kCream});
  return blades.Baked({.strength = 0.5f});
}

MeshPtr PotMesh() {
  return kit::Assembly()
      .Add(kit::Lathe({{0, 0}, {0.75f, 0}, {0.95f, 1.0f}, {1.08f, 1.05f}, {1.1f, 1.3f}, {0.9f, 1.32f}, {0, 1.32f}},
                      {.round = 0.06f, .detail = 1.2f}),
           {.color = kit::kOrange})
      .Add(kit::Cylinder(0.92f, 0.05f, 0.02f), {.at = {0, 1.28f, 0}, .color = kit::kWalnut})
      .AddAround(5, kit::Sphere(0.07f, 0.3f), {.at = {0.6f, 1.32f, 0}, .color = kit::kWalnut.Darker(0.15f)})
      .Baked({.strength = 0.7f, .floor = 0});
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Sky,
                     .width = 4.4f,
                     .target = {0, 0.1f, 0},
                     .ground = kit::Ground::Wall,
                     .groundAt = 0.9f,
                     .fieldOfView = 26});
  kit::Solid(scene, "Pot", kit::Cached("Pinwheel pot", PotMesh), kit::Ceramic(), kPot);

  for (int i = 0; i < static_cast<int>(kPinwheels.size()); ++i) {
    const Pinwheel& p = kPinwheels[i];
    const Vec3 base = kPot + Vec3(p.head.x * 0.25f, 1.1f, 0.1f * (i - 1));
    const Vec3 pin = p.head + Vec3(0, 0, 0.12f);
    kit::Solid(scene, fmt::format("Stick {}", i + 1),
               kit::Tube({base, pin}, 0.05f, {.ends = kit::TubeEnds::Round, .detail = 0.5f}), kit::Wood());
    const auto head =
        kit::Solid(scene, fmt::format("Pinwheel {}", i + 1),
                   kit::Cached(fmt::format("Pinwheel blades {}", i), [&] { return BladesMesh(p.a, p.b); }),
                   kit::Paper(), p.head, {0, 0, 90.f * i}, Vec3(p.size));
    head->Add<SphereCollider>(1.0f);
    kit::Source(head, sound::Whoosh(i, 1.3f - 0.2f * i), {.volume = 0.8f});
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
