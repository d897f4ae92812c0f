// A macro pad of eight chunky keys in two columns, under a little screen, on its cable. The keys and the case take new
// colours each time it opens.
#include "toys/fidget/boxes/box_parts.h"
#include "toys/fidget/boxes/press_buttons.h"

namespace dawdle::boxes {
namespace {

namespace sound = kit::sound;

constexpr Vec3 kSize{2.2f, 0.6f, 4.9f};
// `kTop` is the height of the case's upper face above its middle, 0.3. The travel is negative
// because keys sink along -y.
constexpr float kTop = kSize.y / 2, kPitch = 0.9f, kKeyTravel = -0.1f;
constexpr float kKeyScale = 1.15f;  ///< Of the keycaps and their legends.
constexpr float kKeysZ = -0.45f;    ///< The middle of the keys; the screen sits behind them.
constexpr float kScreenZ = 1.85f;

MeshPtr KeycapMesh() {
  // Wider at the foot than at the top, like a real keycap.
  return kit::Deformed(kit::Subdivided(kit::RoundedBox({0.62f, 0.3f, 0.62f}, 0.11f, 0.7f), 0.2f), [](Vec3 p) {
    // The width shrinks evenly with height: factor 1 at the foot (p.y = -0.15) and 1 - 0.22 * 0.3
    // = 0.934 at the top, so 0.62 narrows to about 0.58. Adding 0.15 to y stands the cap on y = 0,
    // where the legend's offset expects it.
    const float narrowing = 1 - 0.22f * (p.y + 0.15f);
    return Vec3(p.x * narrowing, p.y + 0.15f, p.z * narrowing);
  });
}

/// The symbol printed on key `i`, raised a little off its cap: play, pause, stop, record, star, heart, plus and a
/// hexagon.
MeshPtr LegendMesh(int i) {
  namespace outline = kit::outline;
  // The same mesh serves twice, scaled by the caller: small on the keycap and large on the screen.
  const float depth = 0.03f;
  const kit::ExtrudeOptions raised{.bevel = 0.01f, .lying = true};
  auto slab = [&](const kit::Outline& shape) { return kit::Extrude(shape, depth, raised); };
  switch (i) {
    case 0:
      return slab(outline::Moved(outline::Polygon(3, 0.12f, 0.02f), {0.02f, 0}, -90));
    case 1:
      // Bars 0.06 wide at -0.05 and 0.05 leave a gap of 0.04 between them.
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

/// Lights a key and its symbol while it is down, and shows it large on the screen for a moment after.
class PadLights : public Component {
 public:
  // The entries of these four arrays belong together by index, and `OnLateUpdate` uses all eight
  // without a null test, so each must be filled before the first frame.
  std::array<Ref<MeshRenderer>, 8> caps, legends;
  std::array<Ref<Object>, 8> keys, symbols;
  std::vector<Ref<Object>> meter;  ///< Hidden while a symbol shows.

 private:
  static constexpr float kShowSeconds = 0.9f;

  // Works from the keys' heights, not from press events, so the light follows the cap through its
  // whole travel, whatever moves it.
  void OnLateUpdate() override {
    for (int i = 0; i < 8; ++i) {
      // Both values are negative, so the quotient is positive: a key at y = -0.04 gives 0.4. The
      // clamp holds a key that overshoots either end within 0 to 1.
      const float depth = Clamp01(keys[i]->localPosition().y / kKeyTravel);
      legends[i]->material.emission = Color(1, 0.96f, 0.86f, 0.85f * depth);
      caps[i]->material.emission = Color(1, 0.9f, 0.8f, 0.22f * depth);
      // Comparing with the last frame's state makes this fire once, as the key passes half its
      // travel. A key that is held does not restart the timer, so its symbol goes after 0.9
      // seconds even while the key stays lit. If two keys cross in one frame, the higher index
      // wins.
      if (depth > 0.5f && !_down[i]) Show(i);
      _down[i] = depth > 0.5f;
    }
    // The first test keeps the countdown still while no symbol is up.
    if (_shown >= 0 && (_left -= Time::Delta()) <= 0) Show(-1);
  }

  // A key of -1 matches no index, so it hides all the symbols and brings the meter back.
  void Show(int key) {
    _shown = key;
    _left = kShowSeconds;
    for (int i = 0; i < 8; ++i) symbols[i]->SetActive(i == key);
    for (const Ref<Object>& part : meter) part->SetActive(key < 0);
    // Scale 1 is the full size here, because the enlargement of 2.6 is already in the symbol's
    // mesh.
    if (key >= 0) Tween::Scale(symbols[key], 1, 0.18f).From(0.6f).Ease(Ease::OutBack);
  }

  std::array<bool, 8> _down{};
  int _shown = -1;
  float _left = 0;
};

/// A dark screen that shows three bars of a little level meter and a dot.
std::vector<Ref<Object>> AddScreen(Ref<Object> pad) {
  kit::Solid(pad, "Screen", Plate({kSize.x - 0.6f, 0.82f}, 0.04f, 0.12f), kit::Plastic(kit::kInk), {0, kTop, kScreenZ});
  const std::array widths{1.1f, 0.7f, 0.9f};
  std::vector<Ref<Object>> meter;
  for (int row = 0; row < 3; ++row) {
    // Adding half the width to -0.55 lines the bars up on the left: the one of 0.7 is centred at
    // -0.2. Their height is chosen to fit the screen plate, whose top is at `kTop` + 0.04; a bar
    // 0.02 thick centred at `kTop` + 0.05 rests right on it.
    meter.push_back(kit::Solid(pad, fmt::format("Screen bar {}", row + 1),
                               kit::RoundedBox({widths[row], 0.02f, 0.1f}, 0.01f, 0.5f), kit::Glow(kit::kMint),
                               {-0.55f + widths[row] / 2, kTop + 0.05f, kScreenZ + 0.2f - 0.2f * row}));
  }
  // The dot is left out of `meter`, so it stays on while a symbol shows.
  kit::Solid(pad, "Screen dot", kit::Cylinder(0.08f, 0.02f, 0.01f, 0.5f), kit::Glow(kit::kCoral),
             {0.62f, kTop + 0.05f, kScreenZ + 0.2f});
  return meter;
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Butter, .width = 3.55f, .target = {0, kTop, 0.05f}, .pitch = 56});
  // Raised by half the case's height, so that the case, centred on the pad, stands on y = 0.
  const auto pad = scene.Create("Macro pad", {0, kTop, 0});
  const auto shell = kit::Solid(pad, "Case", kit::RoundedBox(kSize, 0.22f, 1.3f), kit::Plastic(kit::kCream));
  shell->Add<BoxCollider>(kSize);
  // The plate is 0.04 thick and starts 0.03 below the case's top, so only 0.01 of it stands out.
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
  const auto lights = pad->Add<PadLights>();
  // The travel given here is the one by which `PadLights` divides, so a key pressed right down is
  // fully lit.
  rules->buttondownval = kKeyTravel, rules->buttonupval = 0;
  for (int i = 0; i < 8; ++i) {
    // `i / 2` is an integer division and gives the row, 0 to 3 from the screen downwards. Key 1
    // lands at x = -0.45, z = 0.9 and key 8 at x = 0.45, z = -1.8.
    const Vec3 at((i % 2 - 0.5f) * kPitch, kTop, kKeysZ + (1.5f - i / 2) * kPitch);
    // The seat holds the position, so the key below it rests at a local y of 0. One pair of up and
    // down values then fits all eight keys.
    const auto seat = pad->Create(fmt::format("Seat {}", i + 1), at);
    kit::Solid(seat, "Stem", kit::RoundedBox({0.2f, 0.2f, 0.2f}, 0.03f, 0.3f), kit::Plastic(kit::kCoral),
               {0, -0.04f, 0});
    const auto key =
        Part(seat, fmt::format("button{}", i + 1), kit::Placed(KeycapMesh(), {.scale = kKeyScale}), kit::Plastic());
    // A child of the key, so it sinks along with it; 0.3 * 1.15 = 0.345 is the top of the scaled
    // cap.
    const auto legend = kit::Solid(key, "Legend", kit::Placed(LegendMesh(i), {.scale = kKeyScale}),
                                   kit::Plastic(kit::kCream), {0, 0.3f * kKeyScale, 0});
    // The rules and the lights get the keys in the same order, since both go by index.
    rules->c[i] = key;
    rules->Buttons.push_back(key->Get<MeshRenderer>());
    lights->keys[i] = key;
    lights->caps[i] = key->Get<MeshRenderer>();
    lights->legends[i] = legend->Get<MeshRenderer>();
    const auto symbol =
        kit::Solid(pad, fmt::format("Screen symbol {}", i + 1), kit::Placed(LegendMesh(i), {.scale = 2.6f}),
                   kit::Glow(kit::kMint), {-0.08f, kTop + 0.02f, kScreenZ});
    symbol->SetActive(false);
    lights->symbols[i] = symbol;
  }
  rules->ButtonsMaterialColos = {kit::kCoral, kit::kOrange, kit::kYellow, kit::kMint,
                                 kit::kTeal,  kit::kSky,    kit::kViolet, kit::kPink};
  rules->Back = {shell->Get<MeshRenderer>()};
  rules->BackColos = {kit::kCream, Color::Hex(0xDDEBFA), Color::Hex(0xE3F5EA), Color::Hex(0xECE6FF),
                      Color::Hex(0xFFE9D6)};
  rules->btsound = Varied(pad, "Key sound", sound::Key, 1, 0.9f)->object();
  lights->meter = AddScreen(pad);
}

// Nothing here calls `Build`; this object hands it over when it is constructed at program start.
const Registration kEightButtonBox({.scene = "EightButtonBox",
                                    .title = "Eight Keys",
                                    .categories = {Category::Fidget},
                                    .color = kit::kYellow,
                                    .build = Build,
                                    .icon = {.center = {0.5f, 0.54f}, .size = 1.32f}});

}  // namespace
}  // namespace dawdle::boxes
