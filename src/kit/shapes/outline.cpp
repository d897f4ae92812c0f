/*
 * Makes and reshapes flat outlines, and turns them into paths in space, all as plain lists of
 * points. The shapes with corners are built as sharp loops first and then passed through
 * `Rounded`, while both `Spline` functions end in the one curve of `SplineThrough`. Repeated
 * points are dropped before directions are taken and again after steps that can create them,
 * because a side without length has no direction. A closed loop does not repeat its first point at
 * the end.
 */
#include "kit/shapes/outline.h"

#include "kit/shapes/mesh_tools.h"
#include "platform/geometry/triangulate.h"

namespace dawdle::kit {

std::vector<Vec4> detail::SplineThrough(const std::vector<Vec4>& given, bool closed, int steps) {
  const std::vector<Vec4> points = Distinct(given, closed);
  const int count = points.size();
  if (count < 3) return points;
  auto at = [&](int i) {
    if (closed) return points[(i + count) % count];
    // An open curve gets a made-up point beyond each end, the neighbour mirrored through the end
    // point, so that the ends have a velocity too.
    return i < 0 ? 2.f * points[0] - points[1] : i < count ? points[i] : 2.f * points[count - 1] - points[count - 2];
  };
  auto span = [&](int i) { return std::sqrt(glm::distance(at(i), at(i + 1))); };
  auto velocity = [&](int i) {
    const float before = span(i - 1), after = span(i);
    // Weights each side by the span of the other, so the shorter side has more say. For values 0,
    // 1 and 5 the spans are 1 and 2, and the velocity at 1 is 4/3. `Distinct` has ruled out spans
    // of zero.
    return ((at(i) - at(i - 1)) * (after / before) + (at(i + 1) - at(i)) * (before / after)) / (before + after);
  };
  std::vector<Vec4> curve;
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    const Vec4 a = at(i), d = at(i + 1);
    const Vec4 b = a + velocity(i) * (span(i) / 3), c = d - velocity(i + 1) * (span(i) / 3);
    // Stops short of the end point, which the next stretch adds; an open curve adds its last point
    // afterwards. Four open points at 5 steps make 16.
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps, s = 1 - t;
      curve.push_back(a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t));
    }
  }
  if (!closed) curve.push_back(points.back());
  return curve;
}

namespace outline {

Outline Circle(float radius, int points) { return Ellipse(Vec2(radius), points); }

Outline Ellipse(Vec2 radii, int points) {
  Outline loop;
  for (int i = 0; i < points; ++i) loop.push_back(Polar(360.f * i / points) * radii);
  return loop;
}

Outline Arc(float radius, float fromDegrees, float toDegrees, int steps) {
  Outline line;
  for (int i = 0; i <= steps; ++i) line.push_back(Polar(fromDegrees + (toDegrees - fromDegrees) * i / steps, radius));
  return line;
}

Outline RoundedRect(Vec2 size, float radius, int steps) {
  const Vec2 half = size / 2;
  return Rounded({{half.x, -half.y}, half, {-half.x, half.y}, -half}, radius, true, 90.f / steps);
}

Outline Polygon(int sides, float radius, float round) { return Rounded(Moved(Circle(radius, sides), {}, 90), round); }

Outline Star(int points, float outerRadius, float innerRadius, float round) {
  Outline loop;
  for (int i = 0; i < 2 * points; ++i)
    loop.push_back(Polar(90 + 180.f * i / points, i % 2 ? innerRadius : outerRadius));
  return Rounded(loop, round);
}

Outline Heart(float width) {
  // The right half, from the tip at the bottom to the notch at the top. Its arc reaches x = 0.22 +
  // 0.28 = 0.5, so the mirrored whole is one wide before `width` scales it.
  Outline half = {{0, -0.47f}, {0.2f, -0.315f}};
  for (const Vec2 point : Arc(0.28f, -42, 130, 12)) half.push_back(point + Vec2(0.22f, 0.18f));
  half.push_back({0, 0.35f});
  return Moved(Rounded(Mirrored(half), 0.05f), {}, 0, Vec2(width));
}

Outline Gear(int teeth, float outerRadius, float toothDepth) {
  const float pitch = 360.f / teeth, root = outerRadius - toothDepth;
  Outline loop;
  for (int i = 0; i < teeth; ++i) {
    const float middle = 90 + i * pitch;
    // Angles are shares of the pitch: with 12 teeth a tooth takes 19.2 of its 30 degrees at the
    // root and 8.4 at the tip.
    loop.insert(loop.end(), {Polar(middle - 0.32f * pitch, root), Polar(middle - 0.14f * pitch, outerRadius),
                             Polar(middle + 0.14f * pitch, outerRadius), Polar(middle + 0.32f * pitch, root)});
  }
  return loop;
}

Outline Spline(const Outline& points, bool closed, int steps) {
  const Path curve = path::Spline(path::Upright(points), closed, steps);
  return {curve.begin(), curve.end()};
}

Outline Rounded(const Outline& given, float radius, bool closed, float degreesPerStep) {
  constexpr float kGentleDegrees = 31;
  const Outline points = detail::Distinct(given, closed);
  const int count = points.size();
  if (radius <= 0 || count < 3) return points;
  auto at = [&](int i) { return points[(i + count) % count]; };
  auto turnAt = [&](int i) {
    if (!closed && (i <= 0 || i >= count - 1)) return 0.f;
    i = (i + count) % count;
    const float turn = DeltaAngle(AngleOf(at(i) - at(i - 1)), AngleOf(at(i + 1) - at(i)));
    // Gentle turns count as parts of a curve and stay as they are, so a polygon of 12 sides,
    // turning by 30 degrees, is not rounded. The clamp keeps the tangent finite where the outline
    // doubles back.
    return std::abs(turn) < kGentleDegrees ? 0 : Clamp(turn, -179, 179);
  };
  // A side is shared with the next corner only if that is rounded too.
  auto room = [&](int i, int other) { return Distance(at(i), at(other)) * (turnAt(other) == 0 ? 0.95f : 0.5f); };

  Outline rounded;
  for (int i = 0; i < count; ++i) {
    const float turn = turnAt(i);
    if (turn == 0) {
      rounded.push_back(at(i));
      continue;
    }
    const float tangent = std::tan(Radians(std::abs(turn)) / 2);
    // How far before the corner the arc begins. Where room is short the radius shrinks with it: a
    // unit square with a radius of 0.8 is cut back by 0.5 and becomes a circle of radius 0.5.
    const float cutBack = std::min({radius * tangent, room(i, i - 1), room(i, i + 1)});
    const float heading = AngleOf(at(i) - at(i - 1)), outwards = heading - std::copysign(90.f, turn);
    const Vec2 center = at(i) - Polar(heading, cutBack) - Polar(outwards, cutBack / tangent);
    // The 0.01 keeps a rounding error from adding a step, as when 90 / 30 comes out just above 3.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(turn) / degreesPerStep - 0.01f)));
    for (const Vec2 point : Arc(cutBack / tangent, outwards, outwards + turn, steps)) rounded.push_back(center + point);
  }
  // Arcs that meet in the middle of a side both add that point.
  return detail::Distinct(rounded, closed);
}

Outline Moved(const Outline& points, Vec2 by, float degrees, Vec2 scale) {
  const Vec2 x = Polar(degrees), y(-x.y, x.x);
  Outline moved;
  for (const Vec2 point : points) moved.push_back(by + x * (point.x * scale.x) + y * (point.y * scale.y));
  return moved;
}

Outline Mirrored(const Outline& half) {
  Outline loop = half;
  // Goes back along the half, so the loop runs on without a jump and the points on the axis, which
  // now come twice, end up next to each other.
  for (auto point = half.rbegin(); point != half.rend(); ++point) loop.push_back({-point->x, point->y});
  return detail::Distinct(loop, true);
}

Outline Offset(const Outline& loop, float distance) {
  // `Rim` puts the mitre on the right, which is the inside of a loop with negative area.
  const float outwards = Area(loop) < 0 ? -distance : distance;
  Outline moved;
  for (const detail::RimPoint& rim : detail::Rim(detail::Distinct(loop, true), true)) {
    moved.push_back(rim.point + rim.mitre * outwards);
  }
  return detail::Distinct(moved, true);
}

float Area(const Outline& loop) { return geometry::Area(loop); }

std::vector<uint32_t> Triangulate(const Outline& loop, const std::vector<Outline>& holes) {
  return geometry::Triangulate(loop, holes);
}

float SignedDistance(const Outline& loop, Vec2 point) {
  float nearest = kInfinity;
  bool inside = false;
  for (size_t i = 0, before = loop.size() - 1; i < loop.size(); before = i++) {
    const Vec2 side = loop[i] - loop[before], offset = point - loop[before];
    // The tiny addend keeps a side without length from dividing zero by zero.
    const Vec2 gap = offset - side * Clamp01(glm::dot(offset, side) / (glm::dot(side, side) + 1e-20f));
    nearest = std::min(nearest, glm::dot(gap, gap));
    const bool straddles = (loop[before].y > point.y) != (loop[i].y > point.y);
    // Counts the sides that a ray towards positive x crosses; an odd number means inside,
    // whichever way the loop runs. The centre of a unit square crosses its right side alone and
    // gets -0.5.
    inside ^= straddles && (detail::Cross(side, offset) > 0) == (side.y > 0);
  }
  return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

}  // namespace outline

namespace path {

Path Upright(const Outline& points, float z) {
  Path line;
  for (const Vec2 point : points) line.emplace_back(point, z);
  return line;
}

Path Lying(const Outline& points, float y) {
  Path line;
  for (const Vec2 point : points) line.emplace_back(point.x, y, point.y);
  return line;
}

Path Spline(const Path& points, bool closed, int steps) {
  std::vector<Vec4> wide;
  // The fourth component stays zero, so it has no part in the distances that space the curve.
  for (const Vec3& point : points) wide.emplace_back(point, 0);
  wide = detail::SplineThrough(wide, closed, steps);
  return {wide.begin(), wide.end()};
}

Path Helix(float radius, float height, float turns, int stepsPerTurn) {
  // The sign of `turns` sets the direction alone: 2.5 or -2.5 turns at 16 steps each both make 40
  // steps.
  const int steps = detail::Segments(std::abs(turns), stepsPerTurn, 1);
  Path line;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    const Vec2 around = Polar(360 * turns * t, radius);
    line.emplace_back(around.x, height * (t - 0.5f), around.y);
  }
  return line;
}

}  // namespace path
}  // namespace dawdle::kit
