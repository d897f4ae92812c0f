#pragma once

#include <optional>
#include <vector>

#include "platform/render/mesh.h"

namespace dawdle::kit {

/// One factor, or one for each axis. A negative one mirrors.
struct Stretch : Vec3 {
  Stretch(float all = 1) : Vec3(all) {}
  Stretch(float x, float y, float z) : Vec3(x, y, z) {}
  Stretch(Vec3 factors) : Vec3(factors) {}
};

/// Where a piece goes (scaled, turned, then moved) and how it is coloured.
struct Piece {
  Vec3 at;
  Vec3 turn;  ///< Euler degrees.
  Stretch scale;
  Color color;       ///< Multiplies the piece's own vertex colours. Give the whole a white material.
  int material = 0;  ///< Which of the renderer's materials draws it.

  Mat4 matrix() const;
};

struct OcclusionOptions {
  float strength = 1;
  std::optional<float> floor;   ///< The height of the ground that it stands on.
  float extraTriangles = 0.5f;  ///< How much the mesh may grow (600 at least, unless 0) to hold the shading.
};

/// Merges placed and coloured pieces into one mesh, which draws faster than many and lets them shade each other.
///
///   kit::Assembly()
///       .Add(kit::Cylinder(1, 0.3f), {.color = kit::kSky})
///       .AddAround(6, kit::Sphere(0.08f, 0.4f), {.at = {0.8f, 0.15f, 0}, .color = kit::kCream})
///       .Baked();
class Assembly {
 public:
  /// The piece's blend shapes are kept, each merged with those of the same number.
  Assembly& Add(MeshPtr mesh, const Piece& piece = {});
  /// The piece and its mirror image in x.
  Assembly& AddPair(MeshPtr mesh, const Piece& piece = {});
  /// `count` copies, evenly turned about `axis` through the origin.
  Assembly& AddAround(int count, MeshPtr mesh, const Piece& piece = {}, Vec3 axis = kUp);

  /// Cached, if the pieces were.
  MeshPtr Build() const;
  /// `Build` with occlusion baked in, which takes about 25 ms of one core for 5,000 triangles.
  MeshPtr Baked(const OcclusionOptions& options = {}) const;

 private:
  struct Entry {
    MeshPtr mesh;
    Mat4 matrix;
    Color color;
    int material;
  };
  std::vector<Entry> _entries;
};

/// One piece on its own: a mesh with another pivot, axis or colour. Cached.
MeshPtr Placed(MeshPtr mesh, const Piece& piece);
/// Darkens the creases and hollows of any mesh. Cached.
MeshPtr Occluded(const MeshPtr& mesh, const OcclusionOptions& options = {});

}  // namespace dawdle::kit
