/*
 * Turns an outline, with optional holes, into a slab with bevelled edges. `Extrude` puts its
 * arguments in a cache key, `BuildExtrusion` settles the bevel and the direction of the loops, and
 * `Slab` raises a wall along each loop, then closes both sides with flat faces bounded by the
 * edges that the walls leave. `Gear` works out an outline and options and goes through `Extrude`.
 */
#include <stdexcept>

#include "kit/shapes/cache.h"
#include "kit/shapes/mesh_tools.h"
#include "kit/shapes/sweeps.h"

namespace dawdle::kit {
namespace {

/// Builds a slab from loops that have the solid on their left: the outline first, then its holes.
class Slab {
 public:
  Slab(std::vector<Outline> loops, float thickness, float bevel, int steps)
      : _loops(std::move(loops)), _half(thickness / 2), _bevel(bevel), _steps(bevel > 0 ? steps : 0) {
    for (const Vec2 point : _loops[0]) _box.Include({point, 0});
  }

  Mesh Build() {
    std::vector<Outline> faces;
    for (const Outline& loop : _loops) faces.push_back(AddWall(loop));
    // The indices count through the outline's points and then each hole's, so the loop below must
    // add the vertices in that same order.
    const std::vector<uint32_t> triangles = outline::Triangulate(faces[0], {faces.begin() + 1, faces.end()});
    for (const float side : {-1.f, 1.f}) {
      const uint32_t first = _mesh.positions.size();
      for (const Outline& face : faces) {
        for (const Vec2 point : face) Add(point, side * _half, kForward * side);
      }
      for (const uint32_t index : triangles) _mesh.indices.push_back(first + index);
      // The face at -z is seen from the other side. Reversing its whole run of indices reverses
      // the winding of each triangle.
      if (side < 0) std::reverse(_mesh.indices.end() - triangles.size(), _mesh.indices.end());
    }
    return std::move(_mesh);
  }

 private:
  void Add(Vec2 point, float z, Vec3 normal) {
    detail::AddVertex(_mesh, {point, z}, normal, (point - Vec2(_box.min)) / Vec2(_box.size()));
  }

  /// How far the bevel can reach in from a point before it would run into the bevel of another.
  float Reach(const detail::RimPoint& rim) const {
    auto fits = [&](float reach) {
      const Vec2 point = rim.point - rim.mitre * reach;
      return std::ranges::all_of(_loops, [&](const Outline& loop) {
        return std::abs(outline::SignedDistance(loop, point)) >= reach * 0.995f;
      });
    };
    // Shrinks by 15% a time until the inset point keeps its distance from every loop. With a bevel
    // of 1 it tries 1.05, then 0.89; if that fits, the result is 0.85, which leaves a small
    // margin.
    float reach = _bevel * 1.05f;
    while (reach > _bevel * 0.02f && !fits(reach)) reach *= 0.85f;
    return reach / 1.05f;
  }

  /// Adds the side and both bevels, and returns the edge of the flat face that they leave.
  Outline AddWall(const Outline& loop) {
    const std::vector<detail::RimPoint> rim = detail::Rim(loop, true);
    std::vector<Vec2> insets;
    Outline face;
    for (const detail::RimPoint& each : rim) {
      insets.push_back(each.mitre * Reach(each));
      face.push_back(each.point - insets.back());
    }
    // From the back face to the front, which is upwards when the loop runs rightwards.
    for (const float side : {1.f, -1.f}) {
      for (int step = 0; step <= _steps; ++step) {
        const int fromWall = side > 0 ? _steps - step : step;
        // The ends are exact, so the wall stays upright and the last ring meets the flat face.
        // Testing for 0 first also avoids dividing by `_steps` when there is no bevel.
        const Vec2 arc = fromWall == 0 ? Vec2(1, 0) : fromWall == _steps ? Vec2(0, 1) : Polar(90.f * fromWall / _steps);
        for (size_t i = 0; i < rim.size(); ++i) {
          // For a thickness of 1 and a bevel of 0.1, the wall ring lies at z = 0.4 with no inset,
          // and the face ring at 0.5 with the full inset.
          Add(rim[i].point - insets[i] * (1 - arc.x), side * (_half - _bevel * (1 - arc.y)),
              {rim[i].normal * arc.x, side * arc.y});
        }
      }
    }
    detail::JoinGrid(_mesh, rim.size() - 1, 2 * _steps + 1);
    return detail::Distinct(face, true);
  }

  std::vector<Outline> _loops;
  float _half, _bevel;
  int _steps;
  Bounds _box;
  Mesh _mesh;
};

MeshPtr BuildExtrusion(const Outline& loop, float thickness, const ExtrudeOptions& options) {
  // The lesser of a quarter of the thickness and 6% of the side of a square with the same area:
  // thickness 0.2 and area 1 give 0.05.
  const float automatic = std::min(thickness * 0.25f, std::sqrt(std::abs(outline::Area(loop))) * 0.06f);
  const float bevel = std::min(options.bevel < 0 ? automatic : options.bevel, thickness / 2);
  const int steps = detail::Segments(3, options.detail, 1);
  std::vector<Outline> loops = options.holes;
  loops.insert(loops.begin(), loop);
  for (Outline& each : loops) {
    each = outline::Rounded(each, bevel * 1.2f, true, 90.f / std::max(steps, 2));
    if (each.size() < 3) throw std::invalid_argument("An outline to extrude needs three points");
    // The outline must have positive area and holes negative, whichever way the caller drew them,
    // to keep the solid on the left.
    if ((outline::Area(each) > 0) != (&each == &loops[0])) std::ranges::reverse(each);
  }
  Mesh mesh = Slab(std::move(loops), thickness, bevel, steps).Build();
  if (options.lying) {
    for (auto* list : {&mesh.positions, &mesh.normals}) {
      // A quarter turn about x, not a reflection, so the winding of the triangles still holds.
      for (Vec3& v : *list) v = {v.x, -v.z, v.y};
    }
  }
  return Share(std::move(mesh));
}

}  // namespace

MeshPtr Extrude(const Outline& loop, float thickness, const ExtrudeOptions& options) {
  // Naming each field here means that a new option won't compile until this line, and so the key,
  // is looked at again.
  const auto& [bevel, holes, lying, detail] = options;
  return Cached({"kit::Extrude", loop, thickness, bevel, holes, lying, detail},
                [&] { return BuildExtrusion(loop, thickness, options); });
}

MeshPtr Gear(int teeth, float radius, float thickness, float holeRadius) {
  // Up to 11 teeth the cap of 0.3 applies; 20 teeth on a radius of 1 are 0.17 deep.
  const float toothDepth = radius * std::min(3.4f / teeth, 0.3f);
  ExtrudeOptions options{.bevel = std::min(toothDepth * 0.16f, thickness * 0.25f), .detail = 0.67f};
  if (holeRadius > 0) options.holes = {outline::Circle(holeRadius, 24)};
  return Extrude(outline::Gear(teeth, radius, toothDepth), thickness, options);
}

}  // namespace dawdle::kit
