#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace dawdle {

/// What a mesh's vertices gain at weight 100. `normals` and `colors` may be empty.
struct BlendShape {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec4> colors;  ///< Differences of sRGB and alpha.
  std::vector<float> occlusion;
};

/// Triangles. A triangle a, b, c faces along cross(b - a, c - a), so it is clockwise seen from outside.
/// Call `Changed` after editing a mesh that is in use.
struct Mesh {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;         ///< Origin bottom left. May be empty.
  std::vector<Color> colors;     ///< Multiply the material's colour. May be empty.
  std::vector<float> occlusion;  ///< 1 in the open, 0 in a closed crevice. May be empty.
  std::vector<uint32_t> indices;
  /// Where in `indices` the second, third... material begins. Empty for one material.
  std::vector<uint32_t> submeshStarts;
  std::vector<BlendShape> blendShapes;
  /// Unique to one state of the data, so that whatever was derived from it knows when it is stale.
  uint64_t version = NextVersion();

  void Changed() { version = NextVersion(); }
  /// Smooth normals from the triangles that share each vertex. Calls `Changed`.
  void RecalculateNormals();
  Bounds bounds() const;
  int triangleCount() const { return static_cast<int>(indices.size() / 3); }

  static uint64_t NextVersion();
};

/// Shared, and so never edited: copy it into a `std::shared_ptr<Mesh>` of your own first.
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace dawdle
