/*
 * Builds meshes from rings of vertices along a path, or from a function sampled on a grid. For a
 * tube, the path is tidied, perhaps smoothed, and given one hoop per point; the caps are copied
 * from the finished end hoops, and only then does each hoop become a ring of vertices joined to
 * the next. `Tube` keeps its result in the cache under all of its arguments, while `Surface`
 * builds anew on each call.
 */
#include <utility>

#include "kit/shapes/cache.h"
#include "kit/shapes/mesh_tools.h"
#include "kit/shapes/sweeps.h"

namespace dawdle::kit {
namespace {

/// One cross-section of a tube.
struct Hoop {
  Vec3 center, tangent, side;
  float radius = 0;
  float along = 0;  ///< Distance from the start.
  float lean = 0;   ///< Radians by which the normals tip towards the tangent.
};

// Spreads the factors evenly over `t` from 0 to 1: {1, 3, 2} at 0.75 gives place 1.5, halfway from
// 3 to 2, so 2.5. The `std::min` stops the read past the end at `t` = 1.
float Taper(const std::vector<float>& factors, float t) {
  if (factors.empty()) return 1;
  const float place = t * (factors.size() - 1);
  const size_t i = place;
  return Lerp(factors[i], factors[std::min(i + 1, factors.size() - 1)], place - i);
}

// A closed path gets one hoop more than it has points: the last repeats the first place, but with
// the full length as its `along`.
std::vector<Hoop> Hoops(const Path& points, float radius, const TubeOptions& options) {
  const int count = points.size();
  auto at = [&](int i) { return points[options.closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  std::vector<Hoop> hoops;
  for (int i = 0; i < count + options.closed; ++i) {
    Hoop hoop{at(i), detail::Direction(Normalized(at(i) - at(i - 1)) + Normalized(at(i + 1) - at(i)))};
    // Each hoop takes over the side of the one before, so that the tube does not twist.
    const Vec3 side = i > 0 ? hoops.back().side : std::abs(hoop.tangent.z) < 0.9f ? kForward : kDown;
    // Takes out the part along the tangent, so that the side stays square to it. A parallel side
    // would leave nothing, hence the other starting side when the first tangent is near the z
    // axis.
    hoop.side = detail::Direction(side - hoop.tangent * glm::dot(side, hoop.tangent));
    hoop.along = i > 0 ? hoops.back().along + Distance(at(i - 1), at(i)) : 0;
    hoops.push_back(hoop);
  }
  const float length = hoops.back().along;
  for (Hoop& hoop : hoops) hoop.radius = radius * Taper(options.taper, hoop.along / length);
  for (size_t i = 0; i < hoops.size(); ++i) {
    const Hoop &before = hoops[i > 0 ? i - 1 : 0], &after = hoops[std::min(i + 1, hoops.size() - 1)];
    // A radius that falls from 2 to 1 over a distance of 1 leans the normals 45 degrees forwards.
    // At the two ends the hoop itself stands in for the absent neighbour.
    hoops[i].lean = std::atan2(before.radius - after.radius, after.along - before.along);
  }
  if (options.closed) {
    const Vec3 start = hoops[0].side, end = hoops.back().side;
    // The signed angle from the last side back to the first. Spread in proportion to `along`, it
    // closes the seam without a sudden turn at one hoop.
    const float twist = std::atan2(glm::dot(glm::cross(end, start), hoops[0].tangent), glm::dot(end, start));
    for (Hoop& hoop : hoops) hoop.side = glm::angleAxis(twist * hoop.along / length, hoop.tangent) * hoop.side;
    hoops.back().side = start;
  }
  return hoops;
}

/// The hoops that close an end, from the tube outwards. `way` is 1 at the far end and -1 at the start.
std::vector<Hoop> Cap(const Hoop& end, float way, const TubeOptions& options) {
  std::vector<Hoop> cap;
  const float round = end.radius * (options.ends == TubeEnds::Round ? 1 : 0.2f);
  const int steps = options.ends == TubeEnds::Round ? detail::Segments(3, options.detail, 2) : 1;
  for (int step = 1; step <= steps; ++step) {
    Hoop hoop = end;
    hoop.lean = way * kPi / 2 * step / steps;
    hoop.center += end.tangent * (round * std::sin(hoop.lean));
    // The last step subtracts `round` whole, because a cosine of nearly zero would leave a round
    // tip slightly off zero. A flat end of radius 1 moves out 0.2 and shrinks to 0.8, then a hoop
    // of radius 0 fills the disc.
    hoop.radius -= round * (step == steps ? 1 : 1 - std::cos(hoop.lean));
    cap.push_back(hoop);
  }
  if (options.ends == TubeEnds::Flat) cap.emplace_back(Hoop(cap.back())).radius = 0;
  return cap;
}

}  // namespace

Mesh TubeMesh(const Path& given, float radius, const TubeOptions& options) {
  Path points = detail::Distinct(given, options.closed);
  if (points.size() < 2) return {};
  if (options.smooth) points = path::Spline(points, options.closed, detail::Segments(6, options.detail, 2));
  if (points.size() == 2 && options.taper.size() > 2) {
    // A straight tube still needs a hoop for each change of width.
    const Path ends = std::exchange(points, {});
    // Three factors make two spans, so the points lie at 0, 0.5 and 1, one for each factor.
    const float spans = options.taper.size() - 1;
    for (int i = 0; i <= spans; ++i) points.push_back(Lerp(ends[0], ends[1], i / spans));
  }
  std::vector<Hoop> hoops = Hoops(points, radius, options);
  if (!options.closed && options.ends != TubeEnds::Open) {
    const std::vector<Hoop> start = Cap(hoops.front(), -1, options), end = Cap(hoops.back(), 1, options);
    hoops.insert(hoops.begin(), start.rbegin(), start.rend());
    hoops.insert(hoops.end(), end.begin(), end.end());
  }

  const int sides = detail::Segments(12, options.detail, 4);
  const Outline circle = outline::Circle(1, sides);
  Mesh mesh;
  for (const Hoop& hoop : hoops) {
    const Vec3 across = glm::cross(hoop.side, hoop.tangent);
    const float cosine = std::cos(hoop.lean), sine = std::sin(hoop.lean);
    // The first vertex of the ring comes again at the end, in the same place but with 1 as its
    // texture coordinate, so the texture does not run backwards over the last side.
    for (int i = 0; i <= sides; ++i) {
      const Vec3 out = hoop.side * circle[i % sides].x + across * circle[i % sides].y;
      detail::AddVertex(mesh, hoop.center + out * hoop.radius, out * cosine + hoop.tangent * sine,
                        {static_cast<float>(i) / sides, hoop.along / hoops.back().along});
    }
  }
  detail::JoinGrid(mesh, sides, hoops.size() - 1);
  return mesh;
}

MeshPtr Tube(const Path& points, float radius, const TubeOptions& options) {
  // The binding has to name every field, so a new option will not compile until it is listed here;
  // it belongs in the key as well.
  const auto& [taper, smooth, closed, ends, detail] = options;
  return Cached({"kit::Tube", points, radius, taper, smooth, closed, ends, detail},
                [&] { return Share(TubeMesh(points, radius, options)); });
}

// `columns` and `rows` must be at least 1, since both are divisors.
MeshPtr Surface(const std::function<Vec3(float, float)>& point, int columns, int rows) {
  Mesh mesh;
  std::vector<uint32_t> border;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
      if (row % rows == 0 || column % columns == 0) border.push_back(mesh.positions.size());
      detail::AddVertex(mesh, point(uv.x, uv.y), {}, uv);
    }
  }
  detail::JoinGrid(mesh, columns, rows);

  // The normals come from a copy in which the border's vertices that coincide are one.
  std::vector<uint32_t> twin(mesh.positions.size());
  for (uint32_t i = 0; i < twin.size(); ++i) twin[i] = i;
  for (const uint32_t i : border) {
    // Picks the first border vertex in the same place. The search cannot fail, as each vertex
    // matches itself.
    twin[i] = *std::ranges::find_if(border, [&](uint32_t other) {
      return other == i || Distance(mesh.positions[i], mesh.positions[other]) < 1e-4f;
    });
  }
  Mesh welded = mesh;
  for (uint32_t& index : welded.indices) index = twin[index];
  welded.RecalculateNormals();
  // Both sides of a seam get the shared normal, while `mesh` keeps separate vertices and so
  // separate texture coordinates.
  for (size_t i = 0; i < twin.size(); ++i) mesh.normals[i] = welded.normals[twin[i]];
  return Share(std::move(mesh));
}

}  // namespace dawdle::kit
