/*
 * Lays out and builds the sheet of a flat pop-it. A search over shifted grids fills an outline
 * with bubble centres; the mesh is then cut with a hole for each centre, rimmed and dyed in bands.
 * The dye and the band lookup take their span from the same reach, so a colour looked up for a
 * point agrees with the sheet there.
 */
#include "toys/fidget/pop_it/board.h"

#include "toys/fidget/pop_it/bubble.h"

namespace dawdle::pop_it {
namespace {

Rect Bounds(const kit::Outline& outline) {
  Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Vec2 point : outline) bounds.min = min(bounds.min, point), bounds.max = max(bounds.max, point);
  return bounds;
}

/// How far the bands reach from the middle either way.
float Reach(const BoardShape& shape) {
  const Rect bounds = Bounds(shape.outline);
  return std::max(bounds.size().x, bounds.size().y) / 2 + shape.rimWidth;
}

}  // namespace

Color BoardShape::ColorAt(Vec2 point) const {
  const float reach = Reach(*this);
  // With a reach of 2 and four bands from the top, y = 1 gives (-1 + 2) / 4 = 0.25 and so band 1.
  // The far edge gives 1, which would index past the last band without the clamp.
  const float along = ((across ? point.x : -point.y) + reach) / (2 * reach);
  return bands[std::clamp(static_cast<int>(along * bands.size()), 0, static_cast<int>(bands.size()) - 1)];
}

std::vector<Vec2> FillWithBubbles(const kit::Outline& outline, float pitch, float margin, bool symmetric) {
  const Rect bounds = Bounds(outline);
  // Rows lie half the square root of 3 of a pitch apart, so staggered neighbours are one pitch
  // apart too.
  const float rowStep = pitch * 0.866f;
  const int rows = static_cast<int>(bounds.size().y / rowStep) + 2;
  // Of the grids that are symmetric about x = 0, the one that fits the most.
  std::vector<Vec2> best;
  for (int lift = 0; lift < 8; ++lift) {
    for (const float shift : {0.f, 0.5f}) {
      std::vector<Vec2> centres;
      for (int row = 0; row < rows; ++row) {
        const float y = bounds.max.y - rowStep * (row + lift / 8.f);
        const float offset = (row % 2 ? 0.5f : 0) + shift;
        const int reach = static_cast<int>(std::max(-bounds.min.x, bounds.max.x) / pitch) + 1;
        for (int column = -reach; column <= reach; ++column) {
          const float x = (column + offset - std::floor(offset)) * pitch;
          const auto inside = [&](float at) { return kit::outline::SignedDistance(outline, {at, y}) < -margin; };
          if (inside(x) && (!symmetric || inside(-x))) centres.push_back({x, y});
        }
      }
      // Only a larger count replaces the best, so among equals the earliest grid stays.
      if (centres.size() > best.size()) best = std::move(centres);
    }
  }
  return best;
}

MeshPtr BoardMesh(const BoardShape& shape) {
  std::vector<kit::Outline> holes;
  for (const Vec2 centre : shape.bubbles) holes.push_back(BubbleHole(shape.radius, centre));
  // Grown a little past the outline, the sheet runs into the rim, whose hole is the outline
  // itself.
  const kit::Outline edge = kit::outline::Offset(shape.outline, 0.02f);
  const MeshPtr sheet = kit::Extrude(edge, shape.sheet, {.bevel = 0, .holes = holes});
  const MeshPtr rim = kit::Extrude(kit::outline::Offset(shape.outline, shape.rimWidth), shape.rimThickness,
                                   {.bevel = shape.rimWidth * 0.48f, .holes = {shape.outline}});
  const float reach = Reach(shape);
  const Vec3 from = shape.across ? kLeft * reach : kUp * reach;
  const MeshPtr dyed = kit::Striped(kit::Assembly().Add(sheet).Add(rim).Build(), from, -from, shape.bands);
  return kit::Occluded(dyed, {.strength = 0.8f, .extraTriangles = 0.2f});
}

}  // namespace dawdle::pop_it
