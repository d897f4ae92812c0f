/*
 * Builds boxes and ellipsoids vertex by vertex and turns the other round solids from profiles that
 * `Lathe` spins about the y axis. Whatever fills its own mesh, or calls the uncached `Surface`,
 * goes through `Cached` under a key of its name and all its arguments; a new argument must join
 * that key, or different shapes would share one mesh. The lathed solids need no key, because
 * `Lathe` caches. Their profiles all run up the outer side.
 */
#include "kit/shapes/primitives.h"

#include "kit/shapes/cache.h"
#include "kit/shapes/mesh_tools.h"
#include "kit/shapes/sweeps.h"

namespace dawdle::kit {
namespace {

using detail::AddVertex;
using detail::JoinGrid;
using detail::Segments;

/// Where the grid lines of a box's face lie along one axis: bunched at both ends, to be bent round the edges.
std::vector<float> BoxLines(float half, float radius, int steps) {
  std::vector<float> lines;
  // Goes from half - radius at i = 0 to half at i = steps, the tangent giving equal angles round
  // the bend. Both loops include i = 0, so the middle cell spans the flat part: half 1, radius 0.2
  // and 2 steps give -1, -0.883, -0.8, 0.8, 0.883, 1.
  auto reach = [&](int i) { return half - radius + radius * std::tan(kPi / 4 * i / steps); };
  for (int i = steps; i >= 0; --i) lines.push_back(-reach(i));
  for (int i = 0; i <= steps; ++i) lines.push_back(reach(i));
  return lines;
}

MeshPtr BuildRoundedBox(Vec3 size, float radius, float detail) {
  const float thinnest = std::min({size.x, size.y, size.z});
  // The lower limit keeps `flat - inner` from being zero, which could not be normalized; the upper
  // keeps `core` from turning negative.
  radius = Clamp(radius < 0 ? thinnest * 0.15f : radius, thinnest * 0.002f, thinnest / 2);
  const float roundness = radius / detail::Longest(size);
  const int steps = Segments(roundness > 0.12f ? 3 : roundness > 0.02f ? 2 : 1, detail, 1);
  const Vec3 half = size / 2, core = half - radius;
  Mesh mesh;
  for (const Vec3 out : {kBack, kForward, kLeft, kRight, kUp, kDown}) {
    // `up` must be perpendicular to `out`, so the top and bottom faces take theirs from z.
    const Vec3 up = out.y == 0 ? kUp : kForward * out.y, right = glm::cross(out, up);
    const Vec2 extent(glm::dot(half, glm::abs(right)), glm::dot(half, glm::abs(up)));
    const std::vector<float> columns = BoxLines(extent.x, radius, steps);
    for (const float y : BoxLines(extent.y, radius, steps)) {
      for (const float x : columns) {
        // `inner` is the nearest point of the core, and the vertex lies `radius` away from it.
        // Neighbouring faces reach the same points and normals at their shared edge, so the seam
        // between their separate vertices does not show.
        const Vec3 flat = out * half + right * x + up * y, inner = glm::clamp(flat, -core, core);
        const Vec3 normal = glm::normalize(flat - inner);
        AddVertex(mesh, inner + normal * radius, normal, Vec2(x, y) / extent / 2 + 0.5f);
      }
    }
    JoinGrid(mesh, 2 * steps + 1, 2 * steps + 1);
  }
  return Share(std::move(mesh));
}

MeshPtr BuildEllipsoid(Vec3 radii, float detail) {
  const int columns = Segments(32, detail, 6), rows = Segments(16, detail, 4);
  Mesh mesh;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
      // The modulo gives the last column exactly the position of the first, while its u is 1 and
      // not 0. Starting at 90 degrees puts that seam at the back.
      const Vec2 around = Polar(90 + 360.f * (column % columns) / columns), rise = Polar(180 * uv.y - 90);
      const float ring = row % rows == 0 ? 0 : rise.x;
      const Vec3 unit(around.x * ring, rise.y, around.y * ring);
      // Dividing by the radii tilts the normal towards the short axes, so no radius may be 0.
      AddVertex(mesh, unit * radii, glm::normalize(unit / radii), uv);
    }
  }
  JoinGrid(mesh, columns, rows);
  return Share(std::move(mesh));
}

}  // namespace

MeshPtr RoundedBox(Vec3 size, float radius, float detail) {
  return Cached({"kit::RoundedBox", size, radius, detail}, [&] { return BuildRoundedBox(size, radius, detail); });
}

MeshPtr Sphere(float radius, float detail) { return Ellipsoid(Vec3(radius), detail); }

MeshPtr Ellipsoid(Vec3 radii, float detail) {
  return Cached({"kit::Ellipsoid", radii, detail}, [&] { return BuildEllipsoid(radii, detail); });
}

MeshPtr Capsule(float radius, float height, float detail) {
  // Half the length of the straight side: 0.5 for radius 0.5 and height 2. A height below two
  // radii gives a sphere.
  const float straight = std::max(height / 2 - radius, 0.f);
  const int steps = Segments(6, detail, 2);
  Outline profile = outline::Moved(outline::Arc(radius, -90, 0, steps), {0, -straight});
  for (const Vec2 point : outline::Arc(radius, 0, 90, steps)) profile.push_back(point + Vec2(0, straight));
  return Lathe(profile, {.round = 0, .detail = detail * 0.6f});
}

MeshPtr Cylinder(float radius, float height, float bevel, float detail) {
  return Cone(radius, radius, height, bevel, detail);
}

MeshPtr Cone(float bottomRadius, float topRadius, float height, float bevel, float detail) {
  if (bevel < 0) bevel = std::min(std::max(bottomRadius, topRadius) * 0.12f, height * 0.25f);
  // Keeps a radius of 0 from putting two profile points in one place. Radius 1 and height 2 give a
  // bevel of 0.12 and a tip of 0.072.
  const float top = height / 2, tip = bevel * 0.6f;
  return Lathe({{0, -top}, {std::max(bottomRadius, tip), -top}, {std::max(topRadius, tip), top}, {0, top}},
               {.round = bevel, .detail = detail});
}

MeshPtr Torus(float radius, float tubeRadius, float detail) {
  return Lathe(outline::Moved(outline::Circle(tubeRadius, Segments(12, detail, 8)), {radius, 0}),
               {.round = 0, .closed = true, .detail = detail});
}

MeshPtr Washer(float outerRadius, float innerRadius, float height, float bevel, float detail) {
  if (bevel < 0) bevel = std::min(outerRadius - innerRadius, height) * 0.2f;
  const float top = height / 2;
  return Lathe({{innerRadius, -top}, {outerRadius, -top}, {outerRadius, top}, {innerRadius, top}},
               {.round = bevel, .closed = true, .detail = detail});
}

MeshPtr Quad(Vec2 size) {
  return Cached({"kit::Quad", size}, [&] {
    Mesh mesh;
    for (const Vec2 uv : Outline{{0, 0}, {1, 0}, {0, 1}, {1, 1}}) AddVertex(mesh, {(uv - 0.5f) * size, 0}, kBack, uv);
    JoinGrid(mesh, 1, 1);
    return Share(std::move(mesh));
  });
}

MeshPtr Disc(float radius, float detail) {
  return Cached({"kit::Disc", radius, detail}, [&] {
    const uint32_t count = Segments(48, detail, 6);
    Mesh mesh;
    for (const Vec2 unit : outline::Circle(1, count)) AddVertex(mesh, {unit * radius, 0}, kBack, unit / 2 + 0.5f);
    AddVertex(mesh, {}, kBack, Vec2(0.5f));
    // The centre was added last, so its index is `count`. Of 48 segments the last is {48, 0, 47},
    // which closes the fan.
    for (uint32_t i = 0; i < count; ++i) mesh.indices.insert(mesh.indices.end(), {count, (i + 1) % count, i});
    return Share(std::move(mesh));
  });
}

MeshPtr GridSheet(Vec2 size, int columns, int rows) {
  return Cached({"kit::GridSheet", size, columns, rows}, [&] {
    return Surface([&](float u, float v) { return Vec3((u - 0.5f) * size.x, 0, (v - 0.5f) * size.y); }, columns, rows);
  });
}

}  // namespace dawdle::kit
