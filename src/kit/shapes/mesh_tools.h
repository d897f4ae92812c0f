// What the shape builders share among themselves.
#pragma once

#include <functional>
#include <vector>

#include "kit/shapes/outline.h"
#include "platform/render/mesh.h"

namespace dawdle::kit::detail {

/// `count` scaled by `detail`, and no fewer than `least`.
inline int Segments(float count, float detail, int least) {
  return std::max(least, static_cast<int>(std::lround(count * detail)));
}
inline float Longest(Vec3 size) { return std::max({size.x, size.y, size.z}); }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
/// Unlike `Normalized`, it copes with the tiny products of a fine mesh's edges.
inline Vec3 Direction(Vec3 v) { return glm::dot(v, v) > 1e-30f ? glm::normalize(v) : kUp; }

inline void AddVertex(Mesh& mesh, Vec3 position, Vec3 normal, Vec2 uv) {
  mesh.positions.push_back(position), mesh.normals.push_back(normal), mesh.uvs.push_back(uv);
}
/// Joins the last (columns + 1) x (rows + 1) vertices, which run rightwards and then upwards as seen from outside.
/// Leaves out the triangles that have collapsed, as at a pole.
void JoinGrid(Mesh& mesh, int columns, int rows);

/// Without points that repeat the one before.
template <class Point>
std::vector<Point> Distinct(const std::vector<Point>& points, bool closed) {
  std::vector<Point> kept;
  for (const Point& point : points) {
    if (kept.empty() || glm::distance(kept.back(), point) > 1e-5f) kept.push_back(point);
  }
  if (closed && kept.size() > 1 && glm::distance(kept.front(), kept.back()) <= 1e-5f) kept.pop_back();
  return kept;
}

/// A centripetal Catmull-Rom curve, which neither loops nor overshoots between uneven points.
std::vector<Vec4> SplineThrough(const std::vector<Vec4>& points, bool closed, int steps);

/// A point of an outline with its normal, which lies to the right of the way the outline runs.
struct RimPoint {
  Vec2 point;
  Vec2 normal;
  Vec2 mitre;   ///< The step that moves both neighbouring sides out by one.
  float along;  ///< 0 to 1.
};
/// A sharp corner comes twice, once with each side's normal; a closed outline ends with its first point again.
std::vector<RimPoint> Rim(const Outline& points, bool closed);

/// Every edge of a mesh, once.
struct Edges {
  explicit Edges(const Mesh& mesh);
  std::vector<std::pair<uint32_t, uint32_t>> ends;
  std::vector<uint32_t> afterCorner;  ///< For each entry of `indices`, the edge that leaves it.
};

inline constexpr float kUncut = -1;
/// Puts a vertex at the share `cuts[i]` of each edge that is not `kUncut`, and divides the triangles on both sides.
/// The new vertices come last, in the order of their edges.
void SplitEdges(Mesh& mesh, const Edges& edges, const std::vector<float>& cuts);

/// Halves the edges with the highest positive `need`, adding about `triangles` at most. `need` runs on several threads.
/// Returns the index of the first new vertex.
size_t SplitNeediest(Mesh& mesh, int triangles, const std::function<float(uint32_t a, uint32_t b)>& need);

/// Cuts the mesh along the lines where `values`, one for each vertex, reach each of the rising `levels`.
void CutAlong(Mesh& mesh, std::vector<float>& values, const std::vector<float>& levels);

/// Mixes `color` into the vertices where `distance` is negative, after cutting the mesh along that region's edge.
void PaintRegion(Mesh& mesh, const std::function<float(Vec3)>& distance, Color color, float softness);

/// Runs `visit` for 0..count-1 on several threads.
void ForEach(size_t count, const std::function<void(size_t)>& visit);

}  // namespace dawdle::kit::detail
