/*
 * Draws the table's pictures and builds its meshes from one set of measurements, with the table's
 * centre as origin. The cloth, rails and pocket fittings must agree on the nose lines and pocket
 * positions, so a change to those constants moves them together. Pictures are drawn in pixels and
 * then given a width in world units, which has to match the scale they were drawn at.
 */
#include "games/arcade/pool/pool_models.h"

namespace dawdle::pool {
namespace {

namespace outline = kit::outline;
using kit::Shading;

constexpr float kCushionWidth = 0.22f, kCornerMouth = 0.56f, kSideMouth = 0.43f;
constexpr float kRailTop = -0.4f;
// Reaches 0.56 and 0.72 past the noses, while the rails' opening begins at 0.22, so the cloth runs
// on beneath the rails.
constexpr Vec2 kClothSize{2 * (kNose.x + 0.56f), 2 * (kNose.y + 0.72f)};
constexpr Vec2 kOuter{kNose.x + kRailWidth, kNose.y + kRailWidth + 0.1f};
constexpr float kPixelsPerUnit = 80;
constexpr Color kFelt = Color::Hex(0x3FC493), kFeltEdge = Color::Hex(0x1E9B7C), kHole = Color::Hex(0x1B2038);

// Puts the table's centre in the middle of the picture and flips y, which grows downward there:
// (1, 0.5) lands 80 pixels right of the middle and 40 above it.
Vec2 OnCloth(Vec2 point) { return (kClothSize / 2 + Vec2(point.x, -point.y)) * kPixelsPerUnit; }

kit::Outline OnCloth(kit::Outline line) {
  for (Vec2& point : line) point = OnCloth(point);
  return line;
}

void DrawCloth(kit::Sketch& sketch) {
  sketch.RoundedRect(sketch.center(), (kNose + 0.4f) * 2 * kPixelsPerUnit, 30)
      .Fill(Shading::Radial(sketch.center(), 6.3f * kPixelsPerUnit, {kFelt.Lighter(0.08f), kFelt, kFeltEdge}));
  // The head string is given in world coordinates, so the table's centre is taken off first.
  const float head = kHeadString - kTableCenter.x;
  sketch.Line(OnCloth({{head, -kNose.y}, {head, kNose.y}})).Stroke(kWhite.WithAlpha(0.3f), 2.5f);
  sketch.Arc(OnCloth(Vec2(head, 0)), 0.95f * kPixelsPerUnit, 90, 270).Stroke(kWhite.WithAlpha(0.3f), 2.5f);
  sketch.Circle(OnCloth(Vec2(kFootSpot) - kTableCenter), 4).Fill(kWhite.WithAlpha(0.5f));

  for (const kit::Outline& cushion : CushionLines()) {
    sketch.Polygon(OnCloth(cushion));
    // The strokes overlap into a soft shadow: one faint layer at the rim, and all four, about 20%
    // dark, beside the cushion. The fill has to follow, to cover the half that falls inside.
    for (const float width : {30.f, 22.f, 14.f, 7.f}) sketch.Stroke(kHole.WithAlpha(0.055f), width);
    sketch.Fill(kFeltEdge.Lighter(0.06f));
    sketch.Line(OnCloth(cushion)).Stroke(kFelt.Lighter(0.25f), 2.5f);
  }
  // The pockets are not quite opaque, so a ball dims as it sinks.
  for (const Vec2 pocket : kPockets) {
    const float radius = kPocketRadius * kPixelsPerUnit;
    // Cuts the cloth away first; otherwise felt would show through the translucent fill. The extra
    // pixel of the fill covers the seam.
    sketch.Circle(OnCloth(pocket), radius).Erase();
    sketch.Circle(OnCloth(pocket), radius + 1)
        .Fill(Shading::Radial(OnCloth(pocket), radius, {kHole.WithAlpha(0.6f), kHole.WithAlpha(0.7f), kHole}));
  }
}

/// The inner edge of the rails, which swings out around each pocket.
kit::Outline Opening() {
  // Negative inside the opening and zero on its edge. Taking the smallest value joins the
  // rectangle and the pocket circles into one shape: a pocket's centre scores -kPocketRadius or
  // less even where it lies outside the rectangle.
  const auto distance = [](Vec2 point) {
    const Vec2 beyond = glm::abs(point) - (kNose + kCushionWidth);
    float nearest = std::max(beyond.x, beyond.y);
    for (const Vec2 pocket : kPockets) nearest = std::min(nearest, Distance(point, pocket) - kPocketRadius);
    return nearest;
  };
  return outline::Trace(distance, {-kOuter, kOuter}, 220).at(0);
}

// The picture wraps around the ball, so its left and right edges meet.
void DrawBall(kit::Sketch& sketch, int number) {
  static constexpr std::array kColors{Color::Hex(0xFFC533), Color::Hex(0x3C84F0), Color::Hex(0xF5484D),
                                      Color::Hex(0x8D5FE8), Color::Hex(0xFF8A33), Color::Hex(0x12795A),
                                      Color::Hex(0xB03A62), Color::Hex(0x252A42)};
  sketch.Background(kWhite);
  if (number == 0) {
    for (const float x : {64.f, 192.f}) sketch.Circle({x, 64}, 7).Fill(kit::kCoral);  // So that its spin shows.
    return;
  }
  // At 140 the band is taller than the 128-pixel picture and colours the whole ball; from 9 up, 62
  // leaves a stripe. Its width of 300 pushes the rounded ends out of sight. Colours repeat after
  // eight, so ball 9 takes that of ball 1.
  sketch.RoundedRect(sketch.center(), {300, number > 8 ? 62 : 140}, 1).Fill(kColors.at((number - 1) % 8));
  // The halves at 0 and 256 join at the seam into one number, opposite the one at 128.
  for (const float x : {0.f, 128.f, 256.f}) {
    sketch.Circle({x, 64}, 23).Fill(kWhite);
    sketch.Text(std::to_string(number), {x, 64}, number < 10 ? 40 : 33).Fill(kit::kInk).Stroke(kit::kInk, 1);
  }
}

void DrawCue(kit::Sketch& sketch) {
  // Half the cue's thickness at x, from 14 at the butt to 6 at the tip; halfway along, at 320, it
  // is 10.
  const auto half = [](float x) { return Lerp(14.f, 6.f, x / 640); };
  const auto band = [&](float from, float to, Color color) {
    const float width = half(from);
    sketch.Polygon({{from, 24 - width}, {to, 24 - half(to)}, {to, 24 + half(to)}, {from, 24 + width}})
        .Fill(Shading::Linear({0, 24 - width}, {0, 24 + width},
                              {color, color.Lighter(0.4f), color, color.Darker(0.25f)}));
  };
  sketch.Line({{18, 32}, {626, 31}}).Stroke(kit::kInk.WithAlpha(0.08f), 22).Stroke(kit::kInk.WithAlpha(0.1f), 12);
  sketch.Circle({16, 24}, 13).Fill(kit::kInk);
  // The wood goes on first at full length, and the later bands paint over it, so their order
  // matters.
  band(14, 634, Color::Hex(0xF2CD96));
  band(14, 250, kit::kAccent);
  band(60, 180, kit::kInk.Lighter(0.1f));
  for (const float x : {50.f, 180.f, 246.f}) band(x, x + 9, kit::kGold);
  sketch.Polygon({{255, 17}, {340, 24}, {255, 31}}).Fill(kit::kAccent);
  band(612, 633, kWhite);
  sketch.RoundedRect({635, 24}, {9, 12}, 4).Fill(kit::kSky);
}

void DrawSpinBall(kit::Sketch& sketch) {
  const Vec2 center = sketch.center();
  // The shadow ends at 256 + 10 + 240 = 506, just inside the 512-pixel picture. A larger one would
  // be cut off.
  sketch.Circle(center + Vec2(0, 10), 240).Fill(Shading::Radial(center + Vec2(0, 10), 240, {kit::kInk, kClear}));
  sketch.Circle(center, 224).Fill(Shading::Radial(center, 224, {kWhite, kWhite, Color::Hex(0xD5D8EA)}, {-70, -80}));
  // These lines are not stroked here; they share the single stroke of the rings below.
  sketch.Line({center - Vec2(170, 0), center + Vec2(170, 0)}).Line({center - Vec2(0, 170), center + Vec2(0, 170)});
  sketch.Circle(center, 85).Circle(center, 170).Stroke(kit::kViolet.WithAlpha(0.4f), 4);
}

}  // namespace

// Gives six open outlines, one at each end and two along each long side, by mirroring a single end
// and a single half side. Each runs from the back edge along the nose and out again. At the
// corners the jaw goes back 0.34 and aside 0.34, a 45-degree cut; at the side pockets it goes
// aside only 0.06, so those mouths are nearly straight.
std::vector<kit::Outline> CushionLines() {
  constexpr float kJaw = 0.34f;
  const Vec2 mouth = kNose - kCornerMouth, back = kNose + kJaw;
  std::vector<kit::Outline> lines;
  for (const float x : {-1.f, 1.f}) {
    lines.push_back(outline::Moved(
        {{back.x, -mouth.y - kJaw}, {kNose.x, -mouth.y}, {kNose.x, mouth.y}, {back.x, mouth.y + kJaw}}, {}, 0, {x, 1}));
    for (const float y : {-1.f, 1.f}) {
      lines.push_back(outline::Moved(
          {{kSideMouth - 0.06f, back.y}, {kSideMouth, kNose.y}, {mouth.x, kNose.y}, {mouth.x + kJaw, back.y}}, {}, 0,
          {x, y}));
    }
  }
  return lines;
}

Sprite ClothPicture() {
  // The width in world units equals the one used for the pixel size, which keeps the drawn pockets
  // and cushions in line with the meshes.
  return kit::Drawn("pool/cloth", kClothSize * kPixelsPerUnit, DrawCloth).WithWidth(kClothSize.x);
}

MeshPtr RailMesh() {
  return kit::Cached("pool/rails", [] {
    const MeshPtr frame = kit::Extrude(outline::RoundedRect(kOuter * 2, 0.6f, 8), 0.5f,
                                       {.bevel = 0.08f, .holes = {Opening()}, .detail = 0.7f});
    // The 0.25 is half of the frame's 0.5 depth; change the two together, or the rail's top leaves
    // kRailTop, where the fittings sit.
    return kit::Placed(frame, {.at = {0, 0, kRailTop + 0.25f}});
  });
}

MeshPtr FittingsMesh() {
  return kit::Cached("pool/fittings", [] {
    kit::Assembly fittings;
    for (const Vec2 pocket : kPockets) {
      // Relies on the side pockets having an x of exactly 0.
      const bool side = pocket.x == 0;
      // Taking the signs turns a corner's direction into a true diagonal, such as (1, 1) for 45
      // degrees, whatever the table's proportions. The sweep counts to each side, so the trims
      // cover 184 and 224 degrees.
      const float outward = AngleOf(side ? pocket : glm::sign(pocket)), sweep = side ? 92 : 112;
      const kit::Outline arc = outline::Moved(outline::Arc(kPocketRadius + 0.04f, -sweep, sweep, 14), pocket, outward);
      fittings.Add(kit::Tube(kit::path::Upright(arc, kRailTop), 0.075f, {.detail = 0.7f}), {.color = kit::kGold});
      fittings.Add(kit::Disc(kPocketRadius + 0.06f, 0.5f), {.at = {pocket, 0.75f}, .color = kHole});
    }
    const MeshPtr sight = kit::Extrude(outline::Polygon(4, 0.085f), 0.04f, {.bevel = 0.015f, .detail = 0.4f});
    // Midway between the inner edge of the rails and their outer edge.
    const Vec2 line = (kNose + kCushionWidth + kOuter) / 2;
    for (const float side : {-1.f, 1.f}) {
      for (const float i : {1.f, 2.f, 3.f}) {
        // The sights stand at a quarter, half and three quarters of kNose.x, and on the end rails
        // at minus half, zero and half of kNose.y.
        fittings.AddPair(sight, {.at = {i * kNose.x / 4, side * line.y, kRailTop}, .color = kit::kCream});
        fittings.Add(sight, {.at = {side * line.x, (i - 2) * kNose.y / 2, kRailTop}, .color = kit::kCream});
      }
    }
    return fittings.Build();
  });
}

MeshPtr TrayMesh() {
  const Vec3 middle(kTrayX - kTableCenter.x - 0.2f, 0, 7.5f);
  const Vec2 size(0.9f, 5.85f);
  return kit::Assembly()
      .Add(kit::RoundedBox({size, 0.2f}, 0.1f), {.at = middle, .color = kit::kViolet.Lighter(0.55f)})
      .Add(kit::Tube(kit::path::Upright(outline::RoundedRect(size, 0.25f), -0.3f), 0.06f,
                     {.closed = true, .detail = 0.7f}),
           {.at = middle, .color = kit::kGold})
      .Build();
}

TexturePtr BallPicture(int number) {
  const auto draw = [&](kit::Sketch& sketch) { DrawBall(sketch, number); };
  return kit::Drawn(fmt::format("pool/ball {}", number), {256, 128}, draw).texture;
}

// The pivot is at the tip's end, so the cue is placed and turned by its tip.
Sprite CuePicture() { return kit::Drawn("pool/cue", {640, 48}, DrawCue).WithWidth(kCueLength).WithPivot({1, 0.5f}); }

Sprite BarPicture() {
  const auto draw = [](kit::Sketch& sketch) {
    sketch.RoundedRect(sketch.center(), kBarSize * 100, 43).Shadow(8, {0, 5}).Fill(kWhite);
    sketch.RoundedRect(sketch.center(), kBarSize * 100 - 24.f, 31)
        .Fill(Shading::Linear({}, {0, sketch.size().y},
                              {kit::kTeal, kit::kMint, kit::kYellow, kit::kOrange, kit::kCoral}));
    // Ten marks, from 120 to 471; the next would be at 510. These heights are fixed, so they do
    // not follow a change of kBarSize.
    for (float y = 120; y < 500; y += 39) sketch.Line({{50, y}, {sketch.size().x - 50, y}});
    sketch.Stroke(kWhite.WithAlpha(0.7f), 5);
  };
  // At 100 pixels per unit, the 40 extra pixels that leave room for the shadow are the 0.4 added
  // to the width.
  return kit::Drawn("pool/bar", kBarSize * 100 + 40.f, draw).WithWidth(kBarSize.x + 0.4f);
}

Sprite SpinBallPicture() { return kit::Drawn("pool/spin ball", {512, 512}, DrawSpinBall); }

}  // namespace dawdle::pool
