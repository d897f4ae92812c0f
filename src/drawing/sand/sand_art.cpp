/*
 * Generates the beach's pictures from numbers: sand textures, dug doodles, the sea and its foam.
 * Sands() builds all the looks in parallel, and the hollow and ridge grains of a look then serve
 * Dug as brushes, whose flat strokes go through LightStrokes to become relief. Sea() and Crest()
 * run their own painters through Shore, and both take the shape of the edge from Depth. The sands,
 * the title and the two water pictures are built on first use and kept in function statics, and
 * TitleDoodle() needs Sands() first, so it may trigger that work too.
 */
#include "drawing/sand/sand_art.h"

#include "drawing/paint/pixel_painter.h"
#include "drawing/sand/relief.h"
#include "shell/shell.h"

namespace dawdle::sand {
namespace {

using kit::Outline;

constexpr int kTileSide = 512, kGrainSide = 128, kSampleSide = 288;

struct SandRecipe {
  const char* name;
  uint32_t dry, damp, fleck;
};
constexpr std::array<SandRecipe, kSandCount> kRecipes{{
    {"Golden", 0xF3D39A, 0xCF9C5C, 0xB9854A},
    {"Coral pink", 0xF8C2C0, 0xDE858F, 0xE2707E},
    {"Sea mint", 0xBDE8D2, 0x62B79F, 0x58A891},
    {"Lavender", 0xD2C6F4, 0x9483D6, 0x8672CC},
    {"Desert red", 0xEFA578, 0xC2663F, 0xA9532F},
    {"Volcanic", 0x666C88, 0xE9D9B8, 0xC9D2EC},
}};

/// One grain: a little lighter or darker than `color`, and now and then a fleck or a glint.
Color Grain(Dice& dice, Color color, Color fleck, float light = 0) {
  // About 1.8% of the grains become flecks and 1.2% glints. The others get the sum of two throws
  // less one, which favours small changes over large ones. The caller's dice moves on with each
  // grain, so the picture depends on the order in which pixels are asked for.
  const float roll = dice.Float();
  light += (dice.Float() + dice.Float() - 1) * 0.085f;
  if (roll < 0.018f) return Lerp(color, fleck, dice.Float(0.3f, 0.9f));
  if (roll > 0.988f) return color.Lighter(dice.Float(0.3f, 0.7f));
  return light > 0 ? color.Lighter(light * 1.7f) : color.Darker(-light);
}

/// Ripples left by the wind. Every wave fits the tile a whole number of times.
float RippleLight(Vec2 uv) {
  // The factors on turn.x and turn.y have to stay whole numbers, or a seam shows where tiles meet.
  // The strengths and the added 1 are free to change. The light swings by 0.010 to 0.034 either
  // way.
  const Vec2 turn = uv * kTau;
  const float bend = 1.9f * std::sin(turn.x + turn.y) + 0.9f * std::sin(2 * turn.x - turn.y + 1);
  const float phase = 9 * turn.y + turn.x + bend;
  return std::sin(phase + 0.6f * std::sin(phase)) * (0.022f + 0.012f * std::sin(turn.x - 2 * turn.y));
}

// Gives count + 1 points, with both t = 0 and t = 1 among them, so a periodic curve ends where it
// began. A count of 0 would divide by zero.
Outline Traced(int count, const std::function<Vec2(float)>& point) {
  Outline points;
  for (int i = 0; i <= count; ++i) points.push_back(point(static_cast<float>(i) / count));
  return points;
}

// Needs at least one point, since it repeats the first to draw the last side.
Outline Closed(Outline points) {
  points.push_back(points.front());
  return points;
}

Outline Ripple(float y, float reach, float waves) {
  return Traced(40, [=](float t) { return Vec2(reach * (2 * t - 1), y + 0.07f * std::sin(t * kTau * waves)); });
}

/// Strokes within -1..1.
std::vector<Outline> Doodle(int sand) {
  namespace outline = kit::outline;
  switch (sand) {
    case 0: {
      std::vector<Outline> sun{Closed(outline::Circle(0.3f, 32))};
      for (int ray = 0; ray < 8; ++ray) sun.push_back({Polar(ray * 45, 0.54f), Polar(ray * 45, 0.7f)});
      return sun;
    }
    case 1:
      return {Closed(outline::Heart(1.35f))};
    case 2:
      return {Ripple(0.42f, 0.68f, 2), Ripple(0, 0.68f, 2), Ripple(-0.42f, 0.68f, 2)};
    // The radius swings five times between 0.36 and 0.70, which makes petals. The second stroke
    // has two equal points because Dug starts at a stroke's second point and would draw nothing
    // for a single one.
    case 3:
      return {Traced(100, [](float t) { return Polar(t * 360, 0.53f + 0.17f * std::sin(t * kTau * 5)); }),
              {{0, 0}, {0, 0}}};
    case 4:
      // 840 degrees is two and a third turns, with the radius growing from 0.03 to 0.75.
      return {Traced(100, [](float t) { return Polar(t * 840, 0.03f + 0.72f * t); })};
    default:
      return {Closed(outline::Star(5, 0.74f, 0.36f))};
  }
}

/// The lit picture of strokes dug into a sand.
TexturePtr Dug(const SandLook& sand, const std::vector<Outline>& strokes, int side, float scale, int brush) {
  paint::PixelPainter painter{.texWidth = side, .texHeight = side, .useAdditiveColors = false};
  painter.pixels.resize(painter.byteCount());
  painter.customPatternWidth = painter.customPatternHeight = kGrainSide;
  // All ridges go down first at three times the radius, then all hollows over them. With a brush
  // of 6 that is 18 and then 6. Finishing one stroke before the next would let a later ridge fill
  // an earlier hollow where they cross.
  for (const auto& [grains, radius] : {std::pair(sand.ridge, 3 * brush), std::pair(sand.hollow, brush)}) {
    painter.patternBrushBytes = paint::BytesOf(*grains.texture);
    painter.brushSize = radius;
    for (const Outline& stroke : strokes) {
      for (size_t i = 1; i < stroke.size(); ++i) {
        // Maps -1..1 to pixels around the middle. With a side of 288 and a scale of 0.76, 0 lands
        // on 144 and 0.7 on about 220.6.
        const Vec2 from = (stroke[i - 1] * scale + 1.f) * (side / 2), to = (stroke[i] * scale + 1.f) * (side / 2);
        painter.DrawLineWithPattern(from, to);
        painter.DrawPatternCircle(to.x, to.y);
      }
    }
  }
  Texture flat(side, side);
  std::ranges::copy(painter.pixels, reinterpret_cast<uint8_t*>(flat.pixels().data()));
  const TexturePtr lit = Texture::Create(side, side);
  LightStrokes(flat, {0, 0, side, side}, kToSun, *lit);
  return lit;
}

// The seed comes from the index alone, so a sand looks the same whichever thread makes it. The
// textures below draw from one dice in turn, so changing an earlier one alters the later ones.
SandLook MakeSand(int index) {
  const SandRecipe& recipe = kRecipes.at(index);
  const Color dry = Color::Hex(recipe.dry), damp = Color::Hex(recipe.damp), fleck = Color::Hex(recipe.fleck);
  Dice dice(index + 1);
  SandLook sand{.name = recipe.name};
  sand.surface = {
      Texture::Generate(kTileSide, kTileSide, [&](Vec2 uv) { return Grain(dice, dry, fleck, RippleLight(uv)); })};
  sand.surface.texture->wrap = Texture::Wrap::Repeat;
  sand.hollow = {Texture::Generate(kGrainSide, kGrainSide, [&](Vec2) { return Grain(dice, damp, fleck); })};
  // The alpha marks these grains as ridge for LightStrokes, which takes fully opaque paint for
  // hollow.
  sand.ridge = {Texture::Generate(kGrainSide, kGrainSide, [&](Vec2) {
    return Grain(dice, dry.Lighter(0.14f), fleck).WithAlpha(kRidgeAlpha / 255.f);
  })};

  // Dug reads the hollow and ridge grains, so this has to follow them.
  const TexturePtr doodle = Dug(sand, Doodle(index), kSampleSide, 0.76f, 6);
  // Copies the surface pixel for pixel, unscaled, and mixes the doodle in by its alpha.
  sand.sample = {Texture::Generate(kSampleSide, kSampleSide, [&](Vec2 uv) {
    const glm::ivec2 at(uv * kSampleSide);
    const Color over = doodle->GetPixel(at.x, at.y);
    return Lerp(sand.surface.texture->GetPixel(at.x, at.y), over.WithAlpha(1), over.a);
  })};
  return sand;
}

/// 0 on the walls between scattered cells about a unit wide, and more inside them.
float CellWall(Vec2 p) {
  // Finds the two nearest of nine scattered points, one for each cell around p. Their distances
  // are equal on a wall, so the difference falls to 0 there.
  const glm::ivec2 home(glm::floor(p));
  float nearest = 9, second = 9;
  for (int i = 0; i < 9; ++i) {
    const glm::ivec2 cell = home + glm::ivec2(i % 3 - 1, i / 3 - 1);
    // The dice is seeded by the cell, so neighbouring pixels agree on where its point lies.
    const uint64_t bits = Dice(cell.x * 7919 + cell.y * 104729).Next();
    const Vec2 offset = Vec2(cell) + Vec2(bits & 255, bits >> 8 & 255) / 255 - p;
    const float squared = glm::dot(offset, offset);
    // This must run before nearest changes. With nearest 0.2, second 0.5 and a new 0.1, second
    // becomes 0.2 and then nearest 0.1.
    second = std::min(second, std::max(nearest, squared));
    nearest = std::min(nearest, squared);
  }
  // Leaning on the distance from the middle rounds the cells' corners.
  return std::sqrt(second) - std::sqrt(nearest) - 0.22f * nearest + 0.05f;
}

/// How far a point lies behind the water's scalloped edge.
float Depth(Vec2 p) {
  // The absolute sines meet in sharp cusps, which give the scallops. Together the waves shift the
  // edge by -0.26 to 0.43.
  return p.y + 0.26f * std::sin(p.x * 0.75f + 0.6f) + 0.13f * std::abs(std::sin(p.x * 1.45f)) +
         0.04f * std::abs(std::sin(p.x * 4.7f + 1));
}

Vec2 Swirled(Vec2 p) { return p + 0.16f * Vec2(std::sin(p.y * 2.3f + p.x), std::sin(p.x * 1.9f - p.y)); }

/// A solid lip that opens into lace and is gone `length` behind the edge.
float Foam(Vec2 p, float length) {
  // The thread is the width of the foam left along the cell walls. For a length of 2.8 it is 1.03
  // at the edge, nearly solid, and about 0.10 at depth 1, a thin net.
  const float depth = Depth(p);
  if (depth < -0.02f || depth > length) return 0;
  const float thread = 0.9f * std::exp(-depth * 4.2f) + 0.13f * (1 - depth / length);
  const float lace = SmoothStep(thread + 0.05f, thread - 0.05f, CellWall(Swirled(p) * Vec2(1.7f, 2.5f)));
  return SmoothStep(-0.02f, 0.02f, depth) * lace * SmoothStep(length, 0.2f * length, depth);
}

// Works on colours not multiplied by their alpha. Two layers at 0.5 give an alpha of 0.75, with
// two thirds of the colour from the upper one. Two clear layers return early, before the division
// by zero.
Color Over(Color under, Color over) {
  const float alpha = over.a + under.a * (1 - over.a);
  return alpha > 0 ? Lerp(under, over, over.a / alpha).WithAlpha(alpha) : kClear;
}

Color Water(Vec2 p) {
  const float depth = Depth(p);
  if (depth < -0.02f) return Color::Hex(0x5A4030, 0.2f * SmoothStep(-0.55f, 0, depth));  // Wet sand.
  Color water = Lerp(Color::Hex(0x8FEBDD), Color::Hex(0x3FC6D2), SmoothStep(0.3f, 4, depth));
  water = Lerp(water, Color::Hex(0x3A9BE0), SmoothStep(4, 18, depth));
  // The shimmer starts from nothing at depth 1, so this limit leaves no visible line and spares
  // shallow pixels the cell search.
  if (depth > 1) {
    const float shimmer = SmoothStep(0.16f, 0, CellWall(Swirled(p) * Vec2(0.62f, 0.9f) + 40.f));
    water = water.Lighter(0.2f * shimmer * SmoothStep(1, 3, depth));
  }
  return Over(water.WithAlpha(Lerp(0.55f, 1, depth / 2)), kWhite.WithAlpha(0.96f * Foam(p, 2.8f)));
}

/// A strip as wide as the sea, from a unit before the edge to `length` behind it.
Sprite Shore(float length, const std::function<Color(Vec2)>& paint) {
  // For the sea this makes 580 by 1180 pixels. Threads take separate rows and need no lock, but
  // paint runs on several at once and must not change shared state.
  constexpr float kPixelsPerUnit = 50;
  const int width = std::lround(kSeaWidth * kPixelsPerUnit), height = std::lround((length + 1) * kPixelsPerUnit);
  const TexturePtr texture = Texture::Create(width, height);
  ParallelFor(height, [&](int begin, int end) {
    for (int i = begin * width; i < end * width; ++i) {
      texture->pixels()[i] = Pixel::From(paint(Vec2(i % width, i / width) / kPixelsPerUnit - Vec2(0, 1)));
    }
  });
  // The pivot sits one unit up the strip, exactly where the painter sees y = 0.
  return {texture, {0.5f, 1 / (length + 1)}, kPixelsPerUnit};
}

}  // namespace

// The vector has its full size before the threads start, so each writes only its own elements. The
// reference stays valid until the program ends.
const std::vector<SandLook>& Sands() {
  static const std::vector<SandLook> sands = [] {
    std::vector<SandLook> made(kSandCount);
    ParallelFor(kSandCount, [&](int begin, int end) {
      for (int i = begin; i < end; ++i) made[i] = MakeSand(i);
    });
    return made;
  }();
  return sands;
}

Sprite TitleDoodle() {
  static const Sprite doodle{Dug(Sands().front(), {Closed(kit::outline::Heart(1.5f))}, 448, 1, 9)};
  return doodle;
}

Sprite Sea() {
  static const Sprite sea = Shore(22.6f, Water);
  return sea;
}

// The shift of 23 takes another stretch of the same edge, so the crest does not run parallel to
// the sea's. Foam ends by y = 2.46 at the latest, inside the strip's 2.6.
Sprite Crest() {
  static const Sprite crest = Shore(2.6f, [](Vec2 p) { return kWhite.WithAlpha(Foam(p + Vec2(23, 0), 2.2f)); });
  return crest;
}

// Group 1 with index 2 takes the element "Turtle" from sand/creatures.svg. An index out of range
// throws.
Sprite StickerArt(int group, int index) {
  const StickerGroup& set = kStickerGroups.at(group);
  return kit::Svg(fmt::format("sand/{}.svg", set.file), {.pixels = 320, .element = set.stickers.at(index)})
      .WithWidth(kStickerWidth);
}

}  // namespace dawdle::sand
