/*
 * Cuts a triangle mesh in two by a plane and closes both halves with caps. `SliceMesh` sends whole
 * triangles to one `Half` or the other, splits the crossed ones, and collects an `Edge` for each
 * split. `Loops` joins the edges into outlines, `Faces` gives the holes to their outlines, and the
 * triangulated faces become a cap on each half. `Slice` and `PlaneCrosses` first bring a world
 * plane into the mesh's space. `Slice` and `CreateHull` both build their material list with
 * `HullMaterials`, so the submesh numbers agree as long as the object's materials don't change in
 * between.
 */
#include "platform/geometry/mesh_slicer.h"

#include "platform/geometry/triangulate.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace dawdle {
namespace {

using geometry::Polygon;

/// Lengths below this share of the mesh's size are rounding errors.
constexpr float kTolerance = 1e-5f;

// A flat coordinate system on the plane: `Flatten` drops the height of a point above it, and
// `Raise` brings a flat point back into space.
struct Plane {
  Vec3 point, normal;
  Vec3 u, v;  ///< Along it, with cross(u, v) = normal.

  Plane(Vec3 point, Vec3 direction) : point(point), normal(Normalized(direction)) {
    // A normal close to the vertical would give a cross product with `kUp` near zero, so
    // `kForward` takes its place there.
    u = Normalized(glm::cross(std::abs(normal.y) < 0.9f ? kUp : kForward, normal));
    v = glm::cross(normal, u);
  }
  Vec2 Flatten(Vec3 p) const { return {glm::dot(p - point, u), glm::dot(p - point, v)}; }
  Vec3 Raise(Vec2 p) const { return point + u * p.x + v * p.y; }
};

/// Of each vertex above the plane. Empty unless some lie on either side.
std::vector<float> Heights(const Mesh& mesh, const Plane& plane, float tolerance) {
  std::vector<float> heights;
  heights.reserve(mesh.positions.size());
  bool above = false, below = false;
  for (const Vec3 position : mesh.positions) {
    const float height = glm::dot(position - plane.point, plane.normal);
    // Near misses become exactly 0, so a vertex that rounding put just off the plane counts as on
    // it and leaves no sliver.
    heights.push_back(std::abs(height) > tolerance ? height : 0);
    above |= height > tolerance;
    below |= height < -tolerance;
  }
  // A mesh that only touches the plane has nothing on one side, so it counts as missed.
  return above && below ? heights : std::vector<float>();
}

// Grows with the diagonal of the bounds: a mesh 2 units across gets 0.00002.
float ToleranceFor(const Mesh& mesh) { return Length(mesh.bounds().size()) * kTolerance; }

/// One half, as it is put together.
class Half {
 public:
  // Only a reference to `source` is kept, so it must outlive this object. There is one triangle
  // list per material.
  Half(const Mesh& source, int materials)
      : _source(source), _copies(source.positions.size(), kNone), _triangles(materials) {}

  // Copies a source vertex on its first use and returns the same new number from then on, so
  // triangles that shared a vertex still share it.
  uint32_t Copy(uint32_t vertex) {
    if (_copies[vertex] == kNone) _copies[vertex] = Between(vertex, vertex, 0);
    return _copies[vertex];
  }

  // Adds a vertex blended from `a` at t = 0 towards `b` at t = 1 and returns its number.
  // Attributes that the source lacks stay empty here too, and the others grow together, so one
  // number fits all the lists.
  uint32_t Between(uint32_t a, uint32_t b, float t) {
    auto blend = [&](const auto& from, auto& to) {
      if (!from.empty()) to.push_back(Lerp(from[a], from[b], t));
    };
    blend(_source.positions, _mesh.positions);
    blend(_source.normals, _mesh.normals);
    blend(_source.uvs, _mesh.uvs);
    blend(_source.colors, _mesh.colors);
    blend(_source.occlusion, _mesh.occlusion);
    return _mesh.positions.size() - 1;
  }

  // Drops a triangle with two corners in the same place. Those arise when the plane runs through a
  // vertex, as the crossing then falls on that vertex.
  void Triangle(int material, uint32_t a, uint32_t b, uint32_t c) {
    const std::vector<Vec3>& p = _mesh.positions;
    if (p[a] == p[b] || p[b] == p[c] || p[c] == p[a]) return;
    _triangles[material].insert(_triangles[material].end(), {a, b, c});
  }

  /// `side` is 1 for a cap that faces along the plane's normal, -1 for the opposite.
  void Cap(int material, const Plane& plane, float side, const Polygon& points, const std::vector<uint32_t>& corners) {
    // The bounds of the outline map to UVs from 0 to 1. The cap gets vertices of its own, so its
    // flat normal does not mix with those of the surface around it.
    Rect area{points.front(), points.front()};
    for (const Vec2 point : points) area = {glm::min(area.min, point), glm::max(area.max, point)};
    const uint32_t first = _mesh.positions.size();
    // A source without UVs has added none so far. Its earlier vertices are filled in here, so that
    // the cap's UVs line up with its positions.
    _mesh.uvs.resize(first);
    for (const Vec2 point : points) {
      _mesh.positions.push_back(plane.Raise(point));
      _mesh.uvs.push_back((point - area.min) / area.size());
    }
    if (!_source.normals.empty()) _mesh.normals.resize(_mesh.positions.size(), plane.normal * side);
    if (!_source.colors.empty()) _mesh.colors.resize(_mesh.positions.size(), kWhite);
    if (!_source.occlusion.empty()) _mesh.occlusion.resize(_mesh.positions.size(), 1);
    // The corners come anticlockwise as seen from the normal's side. With `side` -1 the last two
    // swap places, so 0, 1, 2 becomes 0, 2, 1 and the triangle faces the other way.
    const int second = side > 0 ? 1 : 2;
    for (size_t i = 0; i < corners.size(); i += 3) {
      Triangle(material, first + corners[i], first + corners[i + second], first + corners[i + 3 - second]);
    }
  }

  // Lays the triangle lists end to end. An empty list still gets its start, so submesh numbers go
  // on matching the material list. The mesh is moved out, so this can be called only once.
  MeshPtr Finish() {
    for (size_t material = 0; material < _triangles.size(); ++material) {
      if (material > 0) _mesh.submeshStarts.push_back(_mesh.indices.size());
      _mesh.indices.insert(_mesh.indices.end(), _triangles[material].begin(), _triangles[material].end());
    }
    return std::make_shared<const Mesh>(std::move(_mesh));
  }

 private:
  static constexpr uint32_t kNone = ~0u;

  const Mesh& _source;
  Mesh _mesh;
  // The number in this half of each source vertex, or `kNone` while it has not been copied.
  std::vector<uint32_t> _copies;
  std::vector<std::vector<uint32_t>> _triangles;
};

/// Where a triangle crosses the plane. The solid lies to its left.
struct Edge {
  Vec2 from, to;
};

/// Drops the points along straight sides, which would otherwise multiply with every further cut.
Polygon Corners(const Polygon& loop, float tolerance) {
  // The cross product is the distance of `b` from the line through `a` and `c`, times the length
  // from `a` to `c`. Scaling the tolerance by that length avoids a division, which would fail
  // where `a` and `c` coincide.
  auto straight = [&](Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) <= tolerance * Distance(a, c);
  };
  Polygon corners;
  for (const Vec2 point : loop) {
    while (corners.size() >= 2 && straight(corners.end()[-2], corners.back(), point)) corners.pop_back();
    corners.push_back(point);
  }
  while (corners.size() >= 3 && straight(corners.end()[-2], corners.back(), corners[0])) corners.pop_back();
  while (corners.size() >= 3 && straight(corners.back(), corners[0], corners[1])) corners.erase(corners.begin());
  return corners;
}

/// Joins edges by nearness and not by vertex number, since meshes repeat their vertices along seams.
std::vector<Polygon> Loops(std::vector<Edge> edges, float tolerance) {
  // Each loop starts with any edge left over and goes on with the edge that begins nearest to
  // where the last one ended.
  std::vector<Polygon> loops;
  while (!edges.empty()) {
    Polygon loop;
    for (auto next = edges.begin(); next != edges.end();) {
      // Read before the slot is overwritten: the last edge moves into it, which removes this one
      // without shifting the rest.
      const Vec2 end = next->to;
      loop.push_back(next->from);
      *next = edges.back();
      edges.pop_back();
      auto gap = [end](Vec2 point) { return glm::dot(point - end, point - end); };
      next = std::ranges::min_element(edges, {}, [&](const Edge& edge) { return gap(edge.from); });
      // The loop is closed once its own start is at least as near as any edge that is left. It
      // needs three points first, since fewer enclose nothing.
      if (next != edges.end() && loop.size() > 2 && gap(loop.front()) <= gap(next->from)) break;
    }
    loop = Corners(loop, tolerance);
    if (loop.size() >= 3) loops.push_back(std::move(loop));
  }
  return loops;
}

// Counts the sides that a ray from `point` towards larger x crosses; an odd count means inside. A
// side owns only one of its two end heights, so a corner is not counted twice, and a level side is
// skipped before it could divide by zero.
bool Encloses(const Polygon& loop, Vec2 point) {
  bool inside = false;
  for (size_t i = 0, before = loop.size() - 1; i < loop.size(); before = i++) {
    const Vec2 a = loop[before], b = loop[i];
    if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
      inside = !inside;
    }
  }
  return inside;
}

struct Face {
  Polygon outline;
  std::vector<Polygon> holes;
};

/// A clockwise loop is a hole in the smallest outline around it.
std::vector<Face> Faces(std::vector<Polygon> loops) {
  // From largest to smallest signed area, so the holes, which are negative, come after all
  // outlines. With areas 9, 4 and -1, the hole is tried against the 4 first, because the search
  // runs from the back.
  std::ranges::stable_sort(loops, std::greater(), geometry::Area);
  std::vector<Face> faces;
  for (Polygon& loop : loops) {
    if (geometry::Area(loop) > 0) {
      faces.push_back({std::move(loop), {}});
      continue;
    }
    const auto around =
        std::find_if(faces.rbegin(), faces.rend(), [&](const Face& face) { return Encloses(face.outline, loop[0]); });
    // A hole that no outline encloses is left out.
    if (around != faces.rend()) around->holes.push_back(std::move(loop));
  }
  return faces;
}

// A normal goes into local space by the transposed matrix, which holds under uneven scale as well.
// With x scaled by 2, the normal (1, 1, 0) becomes (2, 1, 0); `Plane` then brings it to length 1.
Plane InSpaceOf(const Object& solid, Vec3 point, Vec3 normal) {
  return {solid.ToLocal(point), glm::transpose(glm::mat3(solid.matrix())) * normal};
}

/// One for each submesh, and the cross-section's unless it is among them.
std::vector<Material> HullMaterials(const MeshRenderer& renderer, const Material& crossSection) {
  std::vector<Material> materials{renderer.material};
  materials.insert(materials.end(), renderer.moreMaterials.begin(), renderer.moreMaterials.end());
  // Submeshes without a material of their own get the first one, and materials beyond the last
  // submesh are dropped.
  materials.resize(renderer.mesh->submeshStarts.size() + 1, renderer.material);
  if (std::ranges::find(materials, crossSection) == materials.end()) materials.push_back(crossSection);
  return materials;
}

Ref<Object> CreateHull(const char* name, MeshPtr mesh, const Object& solid, const Material& crossSection) {
  const std::vector<Material> materials = HullMaterials(*solid.Get<MeshRenderer>(), crossSection);
  const Ref<Object> hull = Scene::Active().Create(name, solid.position());
  hull->SetRotation(solid.rotation());
  // The hull has no parent, so the world scale of `solid` serves as its local scale.
  hull->SetLocalScale(solid.worldScale());
  hull->layer = solid.layer;
  const auto renderer = hull->Add<MeshRenderer>(std::move(mesh), materials.front());
  renderer->moreMaterials.assign(materials.begin() + 1, materials.end());
  return hull;
}

}  // namespace

std::optional<SlicedHull> SliceMesh(const Mesh& mesh, Vec3 point, Vec3 normal, int capMaterial) {
  const Plane plane(point, normal);
  const float tolerance = ToleranceFor(mesh);
  const std::vector<float> heights = Heights(mesh, plane, tolerance);
  if (heights.empty()) return {};

  // Makes room for the cap's submesh even if the mesh lacks it: two starts mean three submeshes,
  // and a `capMaterial` of 3 raises the count to 4.
  const int materials = std::max<int>(mesh.submeshStarts.size(), capMaterial) + 1;
  Half upper(mesh, materials), lower(mesh, materials);
  std::vector<Edge> edges;
  size_t material = 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    while (material < mesh.submeshStarts.size() && i >= mesh.submeshStarts[material]) ++material;
    // A vertex on the plane counts as below it, so that every crossed triangle has one corner alone on its side.
    std::array corners{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
    // Looks at `corners` by reference, so after they are rotated it answers for their new order.
    auto above = [&](int corner) { return heights[corners[corner]] > 0; };
    // A triangle below the plane with a side on it is kept whole here, while its neighbour above
    // counts as crossed. That shared side therefore yields one edge and not two.
    if (above(0) == above(1) && above(1) == above(2)) {
      Half& half = above(0) ? upper : lower;
      for (uint32_t& corner : corners) corner = half.Copy(corner);
      half.Triangle(material, corners[0], corners[1], corners[2]);
      continue;
    }
    while (above(1) != above(2)) std::ranges::rotate(corners, corners.begin() + 1);

    // Always from the lower end, so that both triangles of an edge find the very same point.
    struct Crossing {
      // The same point gets a vertex in each half, as the halves number theirs separately.
      uint32_t inTip, inBase;
      Vec2 flat;
    };
    // The rotation has put the lone corner first without changing the winding. It forms the tip,
    // and the other two belong to the base.
    Half &tip = above(0) ? upper : lower, &base = above(0) ? lower : upper;
    auto cross = [&](uint32_t other) {
      const uint32_t low = above(0) ? other : corners[0], high = above(0) ? corners[0] : other;
      // The low height is 0 or less and the high one above 0, so the divisor is never 0. Heights
      // of -1 and 3 give -1 / -4 = 0.25, a quarter of the way up.
      const float t = heights[low] / (heights[low] - heights[high]);
      return Crossing{tip.Between(low, high, t), base.Between(low, high, t),
                      plane.Flatten(Lerp(mesh.positions[low], mesh.positions[high], t))};
    };
    const Crossing first = cross(corners[1]), second = cross(corners[2]);
    const uint32_t b = base.Copy(corners[1]), c = base.Copy(corners[2]);
    tip.Triangle(material, tip.Copy(corners[0]), first.inTip, second.inTip);
    // What is left of the triangle has four corners, and is split from the first crossing to `c`
    // in the original winding.
    base.Triangle(material, first.inBase, b, c);
    base.Triangle(material, first.inBase, c, second.inBase);
    // Edges too short to matter are skipped; `Loops` bridges the gap by nearness.
    if (Distance(first.flat, second.flat) > tolerance) {
      // The direction turns round when the tip is below, which keeps the solid on the left.
      // `Faces` relies on this to tell outlines from holes.
      edges.push_back(above(0) ? Edge{first.flat, second.flat} : Edge{second.flat, first.flat});
    }
  }

  for (const Face& face : Faces(Loops(std::move(edges), tolerance))) {
    Polygon points = face.outline;
    // The outline and then the holes in order, which is how `Triangulate` numbers its corners.
    for (const Polygon& hole : face.holes) points.insert(points.end(), hole.begin(), hole.end());
    const std::vector<uint32_t> corners = geometry::Triangulate(face.outline, face.holes);
    // The upper half lies on the normal's side, so its cap looks the other way.
    upper.Cap(capMaterial, plane, -1, points, corners);
    lower.Cap(capMaterial, plane, 1, points, corners);
  }
  return SlicedHull{upper.Finish(), lower.Finish()};
}

bool PlaneCrosses(Ref<Object> solid, Vec3 point, Vec3 normal) {
  const MeshPtr mesh = solid->Get<MeshRenderer>()->posedMesh();
  return mesh && !Heights(*mesh, InSpaceOf(*solid, point, normal), ToleranceFor(*mesh)).empty();
}

std::optional<SlicedHull> Slice(Ref<Object> solid, Vec3 point, Vec3 normal, const Material& crossSection) {
  const auto renderer = solid->Get<MeshRenderer>();
  if (!renderer->mesh) return {};
  const Plane plane = InSpaceOf(*solid, point, normal);
  const std::vector<Material> materials = HullMaterials(*renderer, crossSection);
  // Always found, since `HullMaterials` adds it when absent. With one submesh and a different
  // cross-section it is 1.
  const int capMaterial = std::ranges::find(materials, crossSection) - materials.begin();
  return SliceMesh(*renderer->posedMesh(), plane.point, plane.normal, capMaterial);
}

// Placement, layer and materials are read from `solid` at this call and not when it was sliced, so
// it must still exist.
Ref<Object> CreateUpperHull(const SlicedHull& hull, Ref<Object> solid, const Material& crossSection) {
  return CreateHull("Upper Hull", hull.upper, *solid, crossSection);
}

Ref<Object> CreateLowerHull(const SlicedHull& hull, Ref<Object> solid, const Material& crossSection) {
  return CreateHull("Lower Hull", hull.lower, *solid, crossSection);
}

}  // namespace dawdle
