// A honeycomb of soft silicone cells in a tray. Wipe a finger across and the cells squash flat under it; lift it and
// they spring back up one after another.
#include "toys/fidget/boxes/box_parts.h"
#include "toys/fidget/boxes/press_buttons.h"

namespace dawdle::boxes {
namespace {

namespace sound = kit::sound;

constexpr int kRings = 4;  // Around the middle cell: 61 cells in all.
constexpr float kCell = 0.42f, kCellHeight = 1.2f;
/// From a cell's middle to its neighbour's.
constexpr float kSpacing = kCell * 0.91f;
/// Across the corners of the tray's hexagon, which reach just past the outermost cells.
constexpr float kTrayRadius = kRings * kSpacing * 1.16f + kCell * 0.9f;

MeshPtr CellMesh() {
  // Tall in its own z, since it stands at a quarter of its height until it is squashed.
  return kit::Placed(
      kit::Extrude(kit::outline::Polygon(6, kCell * 0.54f, 0.05f), kCellHeight, {.bevel = 0.07f, .detail = 0.6f}),
      {.at = {0, 0, kCellHeight / 2}, .scale = kit::Stretch(1, 1, 1)});
}

/// Axial coordinates of every cell within `kRings` of the middle.
std::vector<std::pair<int, int>> Cells() {
  std::vector<std::pair<int, int>> cells;
  for (int q = -kRings; q <= kRings; ++q) {
    for (int r = std::max(-kRings, -q - kRings); r <= std::min(kRings, -q + kRings); ++r) cells.emplace_back(q, r);
  }
  return cells;
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Lilac, .width = 4.5f, .target = {0, 0, -0.1f}, .pitch = 62});
  // The pad's own z points up, and its first two children are the tray: the rest are the cells that come back.
  const auto pad = scene.Create("Squash pad");
  pad->SetLocalEuler({-90, 0, 30});
  kit::Solid(pad, "Tray",
             kit::Placed(kit::Extrude(kit::outline::Polygon(6, kTrayRadius, 0.4f), 0.2f, {.bevel = 0.09f}),
                         {.at = {0, 0, 0.1f}, .turn = {0, 180, 30}}),
             kit::Silicone(kit::kCream));
  kit::Solid(pad, "Rim",
             kit::Placed(kit::Extrude(kit::outline::Polygon(6, kTrayRadius + 0.12f, 0.5f), 0.34f,
                                      {.bevel = 0.12f, .holes = {kit::outline::Polygon(6, kTrayRadius - 0.06f, 0.4f)}}),
                         {.at = {0, 0, 0.17f}, .turn = {0, 180, 30}}),
             kit::Silicone(kit::kViolet));
  pad->Add<BumpScript1>();
  Takes(pad, sound::Squish, 1, 1.3f, {.volume = 0.7f});

  const MeshPtr cell = CellMesh();
  for (const auto& [q, r] : Cells()) {
    const Vec2 at = Vec2(q * 1.5f, (r + q / 2.f) * std::sqrt(3.f)) * (kSpacing / std::sqrt(3.f));
    const int ring = (std::abs(q) + std::abs(r) + std::abs(q + r)) / 2;
    const auto bee = kit::Solid(pad, fmt::format("Cell {} {}", q, r), cell, kit::Silicone(kit::Rainbow(ring)),
                                {at.x, at.y, 0.2f}, {0, 0, 30});
    bee->SetLocalScale({1, 1, BumpScript1::kRestScale});
    bee->Add<BoxCollider>(Vec3(kCell * 0.95f, kCell * 0.95f, kCellHeight), Vec3(0, 0, kCellHeight / 2));
    bee->tag = "Bee";
  }
  kit::HintHand(kit::Hud(scene), "Hint", Place::Center({-220, 40}),
                {.gesture = kit::HintGesture::Drag, .path = {{440, 0}}});
}

const Registration kSquashPad({.scene = "SquashPad",
                               .title = "Squash Pad",
                               .categories = {Category::Fidget, Category::Satisfying},
                               .color = kit::kViolet,
                               .build = Build,
                               .icon = {.center = {0.5f, 0.49f}, .size = 1.1f}});

}  // namespace
}  // namespace dawdle::boxes
