/*
 * Makes the air hockey table, its rails, the paddles and the puck from code, with sizes taken from
 * the rink's constants. Shapes are laid out flat in table units, x across and z along, then either
 * drawn into the surface picture through `OnPicture` or raised into meshes. `RailLine` serves both
 * the glow in the picture and the rail's tube, so light and rail stay together. The cabinet's hole
 * comes from the same measures, so a change to the rink carries through.
 */
#include "games/arcade/air_hockey/air_hockey_models.h"

#include "games/arcade/air_hockey/rink.h"

namespace dawdle::air_hockey {
namespace {

namespace outline = kit::outline;

constexpr float kRailRadius = 0.12f;
constexpr float kCabinetHeight = 0.9f, kRimHeight = 0.26f;
// Reaches past the rink and the goals, by 0.25 at each side and 0.1 behind each goal, so no gap
// shows at the edge.
constexpr Vec2 kSurfaceSize{2 * (kHalfWidth + 0.25f), 2 * (kHalfLength + kGoalDepth + 0.1f)};
constexpr float kPixelsPerUnit = 80;

constexpr Color kDeep = Color::Hex(0x1F2457), kShallow = Color::Hex(0x38418F);
constexpr Color kCabinet = Color::Hex(0x4C4AA6);

/// A point of the table, in the picture.
Vec2 OnPicture(Vec2 point) { return (kSurfaceSize / 2 + Vec2(point.x, -point.y)) * kPixelsPerUnit; }

/// Strokes the named shape as light that fades out over `width` pixels. Far quicker than a blur.
kit::Sketch& Halo(kit::Sketch& sketch, Color color, float width) {
  // Narrower strokes pile up on wider ones, so the light is strongest in the middle. A width of 90
  // gives 14 strokes, which together reach an opacity of about 0.39 there.
  for (; width > 10; width *= 0.85f) sketch.Stroke(color.WithAlpha(0.035f), width);
  return sketch;
}

// Relies on the sketch keeping its shape after a stroke: the bright core is drawn on the same path
// as the halo.
void Neon(kit::Sketch& sketch, Color color) { Halo(sketch, color, 30).Stroke(color.Lighter(0.3f), 5); }

void DrawSurface(kit::Sketch& sketch) {
  sketch.Background(kit::Shading::Radial(sketch.center(), kHalfLength * kPixelsPerUnit, {kShallow, kDeep}));
  // Rows run from -5.75 to 5.75, half a unit apart. The 6 is written out here and does not follow
  // `kHalfLength`.
  for (float z = 0.25f - 6; z < 6; z += 0.5f) {
    for (float x = 0.25f - kHalfWidth; x < kHalfWidth; x += 0.5f) sketch.Circle(OnPicture({x, z}), 2);
  }
  sketch.Fill(kWhite.WithAlpha(0.16f));

  const float circle = 1.15f;
  for (const float end : {-1.f, 1.f}) {
    const Color team = end < 0 ? kBlue : kRed;
    const Vec2 mouth = OnPicture({0, end * kHalfLength}), back = OnPicture({0, end * (kHalfLength + kGoalDepth)});
    sketch.RoundedRect(Lerp(mouth, back, 0.5f), Vec2(2 * kGoalHalfWidth + 0.5f, kGoalDepth) * kPixelsPerUnit, 4)
        .Fill(kit::Shading::Linear(mouth, back, {team.WithAlpha(0.35f), team.Lighter(0.2f)}));
    // Half a circle on the rink's side of the goal. The angles are 0 to 180 at the positive end
    // and -180 to 0 at the other, because `OnPicture` turns z over.
    Neon(sketch.Arc(mouth, 1.9f * kPixelsPerUnit, 90 * end - 90, 90 * end + 90), team);
    // Each half of the centre line starts at the circle's edge, so it does not run through the
    // circle.
    Neon(sketch.Line({OnPicture({end * circle, 0}), OnPicture({end * kHalfWidth, 0})}), kit::kViolet);
  }
  Neon(sketch.Circle(sketch.center(), circle * kPixelsPerUnit), kit::kViolet);

  for (const Rail& rail : kRails) {
    kit::Outline line = RailLine(rail);
    std::ranges::transform(line, line.begin(), OnPicture);
    Halo(sketch.Line(line), rail.color, 90);
  }
}

/// The rink and both goals as one loop, grown by `margin`.
kit::Outline Opening(float margin) {
  // The margin moves the walls and corners of the rink, while the sides and backs of the goals
  // stay where they are.
  const float x = kHalfWidth + margin, z = kHalfLength + margin;
  const float post = kGoalHalfWidth, back = kHalfLength + kGoalDepth;
  kit::Outline right{{0, -back}, {post, -back}, {post, -z}};
  // The radius grows with the margin, so the corner's centre stays put and the gap is even all the
  // way round.
  const float radius = kCornerRadius + margin;
  for (const float end : {-1.f, 1.f}) {
    const kit::Outline corner = outline::Arc(radius, end < 0 ? -90 : 0, end < 0 ? 0 : 90, 6);
    std::ranges::copy(outline::Moved(corner, {x - radius, end * (z - radius)}), std::back_inserter(right));
  }
  right.insert(right.end(), {{post, z}, {post, back}, {0, back}});
  // Only the half with positive x is built above, from one goal's back to the other's, and its
  // ends lie on x = 0 where the mirrored half joins.
  return outline::Mirrored(right);
}

}  // namespace

kit::Outline RailLine(const Rail& rail) {
  kit::Outline line =
      outline::Moved(outline::Arc(kCornerRadius, 0, 90, 6), Vec2(kHalfWidth, kHalfLength) - kCornerRadius);
  // One quarter of the border: from the middle of the long side, round the corner, to the goal
  // post. The signs in `rail.side` then flip it into the rail's own quarter.
  line.insert(line.begin(), {kHalfWidth, 0});
  line.push_back({kGoalHalfWidth, kHalfLength});
  for (Vec2& point : line) point *= rail.side;
  return line;
}

MeshPtr RailMesh(const Rail& rail) {
  kit::Outline line = RailLine(rail);
  // Moves the long side and the end wall outward by exactly `kRailRadius`, so the tube's inner
  // face, not its middle, lies on the rink's border.
  for (Vec2& point : line) point *= 1.f + kRailRadius / Vec2(kHalfWidth, kHalfLength);
  // Its round ends stop short of the next rail and of the goal.
  line.front().y += rail.side.y * kRailRadius * 1.2f;
  line.back().x += rail.side.x * kRailRadius;
  // The tube's middle lies at 0.18, so its top, at 0.3, stands 0.04 above the rim.
  return kit::Tube(kit::path::Lying(line, kRimHeight - 0.08f), kRailRadius);
}

MeshPtr SurfaceMesh() {
  return kit::Extrude(outline::RoundedRect(kSurfaceSize, 1), 0.02f, {.lying = true, .detail = 0.4f});
}

TexturePtr SurfacePicture() {
  return kit::Drawn("air_hockey/surface", kSurfaceSize * kPixelsPerUnit, DrawSurface).texture;
}

MeshPtr CabinetMesh() {
  const Vec2 size = kSurfaceSize + Vec2(0.75f, 0.55f);
  // Widened by `kRailRadius`, the hole's edge runs beneath the middle of the rails, which cover
  // the seam.
  const MeshPtr shell = kit::Extrude(outline::RoundedRect(size, 1.3f, 8), kCabinetHeight,
                                     {.bevel = 0.13f, .holes = {Opening(kRailRadius)}, .lying = true});
  const MeshPtr bolt = kit::Cylinder(0.11f, 0.08f, kit::kAutoBevel, 0.4f);
  kit::Assembly cabinet;
  // Lowered by half its height from the rim: it reaches from -0.64 up to 0.26.
  cabinet.Add(shell, {.at = {0, kRimHeight - kCabinetHeight / 2, 0}, .color = kCabinet});
  for (const float end : {-1.f, 1.f}) {
    const Color team = end < 0 ? kBlue : kRed;
    const float z = end * (kHalfLength + 0.68f);
    for (const float x : {1.9f, 2.35f, 2.8f}) cabinet.AddPair(bolt, {.at = {x, kRimHeight, z}, .color = team});
    cabinet.Add(kit::RoundedBox({2 * kGoalHalfWidth + 0.4f, 0.22f, 0.3f}, 0.1f),
                {.at = {0, kRimHeight + 0.02f, end * (kHalfLength + kGoalDepth + 0.1f)}, .color = team});
  }
  return cabinet.Build();
}

MeshPtr PaddleMesh(Color color) {
  const float r = kPaddleRadius;
  // The profile runs from the centre of the base out and up to a rim 0.3 high, then down a sloping
  // inner wall to a floor at 0.14. The grip's shaft starts at 0.1, below that floor, so no gap
  // shows between them.
  const MeshPtr dish = kit::Lathe({{0, 0}, {r, 0}, {r, 0.3f}, {r - 0.15f, 0.3f}, {r - 0.19f, 0.14f}, {0, 0.14f}},
                                  {.round = 0.07f, .detail = 0.8f});
  return kit::Assembly()
      .Add(dish, {.color = color})
      .Add(kit::Cylinder(0.17f, 0.4f, 0.02f, 0.5f), {.at = {0, 0.3f, 0}, .color = color})
      .Add(kit::Sphere(0.26f, 0.8f), {.at = {0, 0.55f, 0}, .color = color.Lighter(0.25f)})
      .Baked({.floor = 0, .extraTriangles = 0});
}

MeshPtr DiskMesh() {
  return kit::Assembly()
      .Add(kit::Cylinder(kDiskRadius, 0.16f, 0.06f, 0.8f), {.at = {0, 0.08f, 0}, .color = kit::kYellow})
      .Add(kit::Torus(0.21f, 0.035f, 0.6f), {.at = {0, 0.15f, 0}, .color = kit::kCream})
      .Build();
}

}  // namespace dawdle::air_hockey
