// Pads of soft silicone cells in trays: a honeycomb, a flower and a heart. Wipe a finger across and the cells squash
// flat under it; lift it and they spring back up one after another.
#include "kit/sound/varied_source.h"
#include "toys/fidget/boxes/box_parts.h"
#include "toys/fidget/boxes/press_buttons.h"

namespace dawdle::boxes {
namespace {

namespace sound = kit::sound;

constexpr float kCell = 0.42f, kCellHeight = 1.2f;
/// From a cell's middle to its neighbour's.
constexpr float kSpacing = kCell * 0.91f;

MeshPtr CellMesh() {
  // Tall in its own z, since it stands at a quarter of its height until it is squashed.
  return kit::Placed(
      kit::Extrude(kit::outline::Polygon(6, kCell * 0.54f, 0.05f), kCellHeight, {.bevel = 0.07f, .detail = 0.6f}),
      {.at = {0, 0, kCellHeight / 2}});
}

struct PadShape {
  const char* name;
  kit::Outline tray;  ///< In the pad's plane; its y runs up the screen.
  Color rim;
};

/// Six round petals, one pointing up, so that the flower's widest span runs up the screen and its sides stay clear
/// of the edges.
kit::Outline Flower(float radius) {
  kit::Outline flower;
  for (int i = 0; i < 96; ++i) {
    const float angle = glm::radians(i * 360 / 96.f);
    flower.push_back(Polar(glm::degrees(angle), radius * (0.9f - 0.1f * std::cos(6 * angle))));
  }
  return flower;
}

std::vector<PadShape> Shapes() {
  const float hexagon = 1.95f;
  return {{"Honeycomb", kit::outline::Moved(kit::outline::Polygon(6, hexagon, 0.4f), {}, 30), kit::kViolet},
          {"Flower", Flower(2.1f), kit::kPink},
          {"Heart", kit::outline::Moved(kit::outline::Heart(4.0f), {0, 0.2f}), kit::kCoral}};
}

/// A tray of that outline filled with cells. Its own z points up, and its first two children are the tray: the rest
/// are the cells that come back.
Ref<Object> AddPad(Scene& scene, const PadShape& shape) {
  const auto pad = scene.Create(fmt::format("{} pad", shape.name));
  pad->SetLocalEuler({-90, 0, 0});
  // The pad's y runs down the screen, so the outlines are mirrored into it.
  const kit::Outline tray = kit::outline::Moved(shape.tray, {}, 0, {1, -1});
  const kit::Outline floor = kit::outline::Offset(tray, -0.06f);
  const auto base =
      kit::Solid(pad, "Tray", kit::Placed(kit::Extrude(floor, 0.2f, {.bevel = 0.09f}), {.at = {0, 0, 0.1f}}),
                 Tinted(kit::Silicone(kWhite)));
  // A new pale tint for the tray each time.
  const auto tint = pad->Add<MaterialChanges1>();
  tint->Mat = {base->Get<MeshRenderer>()};
  tint->TextureNumber = {kit::kCream, Color::Hex(0xE6F6EE), Color::Hex(0xE4F0FB), Color::Hex(0xFCEBE4)};
  kit::Solid(pad, "Rim",
             // As high as the cells stand, so that none of them shows over it.
             kit::Placed(kit::Extrude(kit::outline::Offset(tray, 0.14f), 0.5f, {.bevel = 0.12f, .holes = {floor}}),
                         {.at = {0, 0, 0.25f}}),
             kit::Silicone(shape.rim));
  pad->Add<BumpScript1>();
  kit::Source(pad, sound::Squish(1, 1.3f), {.volume = 0.7f});
  pad->Add<kit::Takes>()->clips = sound::Variants(sound::Squish, 4, 1.3f);

  const MeshPtr cell = CellMesh();
  for (int q = -7; q <= 7; ++q) {
    for (int r = -9; r <= 9; ++r) {
      const Vec2 at = Vec2(q * 1.5f, (r + q / 2.f) * std::sqrt(3.f)) * (kSpacing / std::sqrt(3.f));
      // Only cells that lie wholly on the floor.
      const auto outside = [&](float degrees) {
        return kit::outline::SignedDistance(floor, at + Polar(degrees, kCell * 0.5f)) > -0.03f;
      };
      if (kit::outline::SignedDistance(floor, at) > -kCell * 0.4f ||
          std::ranges::any_of(std::array{0, 60, 120, 180, 240, 300}, outside))
        continue;
      const int ring = static_cast<int>(Length(at) / (kSpacing * 0.95f));
      const auto bee = kit::Solid(pad, fmt::format("Cell {} {}", q, r), cell, kit::Silicone(kit::Rainbow(ring)),
                                  {at.x, at.y, 0.2f}, {0, 0, 30});
      bee->SetLocalScale({1, 1, BumpScript1::kRestScale});
      bee->Add<BoxCollider>(Vec3(kCell * 0.95f, kCell * 0.95f, kCellHeight), Vec3(0, 0, kCellHeight / 2));
      bee->tag = "Bee";
    }
  }
  return pad;
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Lilac, .width = 4.5f, .target = {0, 0, -0.45f}, .pitch = 62});
  const auto pads = scene.Create("Pads")->Add<korvelEnabler>();
  for (const PadShape& shape : Shapes()) {
    pads->objects.push_back(AddPad(scene, shape));
    pads->objects.back()->SetActive(false);
  }
  const auto hud = kit::Hud(scene);
  kit::ChooserRow(hud, "Pad choice", Place::Bottom({0, 470}, {760, 190}),
                  {{.icon = "hexagon"}, {.icon = "local_florist"}, {.icon = "favorite"}},
                  [pads](int pad) { pads->click(pad); });
  kit::HintHand(hud, "Hint", Place::Center({-220, 120}), {.gesture = kit::HintGesture::Drag, .path = {{440, 0}}});
}

const Registration kSquashPad({.scene = "SquashPad",
                               .title = "Squash Pad",
                               .categories = {Category::Fidget, Category::Satisfying},
                               .color = kit::kViolet,
                               .build = Build,
                               .icon = {.center = {0.5f, 0.45f}, .size = 1.1f}});

}  // namespace
}  // namespace dawdle::boxes
