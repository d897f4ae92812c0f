/*
 * Makes the slime's sheet and turns a table of recipes into finished presets. For each recipe,
 * SlimePresets combines a material finish, three colours, a tile of mixed-in pieces, an icon and
 * two sounds with the recipe's spring and press values. The same piece-drawing function serves
 * both the tile and the icon. The sheet is shared by all presets, and its vertex colours carry
 * data that the shader decodes, so SlimeMesh and SlimeShader have to change together.
 */
#include "kit/sound/synth.h"
#include "toys/satisfying/slime/props.h"

namespace dawdle::slime {
namespace {

// Chosen with kSlimeSize, these give nearly square cells: 5.9 / 72 and 10.2 / 124 are both about
// 0.082.
constexpr int kColumns = 72, kRows = 124;
constexpr int kTilePixels = 512;
constexpr float kTileSize = 3.6f;

/// What is mixed into a slime. Draws one piece about `at`.
using Bit = void (*)(kit::Sketch& s, Vec2 at, Dice& dice);

void Sprinkle(kit::Sketch& s, Vec2 at, Dice& dice) {
  constexpr std::array kColors{kit::kYellow, kit::kSky, kWhite, kit::kMint, kit::kViolet};
  // Half a turn covers every direction, since a line turned by 180 degrees is the same line.
  const Vec2 half = Polar(dice.Float(0, 180), 9), shade(1.5f, 2.5f), shine(-1, -1.5f);
  s.Line({at - half + shade, at + half + shade}).Stroke(Color::Hex(0xB0306E, 0.3f), 10);
  s.Line({at - half, at + half}).Stroke(kColors[dice.Int(0, kColors.size())], 9);
  s.Line({at - half * 0.7f + shine, at + half * 0.7f + shine}).Stroke(kWhite.WithAlpha(0.5f), 2.5f);
}

void Bead(kit::Sketch& s, Vec2 at, Dice& dice) {
  constexpr std::array kColors{kWhite, kWhite, kWhite, kit::kPink, kit::kYellow};
  const float radius = dice.Float(7, 10);
  const Color color = kColors[dice.Int(0, kColors.size())].Lighter(0.2f);
  s.Circle(at + Vec2(1, 2), radius + 1).Fill(Color::Hex(0x1E8F6A, 0.3f));
  s.Circle(at, radius)
      .Fill(kit::Shading::Radial(at, radius, {color.Lighter(0.7f), color, color.Darker(0.12f)}, {-3, -3}));
}

void Glitter(kit::Sketch& s, Vec2 at, Dice& dice) {
  // One roll decides both kind and size: above 0.92 a yellow star, above 0.78 a white one, and
  // otherwise a dot whose radius grows with the roll from 1 to about 2.6.
  const float size = dice.Float();
  if (size > 0.92f) {
    s.Polygon(kit::outline::Moved(kit::outline::Star(5, 14, 7, 1.5f), at, dice.Float(0, 72)))
        .Fill(kit::kYellow.Lighter(0.2f));
  } else if (size > 0.78f) {
    s.Polygon(kit::outline::Star(4, 9, 2.2f), at).Fill(kWhite);
  } else {
    s.Circle(at, 1 + 2 * size).Fill(kWhite.WithAlpha(0.8f));
  }
}

void AirBubble(kit::Sketch& s, Vec2 at, Dice& dice) {
  // Cubing the roll makes small bubbles common and large ones rare: a roll of 0.5 gives a radius
  // of 5.9, and only one near 1 comes close to 19.
  const float radius = 4 + 15 * std::pow(dice.Float(), 3.f);
  s.Circle(at, radius)
      .Fill(kit::Shading::Radial(at, radius, {kWhite.WithAlpha(0), kWhite.WithAlpha(0.12f), kWhite.WithAlpha(0.65f)}));
  s.Circle(at - radius * 0.35f, radius * 0.22f).Fill(kWhite);
}

void LemonSlice(kit::Sketch& s, Vec2 at, Dice& dice) {
  const Color peel = dice.Int(0, 2) ? kit::kOrange : Color::Hex(0x8FD65A);
  s.Circle(at, 22).Fill(peel).Stroke(kit::kCream, 3).Circle(at, 25).Stroke(peel, 3);
  const float turn = dice.Float(0, 45);
  // Four diameters 45 degrees apart cut eight segments, so a turn of 0 to 45 already covers every
  // way the slice can lie.
  for (int i = 0; i < 4; ++i) s.Line({at - Polar(turn + 45 * i, 21), at + Polar(turn + 45 * i, 21)});
  s.Stroke(kit::kCream, 2.5f);
}

void Flake(kit::Sketch& s, Vec2 at, Dice& dice) {
  const float radius = dice.Float(2, 5);
  s.Polygon(kit::outline::Moved(kit::outline::Polygon(6, radius), at, dice.Float(0, 60))).Fill(kWhite.WithAlpha(0.7f));
}

void Seed(kit::Sketch& s, Vec2 at, Dice& dice) {
  s.Ellipse(at, {10, 6}, dice.Float(0, 180)).Fill(Color::Hex(0x4A2B3A));
  s.Circle(at - 1.5f, 1.8f).Fill(kWhite.WithAlpha(0.7f));
}

Material Glossy(Color color) { return kit::Jelly(color).WithGloss(0.8f); }
Material Pearly(Color color) {
  return Glossy(color).With(&Material::metallic, 0.55f).WithEmission(Color::Hex(0x40280A));
}
Material Buttery(Color color) { return kit::Wax(color).WithEmission(Color::Hex(0x4A3410)); }

struct Recipe {
  const char* name;
  std::array<Color, 3> colors;
  Material (*finish)(Color);
  Bit bit;
  int bitsAcross;  ///< In a tile.
  float bounceSpeed, stiffness;
  Press press;
  float squelchHz;
  float bubbles, crackles;  ///< A second.
};

constexpr Color Hex(uint32_t rgb) { return Color::Hex(rgb); }

// Strong springs with little damping wobble; weak ones with much keep a furrow behind the finger.
const Recipe kRecipes[] = {
    {"Bubblegum",
     {Hex(0xFF7DB8), Hex(0xFF9CCB), Hex(0xFFD6EA)},
     Glossy,
     Sprinkle,
     8,
     36,
     12,
     {19, 0.02f, 0.04f, 0.2f, 5, 0.14f},
     800,
     110,
     120},
    {"Crunchy",
     {Hex(0x4FD3A2), Hex(0x74E3B8), Hex(0xB4F3D2)},
     Glossy,
     Bead,
     17,
     60,
     18,
     {22, 0.022f, 0, 0, 6, 0.08f},
     1500,
     30,
     1100},
    {"Galaxy",
     {Hex(0x4B3FC4), Hex(0x8A55E6), Hex(0xEE7ADB)},
     Glossy,
     Glitter,
     16,
     16,
     10,
     {16, 0.016f, 0.05f, 0.3f, 5.5f, 0.16f},
     420,
     60,
     40},
    {"Ocean",
     {Hex(0x2A9FEF), Hex(0x3FC4F2), Hex(0x9BF0EE)},
     Glossy,
     AirBubble,
     10,
     110,
     3.5f,
     {40, 0.03f, 0, 0, 4, 0.3f},
     1100,
     300,
     20},
    {"Butter",
     {Hex(0xFFCB52), Hex(0xFFE790), Hex(0xFFF8D0)},
     Buttery,
     LemonSlice,
     4,
     8,
     18,
     {11, 0.022f, 0, 0, 8, 0.05f},
     560,
     15,
     260},
    {"Gold",
     {Hex(0xFFB23E), Hex(0xFFCB5A), Hex(0xFFE9A8)},
     Pearly,
     Flake,
     11,
     24,
     14,
     {26, 0.014f, 0.06f, 0.3f, 4.5f, 0.3f},
     300,
     90,
     10},
    {"Melon",
     {Hex(0xFF5470), Hex(0xFF7585), Hex(0xFFA9A4)},
     Glossy,
     Seed,
     5,
     70,
     6,
     {26, 0.028f, 0, 0, 5, 0.16f},
     950,
     200,
     450},
};

/// Counts the ropes of slime, which wind out from a rosette above the middle of the screen.
float Swirl(Vec2 p) {
  // The same centre as in SlimeMesh, which flattens the sheet around it. Move both together.
  p -= Vec2(0.15f, 0.9f);
  // The warp fades in over the first 2 units, so the rosette stays regular while the outer ropes
  // meander.
  p += 0.2f * Vec2(std::sin(p.y * 1.15f + 0.4f), std::sin(p.x * 1.3f + 2)) * SmoothStep(0, 2, Length(p));
  // A full turn adds 2, a whole number of ropes, so the sines taken of this value show no seam
  // where the angle wraps. The power below 1 makes ropes wider the further out they lie.
  return 1.75f * std::pow(Length(p), 0.72f) + AngleOf(p) / 180;
}

/// A vertex's red and green mix the three colours. Its blue is its resting depth, beyond which the colour deepens.
ShaderPtr SlimeShader() {
  // Blue holds the resting z plus 0.5, which the shader takes off again. A vertex resting at 0.1
  // stores 0.6; pushed to 0.4 it is 0.3 too deep, and the smoothstep gives a dent of about 0.45.
  // The bits are blended as premultiplied colour, so their rgb is added without another
  // multiplication by alpha.
  static const ShaderPtr shader = Shader::Create(R"(
    uniform vec4 deep, middle, pale;
    uniform sampler2D bits;
    vec4 Surface(vec4 color) {
      vec3 goo = mix(mix(deep.rgb, middle.rgb, color.r), pale.rgb, color.g);
      float dent = smoothstep(0.04, 0.6, vLocal.z - (color.b - 0.5));
      goo = mix(goo, deep.rgb * mix(deep.rgb, vec3(1.0), 0.15) * 0.94, dent);
      vec4 bit = texture(bits, fract(vUv));
      return vec4(goo * (1.0 - bit.a) + bit.rgb, 1.0);
    })");
  return shader;
}

/// Repeats without a seam: what crosses an edge is drawn again at the other.
Sprite BitsTile(const Recipe& recipe) {
  return kit::Drawn(fmt::format("slime/bits {}", recipe.name), glm::ivec2(kTilePixels), [&](kit::Sketch& s) {
    Dice dice(7);
    const int count = recipe.bitsAcross;
    for (int i = 0; i < count * count; ++i) {
      const int row = i / count;
      // Odd rows shift by half a cell and each piece strays up to 0.42 of a cell, which hides the
      // grid.
      const Vec2 cell = Vec2(i % count + row % 2 * 0.5f, row) + dice.InCircle() * 0.42f;
      // Drawn once per piece and replayed for each copy, so both halves of a piece cut by an edge
      // have the same turn, size and colour.
      const uint64_t seed = dice.Next();
      for (int copy = 0; copy < 9; ++copy) {
        // The copies lie one tile apart in each direction: a piece at x = 505 is also drawn at 505
        // - 512 = -7, where its other part shows.
        const Vec2 at = (cell / count + Vec2(copy % 3 - 1, copy / 3 - 1)) * kTilePixels;
        Dice own(seed);
        // Skips copies that cannot reach the tile. The margin of 30 has to exceed the largest
        // piece, now the lemon slice with a radius of 25 plus its stroke.
        if (Rect{Vec2(-30), s.size() + 30.f}.Contains(at)) recipe.bit(s, at, own);
      }
    }
  });
}

Sprite Dollop(const Recipe& recipe) {
  return kit::Drawn(fmt::format("slime/icon {}", recipe.name), {128, 128}, [&](kit::Sketch& s) {
    const auto [deep, middle, pale] = recipe.colors;
    const auto blob = kit::outline::Spline(
        {{62, 8}, {100, 20}, {116, 56}, {118, 94}, {96, 108}, {70, 120}, {42, 110}, {12, 98}, {12, 60}, {26, 22}});
    s.Polygon(blob).Fill(kit::Shading::Radial(s.center(), 66, {pale, middle, deep}, {-18, -22})).Clip();
    Dice dice(3);
    // Thins the pieces out for the small icon: 8 across gives 64 / 17 + 1 = 4, and 17 across gives
    // 18.
    const int count = recipe.bitsAcross * recipe.bitsAcross / 17 + 1;
    // Steps of 137.5 degrees with a radius that grows as the square root spread the pieces evenly,
    // like the seeds of a sunflower.
    for (int i = 0; i < count; ++i)
      recipe.bit(s, Vec2(68, 72) + Polar(137.5f * i, 50 * std::sqrt(1.f * i / count)), dice);
    s.Unclip().Bow({28, 52}, {32, 26}, {58, 22}).Stroke(kWhite.WithAlpha(0.85f), 8);
  });
}

AudioClip Squelching(const Recipe& recipe) {
  using namespace kit::synth;
  // The extra 0.3 seconds give CrossFadeLoop material to blend over the joint, so every layer is
  // made this long.
  constexpr float kSeconds = 2.5f, kWithOverlap = kSeconds + 0.3f;
  return LoopClip(fmt::format("slime/{}", recipe.name), kSeconds, [recipe](Chance& dice) {
    // Sets the pitch of rubbing and bubbles alike: 800 lets the rubbing wander from 480 to 1360
    // and the bubbles range from 400 to 2240.
    const float hz = recipe.squelchHz;
    return Rubbed(dice, {kWithOverlap, Wander(dice, kSeconds, 6, hz * 0.6f, hz * 1.7f), 3.5f, 1, 100})
        .Add(Grains(dice, {kWithOverlap, recipe.bubbles, hz * 0.5f, hz * 2.8f, 0.018f, true}),
             Clamp01(0.4f + recipe.bubbles / 200))
        .Add(Grains(dice, {kWithOverlap, recipe.crackles, 2200, 7000, 0.002f}), 0.2f + recipe.crackles / 800)
        .CrossFadeLoop(kSeconds)
        .Shape(Wander(dice, kSeconds, 5, 0.4f, 1));
  });
}

}  // namespace

MeshPtr SlimeMesh() {
  return kit::Cached("SlimeSheet", [] {
    Mesh mesh = *kit::GridSheet(kSlimeSize, kColumns, kRows);
    // The loop appends one entry per vertex, so the grid's own coordinates have to go first.
    mesh.uvs.clear();
    for (Vec3& position : mesh.positions) {
      // The grid lies flat in x and z. Its z becomes the sheet's y below, which stands it up to
      // face the camera.
      const Vec2 p(position.x, position.z);
      const float swirl = Swirl(p), open = SmoothStep(0, 0.6f, Distance(p, {0.15f, 0.9f}));
      // Round on top and creased between, though not so sharply that the grid would show.
      const float rope = Lerp(0.8f, std::sqrt(std::pow(std::sin(kPi * swirl), 2.f) + 0.2f), open);
      const float lumps = std::sin(p.x * 2.3f + 1.7f * std::sin(p.y * 1.4f)) * std::sin(p.y * 2.1f + p.x);
      // Smaller z is nearer the camera, so crests stand out. One unit from the middle, before the
      // lumps, a crest lies at 0.46 - 0.38 * 1.095 = 0.04 and a crease at 0.46 - 0.38 * 0.447 =
      // 0.29.
      position = {p, 0.46f - (0.36f + 0.02f * Length(p)) * rope + 0.07f * lumps};
      mesh.uvs.push_back(p / kTileSize);
      mesh.colors.push_back({SmoothStep(0.45f, 1.05f, rope),
                             open * SmoothStep(0.1f, 1, std::sin(kPi * swirl + 0.3f)) * 0.8f, position.z + 0.5f});
      mesh.occlusion.push_back(0.7f + 0.3f * SmoothStep(0.4f, 0.9f, rope));
    }
    // Has to wait until all vertices are moved, since a normal depends on the neighbours too.
    mesh.RecalculateNormals();
    return kit::Share(std::move(mesh));
  });
}

std::vector<Slime> SlimePresets() {
  const std::vector<Sprite> tiles = kit::Pictures(std::size(kRecipes), [](int i) { return BitsTile(kRecipes[i]); });
  std::vector<Slime> presets;
  for (const Recipe& recipe : kRecipes) {
    // The finish is given white because the shader takes the slime's colour from the three
    // uniforms set below.
    Material material = recipe.finish(kWhite).WithShader(SlimeShader());
    material.Set("deep", recipe.colors[0]);
    material.Set("middle", recipe.colors[1]);
    material.Set("pale", recipe.colors[2]);
    // The number of presets finished so far is this recipe's index, so the push_back must stay
    // last in the loop.
    material.Set("bits", tiles.at(presets.size()).texture);
    // The square root softens the spread of pitches: 1500 gives 1.37 and 300 gives 0.61.
    const AudioClip release = kit::sound::Plop(presets.size(), std::sqrt(recipe.squelchHz / 800));
    presets.push_back({recipe.name, Dollop(recipe), material, recipe.bounceSpeed, recipe.stiffness, recipe.press,
                       Squelching(recipe), release});
  }
  return presets;
}

}  // namespace dawdle::slime
