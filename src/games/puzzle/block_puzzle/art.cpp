/*
 * Draws the tiles and the bomb, and builds the board, its cells and the lists of shapes. `Mosaic`
 * turns rows of marks into placed pictures, and `ShapeSet` wraps it in templates that build a
 * shape only when called. Shapes and cells share `kPitch`, so a shape at full size matches the
 * grid; changing the spacing for one alone would break that.
 */
#include "games/puzzle/block_puzzle/art.h"

#include "games/puzzle/block_puzzle/help.h"

namespace dawdle::block_puzzle::art {
namespace {

using kit::Shading;

constexpr int kPitch = kCell + kGap;
constexpr Vec2 kMiddle{64, 64};  ///< Of a tile's picture.

/// A shade that stays rich, where plain darkening would turn yellow muddy.
Color Deep(Color color, float amount) { return Lerp(color, color * color * Color::Hex(0xE0C8E8), amount); }

// Paints a bevel, then a face over it. The first fill is the dark bottom side, which has no
// triangle of its own; the other three sides cover the rest. The face leaves 14 free above it and
// 18 below, so the lower side looks thicker. Each `Clip` needs its `Unclip` before drawing goes on
// outside it.
void DrawGem(kit::Sketch& s, Color color) {
  s.RoundedRect(kMiddle, {126, 126}, 22).Fill(Deep(color, 0.9f)).Clip();
  s.Polygon({{0, 0}, {128, 0}, kMiddle}).Fill(color.Lighter(0.55f));
  s.Polygon({{0, 0}, kMiddle, {0, 128}}).Fill(color.Lighter(0.22f));
  s.Polygon({{128, 0}, {128, 128}, kMiddle}).Fill(Deep(color, 0.5f));
  s.RoundedRect(kMiddle, {126, 126}, 22).Stroke(Deep(color, 1).WithAlpha(0.55f), 4).Unclip();

  s.RoundedRect({64, 62}, {96, 94}, 14)
      .Fill(Shading::Linear({30, 14}, {90, 112}, {color.Lighter(0.2f), color, Deep(color, 0.25f)}));
  s.Stroke(Shading::Linear({40, 14}, {80, 110}, {kWhite.WithAlpha(0.8f), kWhite.WithAlpha(0.05f)}), 2.5f).Clip();
  s.Ellipse({36, 8}, {92, 46}, -18).Fill(kWhite.WithAlpha(0.2f)).Unclip();
  s.Bow({10, 34}, {9, 9}, {34, 9}).Stroke(kWhite.WithAlpha(0.85f), 5);
}

Ref<Image> Socket(Parent parent, std::string name, const Place& place) {
  const Ref<Image> socket = kit::Plate(parent, std::move(name), place, kWell.Lighter(0.07f), place.size.x * 0.17f);
  socket->gradientTo = kWell.Lighter(0.19f);
  return socket;
}

/// Chips of a tile and a flash of light, in units of 75 pixels.
Template ClearEffect(int color) {
  return [color](Parent parent) {
    // The stars serve only as a base: their sprite is replaced by the tile, and white leaves its
    // colours as they are. At 75 pixels a unit, the chips are 22.5 to 45 pixels large.
    ParticleSettings chips = kit::effects::Stars({.color = kWhite, .count = 6, .flat = true});
    chips.sprite = Tile(color);
    chips.extents = Vec3(0.4f);
    chips.size = {0.3f, 0.6f};
    chips.speed = {3, 8};
    chips.gravity = {0, -14, 0};
    chips.drag = 2.5f;
    const Ref<Object> effect =
        kit::effects::OnScreen(parent.Create("Clear Effect")->Add<ParticleSystem>(chips))->object();
    effect->Add<Canvas>()->sortOrder = kEffects;
    effect->Add<AutoDestroy>();
    const Ref<Object> flash = kit::Picture(effect, "Flash", Place::Center({}, {2, 2}), kit::art::Sparkle())->object();
    Tween::Scale(flash, 0, 0.35f).Ease(Ease::Linear).ThenHide();
    return effect;
  };
}

struct ShapeDesign {
  const char* rows;  ///< As for `Mosaic`, in one colour.
  int weight = 1;
};

/// Ids go by position, and saved games hold them: add new designs at the end.
ShapeBlockList ShapeSet(int firstId, const std::vector<ShapeDesign>& designs) {
  ShapeBlockList set;
  for (const auto& [rows, weight] : designs) {
    // Taken before the push, so the first design gets `firstId` itself. Ordinary shapes start at 0
    // and plus shapes at 100, so the ordinary list must stay within 100 designs to keep the ids
    // distinct.
    const int id = firstId + static_cast<int>(set.ShapeBlocks.size());
    // Skips leading gaps to the first digit: ".7./777" gives '7', which is `Tile(6)`. A design
    // without a digit would yield the terminating null.
    const char color = rows[std::strspn(rows, "./")];
    // The template keeps only the pointer to the rows, so they must outlive it, as string literals
    // do.
    const auto build = [id, color, rows = rows](Parent parent) {
      // Whatever its size, the whole of its container picks it up.
      const Place reach = Place::Center({}, Vec2(300, 290) / ShapeInfo::kWaitingScale);
      const Ref<Object> shape = Mosaic(parent, "Shape", reach, rows, kPitch);
      const Ref<Image> target = shape->Add<Image>();
      // Invisible, but still there to catch touches between and around the tiles.
      target->color = kClear;
      target->blocksTouches = true;
      shape->Add<Canvas>()->sortOrder = kWaitingShapes;
      const Ref<ShapeInfo> info = shape->Add<ShapeInfo>();
      info->ShapeID = id;
      info->blockImageName = color;
      return shape;
    };
    set.ShapeBlocks.push_back({id, build, Tile(color - '1'), weight});
  }
  return set;
}

}  // namespace

Sprite Tile(int color) {
  return kit::Drawn(fmt::format("block_puzzle/tile {}", color), {128, 128}, [color](kit::Sketch& s) {
    constexpr std::array<const char*, kColors> kEmblems{"favorite", "wb_sunny", "star", "eco",
                                                        "circle",   "cloud",    "bolt", "local_florist"};
    const Color paint = kit::Rainbow(color);
    DrawGem(s, paint);
    const std::string emblem = Icon(kEmblems.at(color));
    const float size = color == 4 ? 42 : 54;
    // The dark copy lies 4 lower than the pale one and shows beneath it as a raised edge.
    s.Text(emblem, {64, 66}, size).Fill(Deep(paint, 0.8f));
    s.Text(emblem, {64, 62}, size).Fill(paint.Lighter(0.68f));
  });
}

Sprite Bomb() {
  return kit::Drawn("block_puzzle/bomb", {128, 128}, [](kit::Sketch& s) {
    s.RoundedRect(kMiddle, {126, 126}, 22).Fill(Shading::Radial(kMiddle, 90, {kWhite, kit::kCream, kit::kOrange}));
    s.Stroke(kit::kCoral, 3);
    // The fuse comes before the neck and the ball, which cover its lower end; the spark is drawn
    // last, over its tip.
    s.Bow({92, 38}, {98, 16}, {108, 20}).Stroke(kit::kCopper, 6);
    s.Line({{84, 46}, {93, 36}}).Stroke(Color::Hex(0x8A90B5), 24);
    s.Circle({60, 72}, 47).Shadow(4, {0, 3});
    s.Fill(Shading::Radial({60, 72}, 50, {Color::Hex(0x6870A8), kit::kInk}, {-18, -20}));
    s.Arc({60, 72}, 38, 195, 240).Stroke(kWhite.WithAlpha(0.7f), 5);
    s.Polygon(kit::outline::Star(7, 17, 8), {108, 19}).Fill(kit::kCoral);
    s.Circle({108, 19}, 6.5f).Fill(kit::kYellow);
  });
}

// Three nested plates: the edge, the rim and the lining. The lining's radius is the outer one less
// `rim`, always 26, so the corners stay concentric. The rim must remain the first child, because
// `BoardPanel` reaches it as `child(0)`.
Ref<Object> Tray(Parent parent, std::string name, const Place& place, float rim, Color lining) {
  const float radius = rim + 26;
  const Ref<Image> edge = kit::Plate(parent, std::move(name), place, Color::Hex(0xCF9258), radius);
  edge->shadow = {kit::kInk.WithAlpha(0.24f), {6, -16}, 26};
  const Ref<Image> top = kit::Plate(edge, "Rim", Place::Fill(0, 0, 0, kLip), Color::Hex(0xFBDDAA), radius);
  top->gradientTo = Color::Hex(0xEFBD7F);
  top->border = 4;
  top->borderColor = Color::Hex(0xFFEDCB);
  const Ref<Image> inside = kit::Plate(top, "Lining", Place::Fill(rim), lining.Darker(0.12f), radius - rim);
  inside->gradientTo = lining;
  inside->border = 5;
  inside->borderColor = Color::Hex(0xC98A50);
  return edge->object();
}

Ref<Object> Mosaic(Parent parent, std::string name, const Place& place, std::string_view rows, float pitch) {
  const Ref<Object> mosaic = kit::Panel(parent, std::move(name), place);
  const std::vector<std::string> lines = Split(rows, '/');
  // The first row sets the width for centring, so it must not be empty, and shorter rows need '.'
  // to fill them. For "44/4." the middle is (0.5, 0.5), which at a pitch of 105 puts the first
  // tile at (-52.5, 52.5).
  const Vec2 middle = Vec2(lines.front().size() - 1, lines.size() - 1) / 2;
  for (int row = 0; row < std::ssize(lines); ++row) {
    for (int column = 0; column < std::ssize(lines[row]); ++column) {
      const char mark = lines[row][column];
      const std::string tile = fmt::format("Tile-{}-{}", row, column);
      // The float comes first on purpose: `kCell / kPitch` alone is an integer division and gives
      // 0.
      const Place at = Place::Center(Vec2(column - middle.x, middle.y - row) * pitch, Vec2(pitch * kCell / kPitch));
      if (mark == '_') {
        Socket(mosaic, tile, at);
      } else if (mark != '.') {
        kit::Picture(mosaic, tile, at, mark == '*' ? Bomb() : Tile(mark - '1'));
      }
    }
  }
  return mosaic;
}

Ref<Object> BoardPanel(Parent parent) {
  // The generator shrinks the panel to 0.92, at which it must just hold the grid.
  constexpr float kGrowth = 1 / 0.92f, kRim = 30, kMargin = kRim + 13;
  // The anchors span 1.087 of the parent, which 0.92 brings back to its exact size. The added
  // margin shrinks to 43 on each side: 30 of rim and 13 of lining.
  const Place place{.size = Vec2(2 * kMargin, 2 * kMargin + kLip) * kGrowth,
                    .anchorMin = Vec2(0.5f - kGrowth / 2),
                    .anchorMax = Vec2(0.5f + kGrowth / 2)};
  const Ref<Object> panel = Tray(parent, "Board", place, kRim * kGrowth, kWell.Darker(0.08f));
  // The factor turns each corner's offset inwards: (0, 0) gives (28.5, 28.5) and (1, 1) gives
  // (-28.5, -28.5).
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    const Place at = Place::At(corner, (Vec2(0.5f) - corner) * 57, {19, 19});
    const Ref<Image> stud = kit::Plate(panel->child(0), "Stud", at, Color::Hex(0xFFF3C4), kFullyRound);
    stud->gradientTo = kit::kGold;
    stud->border = 2.5f;
    stud->borderColor = Color::Hex(0xB9803A);
  }
  return panel;
}

Ref<Object> Cell(Parent parent) {
  const Ref<Object> cell = Socket(parent, "Cell", Place::Center({}, Vec2(kCell)))->object();
  const Ref<Image> tile = kit::Plate(cell, "Image", Place::Fill(), kClear);
  kit::Label(tile, "Counter", Place::Center({-3, -7}), "", {.size = 54})->object()->SetActive(false);
  // The boxes meet across the gaps, so the highlight never flickers between two cells.
  cell->Add<BoxCollider2D>(Vec2(kPitch));
  const Ref<Block> block = cell->Add<Block>();
  // Pushed in colour order, so a tile's colour is the index of its effect.
  for (int color = 0; color < kColors; ++color) block->explosion.push_back(ClearEffect(color));
  return cell;
}

ShapeBlockList OrdinaryShapes() {
  // A design without a number has the default weight of 1.
  return ShapeSet(0,
                  {{"3", 2},     {"55", 3},    {"5/5", 3},   {"222", 3},     {"2/2/2", 3}, {"6666", 2}, {"6/6/6/6", 2},
                   {"11/11", 4}, {"44/4.", 2}, {"44/.4", 2}, {"4./44", 2},   {".4/44", 2}, {"777/.7."}, {".7./777"},
                   {"7./77/7."}, {".7/77/.7"}, {"8./8./88"}, {".8/.8/88"},   {"888/8.."},  {"888/..8"}, {"33./.33"},
                   {".33/33."},  {"666/666"},  {"77/77/77"}, {"111/111/111"}});
}

ShapeBlockList PlusShapes() {
  return ShapeSet(100, {{"3", 4},     {"55", 3},       {"5/5", 3},      {"222", 2},         {"2/2/2", 2},
                        {"44/4.", 2}, {".4/44", 2},    {"11/11", 2},    {".1./111/.1.", 3}, {"8.8/888"},
                        {"888/8.8"},  {"777/.7./.7."}, {".7./.7./777"}, {"666/6../6.."},    {"..6/..6/666"},
                        {"3./.3"},    {".3/3."},       {"4../44./.44"}, {"22./.2./.22"},    {"55/55/5."}});
}

}  // namespace dawdle::block_puzzle::art
