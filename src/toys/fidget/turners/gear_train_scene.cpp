// Five equal gears on a pegboard. The middle one, with the crank knob, follows the finger round; the others mesh in
// turn, tooth into gap, and each turns the other way from its neighbour.
#include "toys/fidget/turners/turners.h"

namespace dawdle::turners {
namespace {

namespace sound = kit::sound;

constexpr int kTeeth = 12;
constexpr float kPitchDegrees = 360.f / kTeeth;
constexpr float kRadius = 0.8f;  ///< To the tips; the spots below put neighbours 1.414 apart, where they mesh.

struct GearSpot {
  const char* name;
  Vec2 at;
  Color color;
};
// The driven gear in the middle, and a chain above and below it that alternates direction.
const std::array kGears{GearSpot{"Driver", {0, 0}, kit::kCoral}, GearSpot{"gear6", {-1, 1}, kit::kSky},
                        GearSpot{"gear5", {0, 2}, kit::kYellow}, GearSpot{"gear8", {1, -1}, kit::kMint},
                        GearSpot{"gear7", {0, -2}, kit::kViolet}};
/// The glass beads in the free corner, each in a seat on the board: the dial's own bead in the middle, with two more.
constexpr Vec3 kBeadsAt{2.65f, 0.95f, -0.05f};
constexpr Vec3 kDialBead{-1.277f, 0.857f, 0};  ///< In `kBeadsAt`; where the dial puts its bead back.
constexpr std::array kBeadRows{0.f, 0.56f, -0.56f};
const std::array kBeadColors{kit::kPink, kit::kSky, kit::kYellow};

/// Which gear each one meshes with, to set its teeth into the other's gaps.
constexpr std::array kMeshesWith{-1, 0, 1, 0, 3};

/// A gear's teeth point at its turn plus 90, plus each pitch. Two that touch along `direction` mesh when their turns
/// mirror each other about that line, half a pitch apart.
float MeshingTurn(float otherTurn, float direction) {
  return Repeat(2 * direction + kPitchDegrees / 2 - otherTurn, kPitchDegrees);
}

MeshPtr GearMesh(Color color) {
  return kit::Assembly()
      .Add(kit::Gear(kTeeth, kRadius, 0.24f, 0.12f), {.color = color})
      .Add(kit::Washer(0.42f, 0.3f, 0.1f, 0.03f, 0.7f),
           {.at = {0, 0, -0.12f}, .turn = {90, 0, 0}, .color = color.Lighter(0.35f)})
      .AddAround(4, kit::Cylinder(0.11f, 0.1f, 0.03f, 0.4f),
                 {.at = {0.56f, -0.12f, 0}, .turn = {90, 0, 0}, .color = color.Darker(0.12f)}, kBack)
      .Build();
}

MeshPtr BoardMesh() {
  kit::Assembly board;
  board.Add(kit::Extrude(kit::outline::RoundedRect({4.3f, 6.1f}, 0.45f), 0.3f, {.bevel = 0.12f}),
            {.color = kit::kCream});
  // Pegboard holes in the free corners.
  for (int row = 0; row < 11; ++row) {
    for (int column = 0; column < 7; ++column) {
      const Vec2 at{-1.8f + column * 0.6f, -2.7f + row * 0.54f};
      bool clear = true;
      for (const GearSpot& gear : kGears) clear = clear && Distance(at, gear.at) > kRadius + 0.15f;
      for (const float row : kBeadRows) clear = clear && Distance(at, Vec2(kBeadsAt + kDialBead) + Vec2(0, row)) > 0.4f;
      if (clear)
        board.Add(kit::Cylinder(0.06f, 0.02f, 0.01f, 0.3f),
                  {.at = Vec3(at, -0.15f), .turn = {90, 0, 0}, .color = kit::kViolet.Lighter(0.5f)});
    }
  }
  return board.Baked({.strength = 0.6f});
}

MeshPtr AxleMesh() {
  return kit::Assembly()
      .Add(kit::Cylinder(0.16f, 0.5f, 0.04f, 0.5f), {.at = {0, 0, -0.1f}, .turn = {90, 0, 0}, .color = kit::kSteel})
      .Add(kit::Sphere(0.13f, 0.5f), {.at = {0, 0, -0.36f}, .color = kit::kSteel})
      .Build();
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Peach,
                     .width = 5.2f,
                     .target = {0, -0.45f, 0},
                     .ground = kit::Ground::Wall,
                     .groundAt = 0.3f,
                     .fieldOfView = 26});
  kit::Solid(scene, "Board", kit::Cached("Gear board", BoardMesh), kit::Plastic(), {0, 0, 0.3f});
  kit::TakesSource(scene, "Gears", sound::Variants(sound::Ratchet, 4, 0.9f), 1.0f);

  std::array<float, kGears.size()> turns{};
  for (int i = 0; i < static_cast<int>(kGears.size()); ++i) {
    const GearSpot& gear = kGears[i];
    if (const int other = kMeshesWith[i]; other >= 0)
      turns[i] = MeshingTurn(turns[other], AngleOf(gear.at - kGears[other].at));
    const auto part = scene.Create(gear.name, Vec3(gear.at, 0));
    kit::Solid(part, fmt::format("{} teeth", gear.name), GearMesh(gear.color), kit::Plastic(), {}, {0, 0, turns[i]});
    kit::Solid(part, fmt::format("{} axle", gear.name), AxleMesh(), kit::Metal());
  }

  const auto driver = Scene::Find(kGears[0].name);
  driver->Add<SphereCollider>(kRadius + 0.1f);
  driver->Add<DragRotation>();
  kit::Solid(driver, "Knob", kit::Capsule(0.16f, 0.6f, 0.6f), kit::Plastic(kit::kCream), {0.45f, 0.15f, -0.4f},
             {90, 0, 0});
  // A glass bead that the dial puts back on its peg each time it is let go.
  const auto beads = scene.Create("Beads", kBeadsAt);
  for (int i = 0; i < std::ssize(kBeadRows); ++i) {
    const Vec3 at = kDialBead + Vec3(0, kBeadRows[i], 0);
    kit::Solid(beads, i ? fmt::format("Bead {}", i) : std::string("bubble1"), kit::Sphere(0.2f, 0.6f),
               kit::Glass(kBeadColors[i], 0.55f), at);
    kit::Solid(beads, "Bead Seat", kit::Washer(0.25f, 0.15f, 0.06f, 0.02f, 0.5f),
               kit::Plastic(kit::kViolet.Lighter(0.5f)), at + Vec3(0, 0, 0.17f), {90, 0, 0});
  }

  kit::HintHand(kit::Hud(scene), "Hint", Place::Center({0, 170}),
                {.path = {{170, -170}, {0, -340}, {-170, -170}, {0, 0}},
                 .seconds = 1.6f,
                 .target = driver,
                 .caption = "Turn the red gear",
                 .captionDrop = 590});
}

const Registration kGearTrain({.scene = "GearTrain",
                               .title = "Gear Train",
                               .categories = {Category::Fidget},
                               .color = kit::kCoral,
                               .build = Build,
                               .icon = {.center = {0.5f, 0.455f}, .size = 1.2f}});

}  // namespace
}  // namespace dawdle::turners
