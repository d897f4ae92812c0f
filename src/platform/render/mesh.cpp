/*
 * Computes what is derived from a mesh's raw data: version stamps, smooth normals and bounds.
 */
#include "platform/render/mesh.h"

#include <atomic>

namespace dawdle {

uint64_t Mesh::NextVersion() {
  static std::atomic<uint64_t> last;
  return ++last;
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vec3(0));
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // The cross product's length is twice the triangle's area, so larger triangles pull the shared
    // normal further.
    const Vec3 weighted = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += weighted, normals[b] += weighted, normals[c] += weighted;
  }
  for (Vec3& normal : normals) {
    const float squared = glm::dot(normal, normal);
    // Vertices without a triangle, or whose sum cancels out, would otherwise divide by zero.
    normal = squared > 1e-30f ? normal / std::sqrt(squared) : kUp;
  }
  Changed();
}

Bounds Mesh::bounds() const {
  Bounds box;
  for (const Vec3& position : positions) box.Include(position);
  return box;
}

}  // namespace dawdle
