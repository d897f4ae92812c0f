// Ear clipping. Each hole is first joined to the outline by a slit, which leaves one loop to fill.
#include "platform/geometry/triangulate.h"

#include <numeric>

namespace dawdle::geometry {
namespace {

using Ring = std::vector<uint32_t>;

/// Positive if a, b, c turn left.
double Turn(Vec2 a, Vec2 b, Vec2 c) {
  return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
}

/// Whether the segment from `a` to `b` meets the ring anywhere but at its own ends.
bool Blocked(const Polygon& points, const Ring& ring, Vec2 a, Vec2 b) {
  for (size_t i = 0, before = ring.size() - 1; i < ring.size(); before = i++) {
    const Vec2 c = points[ring[before]], d = points[ring[i]];
    if (c == a || c == b || d == a || d == b) continue;
    if (Turn(a, b, c) * Turn(a, b, d) <= 0 && Turn(c, d, a) * Turn(c, d, b) < 0) return true;
  }
  return false;
}

/// Whether `target` lies on the filled side of the ring's corner `i`.
bool Faces(const Polygon& points, const Ring& ring, size_t i, Vec2 target) {
  const Vec2 a = points[ring[(i + ring.size() - 1) % ring.size()]], b = points[ring[i]];
  const Vec2 c = points[ring[(i + 1) % ring.size()]];
  const bool leftOfFirst = Turn(a, b, target) > 0, leftOfSecond = Turn(b, c, target) > 0;
  return Turn(a, b, c) > 0 ? leftOfFirst && leftOfSecond : leftOfFirst || leftOfSecond;
}

/// `hole` begins at its rightmost point, and no hole still to be joined reaches further right.
void Join(const Polygon& points, Ring& ring, const Ring& hole) {
  const Vec2 start = points[hole[0]];
  std::vector<size_t> byDistance(ring.size());
  std::iota(byDistance.begin(), byDistance.end(), 0);
  std::ranges::stable_sort(byDistance, {}, [&](size_t i) { return Distance(points[ring[i]], start); });
  for (const size_t i : byDistance) {
    const Vec2 end = points[ring[i]];
    if (end.x <= start.x || !Faces(points, ring, i, start) || Blocked(points, ring, start, end)) continue;
    Ring detour = hole;
    detour.insert(detour.end(), {hole[0], ring[i]});
    ring.insert(ring.begin() + i + 1, detour.begin(), detour.end());
    return;
  }
}

/// The length of the cut that would take corner `i` off, or infinity if it is no ear.
float EarCost(const Polygon& points, const Ring& ring, size_t i) {
  const Vec2 a = points[ring[(i + ring.size() - 1) % ring.size()]], b = points[ring[i]];
  const Vec2 c = points[ring[(i + 1) % ring.size()]];
  if (Turn(a, b, c) <= 0) return kInfinity;
  for (const uint32_t index : ring) {
    const Vec2 p = points[index];
    if (Turn(c, a, p) >= 0 && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && p != a && p != b && p != c) return kInfinity;
  }
  return Distance(a, c);
}

std::vector<uint32_t> ClipEars(const Polygon& points, Ring ring) {
  std::vector<uint32_t> triangles;
  std::vector<float> costs(ring.size(), kInfinity);
  while (ring.size() >= 3) {
    if (std::ranges::min(costs) == kInfinity) {
      for (size_t i = 0; i < ring.size(); ++i) costs[i] = EarCost(points, ring, i);
    }
    // The shortest cut keeps triangles plump. An outline that crosses itself has no ear, and loses a corner anyway.
    const size_t ear = std::ranges::min_element(costs) - costs.begin(), count = ring.size();
    triangles.insert(triangles.end(), {ring[(ear + count - 1) % count], ring[ear], ring[(ear + 1) % count]});
    ring.erase(ring.begin() + ear);
    costs.erase(costs.begin() + ear);
    for (const size_t i : {ear % ring.size(), (ear + ring.size() - 1) % ring.size()}) {
      costs[i] = EarCost(points, ring, i);
    }
  }
  return triangles;
}

}  // namespace

float Area(const Polygon& loop) {
  float twice = 0;
  for (size_t i = 0, before = loop.size() - 1; i < loop.size(); before = i++) {
    twice += loop[before].x * loop[i].y - loop[i].x * loop[before].y;
  }
  return twice / 2;
}

std::vector<uint32_t> Triangulate(const Polygon& loop, const std::vector<Polygon>& holes) {
  Polygon points;
  auto addRing = [&](const Polygon& outline, bool anticlockwise) {
    Ring ring(outline.size());
    std::iota(ring.begin(), ring.end(), points.size());
    points.insert(points.end(), outline.begin(), outline.end());
    if ((Area(outline) > 0) != anticlockwise) std::ranges::reverse(ring);
    return ring;
  };
  Ring outer = addRing(loop, true);
  std::vector<Ring> inner;
  for (const Polygon& hole : holes) {
    Ring ring = addRing(hole, false);
    std::ranges::rotate(ring, std::ranges::max_element(ring, {}, [&](uint32_t i) { return points[i].x; }));
    if (ring.size() >= 3) inner.push_back(std::move(ring));
  }
  std::ranges::stable_sort(inner, std::greater(), [&](const Ring& ring) { return points[ring[0]].x; });
  for (const Ring& hole : inner) Join(points, outer, hole);
  return ClipEars(points, std::move(outer));
}

}  // namespace dawdle::geometry
