/*
 * Makes each new mesh by altering a copy, so the original, which others may share, stays as it
 * was. Both forms of `WithBlendShape` end in `AddBlendShape`, which stores differences vertex by
 * vertex and so relies on an unchanged vertex order. `Striped` and `Subdivided` add vertices
 * instead, and whatever is stored per vertex has to keep up.
 */
#include "kit/shapes/reshape.h"

#include <stdexcept>

#include "kit/shapes/assembly.h"
#include "kit/shapes/mesh_tools.h"

namespace dawdle::kit {
namespace {

Vec4 Channels(Color color) { return {color.r, color.g, color.b, color.a}; }

MeshPtr AddBlendShape(Mesh mesh, Mesh target) {
  const size_t count = mesh.positions.size();
  // Only the number is checked; that vertex i means the same place in both is up to the caller.
  if (target.positions.size() != count) throw std::invalid_argument("A blend shape needs the vertices of its mesh");
  BlendShape& shape = mesh.blendShapes.emplace_back();
  for (size_t i = 0; i < count; ++i) shape.positions.push_back(target.positions[i] - mesh.positions[i]);
  if (!mesh.normals.empty() && !target.normals.empty()) {
    for (size_t i = 0; i < count; ++i) shape.normals.push_back(target.normals[i] - mesh.normals[i]);
  }
  if (mesh.colors != target.colors) {
    // A mesh without colours gets default ones, so that a plain and a coloured mesh can be
    // subtracted. The padded list stays in the result.
    mesh.colors.resize(count), target.colors.resize(count);
    for (size_t i = 0; i < count; ++i) shape.colors.push_back(Channels(target.colors[i]) - Channels(mesh.colors[i]));
  }
  if (mesh.occlusion != target.occlusion) {
    // Missing occlusion counts as 1: a target of 0.4 is then stored as -0.6.
    mesh.occlusion.resize(count, 1), target.occlusion.resize(count, 1);
    for (size_t i = 0; i < count; ++i) shape.occlusion.push_back(target.occlusion[i] - mesh.occlusion[i]);
  }
  return Share(std::move(mesh));
}

}  // namespace

MeshPtr Deformed(const MeshPtr& original, const Deformation& deform) {
  Mesh mesh = *original;
  const float step = detail::Longest(mesh.bounds().size()) * 0.002f;
  // Carrying two tangents along keeps smooth what was smooth, even across seams.
  for (size_t i = 0; i < mesh.normals.size(); ++i) {
    // Reads positions not yet deformed, so this loop must come before the one that moves them.
    // `deform` is also asked about points just off the mesh, and must give the same answer for a
    // point each time.
    const Vec3 at = mesh.positions[i], normal = mesh.normals[i];
    // The helper axis must not be nearly parallel to the normal, or the cross product would shrink
    // towards zero.
    const Vec3 u = glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.9f ? kUp : kRight)) * step;
    const Vec3 v = glm::cross(normal, u);
    // With a `deform` that changes nothing this is the cross product of 2u and 2v, which points
    // along the old normal.
    mesh.normals[i] = detail::Direction(glm::cross(deform(at + u) - deform(at - u), deform(at + v) - deform(at - v)));
  }
  for (Vec3& position : mesh.positions) position = deform(position);
  return Share(std::move(mesh));
}

MeshPtr WithBlendShape(const MeshPtr& mesh, const Deformation& deform) {
  return AddBlendShape(*mesh, *Deformed(mesh, deform));
}

MeshPtr WithBlendShape(const MeshPtr& mesh, const MeshPtr& target) {
  return Cached({"kit::WithBlendShape", mesh, target}, [&] { return AddBlendShape(*mesh, *target); });
}

MeshPtr Recolored(const MeshPtr& original, const std::function<Color(Vec3, Vec3)>& color) {
  Mesh mesh = *original;
  // The callback is handed a normal for every vertex.
  if (mesh.normals.empty()) mesh.RecalculateNormals();
  mesh.colors.clear();
  for (size_t i = 0; i < mesh.positions.size(); ++i) mesh.colors.push_back(color(mesh.positions[i], mesh.normals[i]));
  return Share(std::move(mesh));
}

MeshPtr Painted(const MeshPtr& original, const Field& stencil, Color color, float softness) {
  return Cached({"kit::Painted", original, stencil.key(), color, softness}, [&] {
    Mesh mesh = *original;
    detail::PaintRegion(mesh, std::cref(stencil), color, softness);
    return Share(std::move(mesh));
  });
}

MeshPtr Striped(const MeshPtr& original, Vec3 from, Vec3 to, const std::vector<Color>& colors) {
  return Cached({"kit::Striped", original, from, to, colors}, [&] {
    Mesh mesh = *original;
    constexpr float kHalfEdge = 0.003f;  // Of a band's width.
    const int count = colors.size();
    std::vector<float> bands, levels;
    for (const Vec3& p : mesh.positions)
      bands.push_back(count * glm::dot(p - from, to - from) / glm::dot(to - from, to - from));
    // Two cuts beside each border, at 0.997 and 1.003 for the first, confine the blend between
    // colours to a sliver. A single cut would leave its vertices with one colour, which would
    // bleed into the next band.
    for (int i = 1; i < count; ++i) levels.insert(levels.end(), {i - kHalfEdge, i + kHalfEdge});
    detail::CutAlong(mesh, bands, levels);
    mesh.colors.clear();
    // The fraction is dropped: with three colours 1.5 picks the second, and anything beyond either
    // end takes the nearest.
    for (const float band : bands) mesh.colors.push_back(colors.at(Clamp(band, 0, count - 1)));
    return Share(std::move(mesh));
  });
}

MeshPtr Remapped(const MeshPtr& original, const std::function<Vec2(Vec3)>& uv) {
  Mesh mesh = *original;
  mesh.uvs.clear();
  // Vertices at one place get the same coordinates, even where a seam had kept them apart.
  for (const Vec3& position : mesh.positions) mesh.uvs.push_back(uv(position));
  return Share(std::move(mesh));
}

MeshPtr Subdivided(const MeshPtr& original, float longestEdge) {
  return Cached({"kit::Subdivided", original, longestEdge}, [&] {
    constexpr int kMostTriangles = 200'000;
    Mesh mesh = *original;
    // The longest edges go first, which keeps thin triangles from multiplying.
    for (float limit = Length(mesh.bounds().size()); limit > longestEdge;) {
      // A diagonal of 10 and a `longestEdge` of 4 give limits of 7, 4.9 and 4.
      limit = std::max(limit * 0.7f, longestEdge);
      auto excess = [&](uint32_t a, uint32_t b) { return Distance(mesh.positions[a], mesh.positions[b]) - limit; };
      for (size_t before = 0; before < mesh.positions.size();) {
        before = detail::SplitNeediest(mesh, kMostTriangles - mesh.triangleCount(), excess);
      }
      // Reaching the cap ends the work early, and longer edges may then remain.
      if (mesh.triangleCount() >= kMostTriangles - 2) break;
    }
    return Share(std::move(mesh));
  });
}

MeshPtr TwoSided(const MeshPtr& original) {
  return Cached({"kit::TwoSided", original}, [&] {
    Mesh back = *original;
    // Swapping two corners reverses the winding, so the triangle faces the other way.
    for (size_t i = 0; i < back.indices.size(); i += 3) std::swap(back.indices[i], back.indices[i + 1]);
    for (Vec3& normal : back.normals) normal = -normal;
    for (BlendShape& shape : back.blendShapes) {
      // Negated like the normals they are added to; the position gains stay, so both sides move
      // together.
      for (Vec3& gain : shape.normals) gain = -gain;
    }
    return Assembly().Add(original).Add(Share(std::move(back))).Build();
  });
}

}  // namespace dawdle::kit
