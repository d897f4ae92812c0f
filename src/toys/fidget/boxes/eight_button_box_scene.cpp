// A macro pad of eight chunky keys in two columns, under a little screen, on its cable. The keys and the case take new
// colours each time it opens.
#include "toys/fidget/boxes/box_parts.h"
#include "toys/fidget/boxes/press_buttons.h"

namespace dawdle::boxes {
namespace {

namespace sound = kit::sound;

constexpr Vec3 kSize{2.2f, 0.6f, 4.9f};
constexpr float kTop = kSize.y / 2, kPitch = 0.9f, kKeyTravel = -0.1f;
constexpr float kKeyScale = 1.15f;  ///< Of the keycaps and their legends.
constexpr float kKeysZ = -0.45f;    ///< The middle of the keys; the screen sits behind them.
constexpr float kScreenZ = 1.85f;

MeshPtr KeycapMesh() {
  // Wider at the foot than at the top, like a real keycap.
  return kit::Deformed(kit::Subdivided(kit::RoundedBox({0.62f, 0.3f, 0.62f}, 0.11f, 0.7f), 0.2f), [](Vec3 p) {
    const float narrowing = 1 - 0.22f * (p.y + 0.15f);
    return Vec3(p.x * narrowing, p.y + 0.15f, p.z * narrowing);
  });
}

/// The symbol printed on key `i`, raised a little off its cap: play, pause, stop, record, star, heart, plus and a
/// hexagon.
MeshPtr LegendMesh(int i) {
  namespace outline = kit::outline;
  const float depth = 0.03f;
  const kit::ExtrudeOptions raised{.bevel = 0.01f, .lying = true};
  auto slab = [&](const kit::Outline& shape) { return kit::Extrude(shape, depth, raised); };
  switch (i) {
    case 0:
      return slab(outline::Moved(outline::Polygon(3, 0.12f, 0.02f), {0.02f, 0}, -90));
    case 1:
      return kit::Assembly()
          .Add(slab(outline::RoundedRect({0.06f, 0.2f}, 0.02f)), {.at = {-0.05f, 0, 0}})
          .Add(slab(outline::RoundedRect({0.06f, 0.2f}, 0.02f)), {.at = {0.05f, 0, 0}})
          .Build();
    case 2:
      return slab(outline::RoundedRect({0.18f, 0.18f}, 0.03f));
    case 3:
      return slab(outline::Circle(0.1f, 24));
    case 4:
      return slab(outline::Star(5, 0.13f, 0.06f, 0.01f));
    case 5:
      return slab(outline::Heart(0.24f));
    case 6:
      return kit::Assembly()
          .Add(slab(outline::RoundedRect({0.22f, 0.06f}, 0.02f)))
          .Add(slab(outline::RoundedRect({0.06f, 0.22f}, 0.02f)))
          .Build();
    default:
      return slab(outline::Polygon(6, 0.11f, 0.02f));
  }
}

/// A dark screen that shows three bars of a little level meter and a dot.
void AddScreen(Ref<Object> pad) {
  kit::Solid(pad, "Screen", Plate({kSize.x - 0.6f, 0.82f}, 0.04f, 0.12f), kit::Plastic(kit::kInk), {0, kTop, kScreenZ});
  const std::array widths{1.1f, 0.7f, 0.9f};
  for (int row = 0; row < 3; ++row) {
    kit::Solid(pad, fmt::format("Screen bar {}", row + 1), kit::RoundedBox({widths[row], 0.02f, 0.1f}, 0.01f, 0.5f),
               kit::Glow(kit::kMint), {-0.55f + widths[row] / 2, kTop + 0.05f, kScreenZ + 0.2f - 0.2f * row});
  }
  kit::Solid(pad, "Screen dot", kit::Cylinder(0.08f, 0.02f, 0.01f, 0.5f), kit::Glow(kit::kCoral),
             {0.62f, kTop + 0.05f, kScreenZ + 0.2f});
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Butter, .width = 3.55f, .target = {0, kTop, 0.05f}, .pitch = 56});
  const auto pad = scene.Create("Macro pad", {0, kTop, 0});
  const auto shell = kit::Solid(pad, "Case", kit::RoundedBox(kSize, 0.22f, 1.3f), kit::Plastic(kit::kCream));
  shell->Add<BoxCollider>(kSize);
  kit::Solid(pad, "Plate", Plate({kSize.x - 0.26f, kSize.z - 0.26f}, 0.04f, 0.14f),
             kit::Plastic(kit::kInk.Lighter(0.55f)), {0, kTop - 0.03f, 0});
  constexpr float back = kSize.z / 2;
  kit::Solid(pad, "Cable",
             kit::Tube({{0, 0, back}, {0, -0.1f, back + 0.5f}, {0.4f, -0.2f, back + 1.4f}, {0.2f, -0.25f, back + 2.7f}},
                       0.07f, {.smooth = true}),
             kit::Plastic(kit::kInk.Lighter(0.3f)));
  kit::Solid(pad, "Plug", kit::RoundedBox({0.26f, 0.22f, 0.34f}, 0.08f), kit::Plastic(kit::kCream),
             {0, 0, kSize.z / 2 + 0.1f});

  const auto rules = pad->Add<BoxActivity1>();
  rules->buttondownval = kKeyTravel, rules->buttonupval = 0;
  for (int i = 0; i < 8; ++i) {
    const Vec3 at((i % 2 - 0.5f) * kPitch, kTop, kKeysZ + (1.5f - i / 2) * kPitch);
    const auto seat = pad->Create(fmt::format("Seat {}", i + 1), at);
    kit::Solid(seat, "Stem", kit::RoundedBox({0.2f, 0.2f, 0.2f}, 0.03f, 0.3f), kit::Plastic(kit::kCoral),
               {0, -0.04f, 0});
    const auto key =
        Part(seat, fmt::format("button{}", i + 1), kit::Placed(KeycapMesh(), {.scale = kKeyScale}), kit::Plastic());
    kit::Solid(key, "Legend", kit::Placed(LegendMesh(i), {.scale = kKeyScale}), kit::Plastic(kit::kCream),
               {0, 0.3f * kKeyScale, 0});
    rules->c[i] = key;
    rules->Buttons.push_back(key->Get<MeshRenderer>());
  }
  rules->ButtonsMaterialColos = {kit::kCoral, kit::kOrange, kit::kYellow, kit::kMint,
                                 kit::kTeal,  kit::kSky,    kit::kViolet, kit::kPink};
  rules->Back = {shell->Get<MeshRenderer>()};
  rules->BackColos = {kit::kCream, Color::Hex(0xDDEBFA), Color::Hex(0xE3F5EA), Color::Hex(0xECE6FF),
                      Color::Hex(0xFFE9D6)};
  rules->btsound = Varied(pad, "Key sound", sound::Key, 1, 0.9f)->object();
  AddScreen(pad);
}

const Registration kEightButtonBox({.scene = "EightButtonBox",
                                    .title = "Eight Keys",
                                    .categories = {Category::Fidget},
                                    .color = kit::kYellow,
                                    .build = Build,
                                    .icon = {.center = {0.5f, 0.54f}, .size = 1.32f}});

}  // namespace
}  // namespace dawdle::boxes
