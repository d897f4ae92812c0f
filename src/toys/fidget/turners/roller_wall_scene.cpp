// A wooden frame of striped beads on upright rods. A finger that slides across them rolls each bead it passes over.
#include "toys/fidget/turners/turners.h"

namespace dawdle::turners {
namespace {

namespace sound = kit::sound;

constexpr int kRods = 5, kBeadsPerRod = 6;
constexpr float kRodSpacing = 0.78f, kBeadSpacing = 0.64f, kBeadRadius = 0.34f;
constexpr float kFrameWidth = kRods * kRodSpacing + 0.5f, kFrameHeight = kBeadsPerRod * kBeadSpacing + 0.4f;
/// Degrees a frame for each unit of "Mouse X": the bead's face keeps up with the finger.
constexpr float kRollSpeed = 6;
constexpr std::array kColours{kit::kCoral, kit::kYellow, kit::kMint, kit::kSky, kit::kViolet};

/// A round bead with its axis along x, striped along its length so that its roll shows.
MeshPtr BeadMesh(Color color) {
  const MeshPtr barrel = kit::Ellipsoid({kBeadRadius, 0.29f, kBeadRadius}, 0.4f);
  const MeshPtr striped =
      kit::Striped(barrel, {-kBeadRadius, 0, 0}, {kBeadRadius, 0, 0}, {color, kit::kCream, color, kit::kCream, color});
  return kit::Placed(striped, {.turn = {0, 0, 90}});
}

MeshPtr FrameMesh() {
  kit::Assembly frame;
  const float w = kFrameWidth, h = kFrameHeight;
  frame.Add(kit::RoundedBox({w + 0.3f, 0.34f, 0.5f}, 0.1f), {.at = {0, h / 2, 0}})
      .Add(kit::RoundedBox({w + 0.3f, 0.34f, 0.5f}, 0.1f), {.at = {0, -h / 2, 0}})
      .AddPair(kit::RoundedBox({0.34f, h + 0.3f, 0.5f}, 0.1f), {.at = {w / 2, 0, 0}})
      .AddPair(kit::Sphere(0.2f, 0.5f), {.at = {w / 2, h / 2 + 0.22f, 0}, .color = kit::kCoral})
      .AddPair(kit::RoundedBox({0.5f, 0.26f, 1.1f}, 0.1f), {.at = {w / 2, -h / 2 - 0.28f, 0.2f}});
  for (int rod = 0; rod < kRods; ++rod) {
    const float x = (rod - (kRods - 1) / 2.f) * kRodSpacing;
    frame.Add(kit::Cylinder(0.045f, h, 0.01f, 0.4f), {.at = {x, 0, 0}, .color = kit::kSteel, .material = 1});
  }
  return frame.Baked({.strength = 0.7f});
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Lilac,
                     .width = 5.6f,
                     .target = {0, -0.05f, 0},
                     .pitch = 8,
                     .ground = kit::Ground::Wall,
                     .groundAt = 0.6f,
                     .fieldOfView = 26});
  const auto frame = kit::Solid(scene, "Frame", kit::Cached("Roller wall frame", FrameMesh), kit::Wood());
  frame->Get<MeshRenderer>()->moreMaterials = {kit::Metal()};

  for (int rod = 0; rod < kRods; ++rod) {
    const MeshPtr bead = BeadMesh(kColours[rod]);
    for (int i = 0; i < kBeadsPerRod; ++i) {
      const Vec3 at{(rod - (kRods - 1) / 2.f) * kRodSpacing, ((kBeadsPerRod - 1) / 2.f - i) * kBeadSpacing, 0};
      // Turned so that the bead's own x runs up its rod: it rolls about that.
      const auto part =
          kit::Solid(frame, fmt::format("Bead {}-{}", rod + 1, i + 1), bead, kit::Plastic(), at, {0, 0, 90});
      part->SetLocalRotation(part->localRotation() * Euler(Random::Float(0, 90), 0, 0));
      part->tag = RayCastCount::kTag;
      part->Get<MeshRenderer>()->castShadows = false;
      // Round about the rod, so it stays the same as the bead rolls; the cells tile the frame, so that no finger falls
      // between two beads.
      part->Add<CylinderCollider>(kRodSpacing / 2, kBeadSpacing, LongAxis::X);
      part->Add<RayCastCount>()->rotate_speed = kRollSpeed;
      kit::Source(part, sound::Clack(rod * kBeadsPerRod + i, 1.5f), {.volume = 0.5f});
    }
  }
  kit::HintHand(kit::Hud(scene), "Hint", Place::Center({-300, 0}), {.path = {{600, 0}}, .seconds = 1.2f});
}

const Registration kRollerWall({.scene = "RollerWall",
                                .title = "Roller Wall",
                                .categories = {Category::Fidget, Category::Satisfying},
                                .color = kit::kViolet,
                                .build = Build,
                                .icon = {.center = {0.5f, 0.48f}, .size = 0.92f}});

}  // namespace
}  // namespace dawdle::turners
