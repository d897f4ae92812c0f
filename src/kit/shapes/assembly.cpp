/*
 * Gathers placed and tinted meshes as entries and merges them into one mesh when asked. The adders
 * only store a mesh with its final matrix, colour and material. `Build` makes a cache key of the
 * entries and, on a miss, appends the vertices entry by entry while sorting triangles into one
 * index list per material, then joins those lists into submeshes. Optional vertex lists stay empty
 * until a piece fills them, and are padded to the vertex count at the end.
 */
#include "kit/shapes/assembly.h"

#include <glm/gtc/matrix_transform.hpp>

#include "kit/shapes/cache.h"
#include "kit/shapes/mesh_tools.h"

namespace dawdle::kit {
namespace {

/// Appends `change(entry)` for each of `from`, after padding `to` with `blank` up to `first`.
template <class T, class Change>
void Append(std::vector<T>& to, size_t first, T blank, const std::vector<T>& from, Change change) {
  if (from.empty()) return;
  // Earlier pieces may have skipped this list. If 10 vertices came before and only this piece has
  // entries, 10 blanks go in first, so that entry 10 still belongs to vertex 10.
  to.resize(first, blank);
  for (const T& entry : from) to.push_back(change(entry));
}

/// Brings a list that is in use up to full length.
template <class T>
void Pad(std::vector<T>& list, size_t count, T blank) {
  if (!list.empty()) list.resize(count, blank);
}

void AppendVertices(Mesh& whole, const Mesh& piece, const Mat4& matrix, Color tint) {
  const size_t first = whole.positions.size();
  // The inverse transpose keeps normals perpendicular under uneven scale: with factors (2, 1, 1) a
  // normal along (1, 1, 0) turns to (0.5, 1, 0). It needs a matrix that can be inverted.
  const glm::mat3 linear(matrix), forNormals = glm::transpose(glm::inverse(linear));
  const std::identity same;
  Append(whole.positions, first, {}, piece.positions, [&](Vec3 p) { return Vec3(matrix * Vec4(p, 1)); });
  Append(whole.normals, first, kUp, piece.normals, [&](Vec3 n) { return detail::Direction(forNormals * n); });
  Append(whole.uvs, first, {}, piece.uvs, same);
  Append(whole.occlusion, first, 1.f, piece.occlusion, same);
  Append(whole.colors, first, kWhite, piece.colors, [&](Color color) { return color * tint; });
  if (piece.colors.empty() && tint != kWhite) {
    whole.colors.resize(first);
    whole.colors.resize(whole.positions.size(), tint);
  }

  whole.blendShapes.resize(std::max(whole.blendShapes.size(), piece.blendShapes.size()));
  for (size_t i = 0; i < piece.blendShapes.size(); ++i) {
    const BlendShape& from = piece.blendShapes[i];
    BlendShape& to = whole.blendShapes[i];
    size_t vertex = 0;
    Append(to.positions, first, {}, from.positions, [&](Vec3 gain) { return linear * gain; });
    // Normals are made unit length again, so a gain can't be transformed alone. The full target
    // normal is, and the base normal already written to `whole` is taken off. `vertex` relies on
    // `Append` visiting entries in order.
    Append(to.normals, first, {}, from.normals, [&](Vec3 gain) {
      const Vec3 target = detail::Direction(forNormals * (piece.normals[vertex] + gain));
      return target - whole.normals[first + vertex++];
    });
    Append(to.colors, first, {}, from.colors, [&](Vec4 gain) { return gain * Vec4(tint.r, tint.g, tint.b, tint.a); });
    Append(to.occlusion, first, 0.f, from.occlusion, same);
  }
}

void PadLists(Mesh& mesh) {
  const size_t count = mesh.positions.size();
  Pad(mesh.normals, count, kUp), Pad(mesh.uvs, count, {}), Pad(mesh.colors, count, kWhite);
  Pad(mesh.occlusion, count, 1.f);
  for (BlendShape& shape : mesh.blendShapes) {
    shape.positions.resize(count);
    Pad(shape.normals, count, {}), Pad(shape.colors, count, {}), Pad(shape.occlusion, count, 0.f);
  }
}

}  // namespace

Mat4 Piece::matrix() const {
  return glm::scale(glm::translate(Mat4(1), at) * glm::mat4_cast(Euler(turn)), Vec3(scale.x, scale.y, scale.z));
}

Assembly& Assembly::Add(MeshPtr mesh, const Piece& piece) {
  _entries.push_back({std::move(mesh), piece.matrix(), piece.color, piece.material});
  return *this;
}

Assembly& Assembly::AddPair(MeshPtr mesh, const Piece& piece) {
  Add(mesh, piece).Add(mesh, piece);
  // The mirror is applied after the piece's own placement, so it reflects across the plane x = 0:
  // a piece at x = 2 gets its twin at -2.
  _entries.back().matrix = glm::scale(Mat4(1), Vec3(-1, 1, 1)) * piece.matrix();
  return *this;
}

Assembly& Assembly::AddAround(int count, MeshPtr mesh, const Piece& piece, Vec3 axis) {
  for (int i = 0; i < count; ++i) {
    Add(mesh, piece);
    _entries.back().matrix = glm::mat4_cast(AngleAxis(360.f * i / count, axis)) * piece.matrix();
  }
  return *this;
}

MeshPtr Assembly::Build() const {
  MeshKey key("kit::Assembly");
  for (const Entry& entry : _entries) {
    key.Add(entry.mesh), key.Add(entry.matrix), key.Add(entry.color), key.Add(entry.material);
  }
  return Cached(key, [&] {
    Mesh whole;
    std::vector<std::vector<uint32_t>> byMaterial;
    for (const auto& [mesh, matrix, color, material] : _entries) {
      const uint32_t first = whole.positions.size();
      AppendVertices(whole, *mesh, matrix, color);
      // `submeshStarts` leaves out the first submesh, hence the 1. A mesh with one start, placed
      // at material 2, fills lists 2 and 3 and needs four in all.
      byMaterial.resize(std::max(byMaterial.size(), material + mesh->submeshStarts.size() + 1));
      // Mirroring reverses the winding of triangles, so their last two corners are swapped to keep
      // them facing outwards.
      const bool mirrored = glm::determinant(matrix) < 0;
      for (size_t i = 0, submesh = 0; i < mesh->indices.size(); i += 3) {
        while (submesh < mesh->submeshStarts.size() && mesh->submeshStarts[submesh] <= i) ++submesh;
        for (const int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) {
          byMaterial[material + submesh].push_back(first + mesh->indices[i + corner]);
        }
      }
    }
    for (const std::vector<uint32_t>& indices : byMaterial) {
      // The first submesh starts at 0 without being listed. Unused materials still get an empty
      // range, which keeps submesh numbers equal to material numbers.
      if (&indices != &byMaterial[0]) whole.submeshStarts.push_back(whole.indices.size());
      whole.indices.insert(whole.indices.end(), indices.begin(), indices.end());
    }
    PadLists(whole);
    return Share(std::move(whole));
  });
}

MeshPtr Assembly::Baked(const OcclusionOptions& options) const { return Occluded(Build(), options); }

MeshPtr Placed(MeshPtr mesh, const Piece& piece) { return Assembly().Add(std::move(mesh), piece).Build(); }

}  // namespace dawdle::kit
