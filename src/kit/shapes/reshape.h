// New meshes from old. Those that take a function are not cached: wrap them in `Cached`.
#pragma once

#include <functional>

#include "kit/shapes/field.h"

namespace dawdle::kit {

using Deformation = std::function<Vec3(Vec3 position)>;

/// Moves every vertex; the normals follow. Flat faces have no inner vertices until they are `Subdivided`.
MeshPtr Deformed(const MeshPtr& mesh, const Deformation& deform);
/// Adds a blend shape, numbered from 0, that reaches the deformed mesh at weight 100.
MeshPtr WithBlendShape(const MeshPtr& mesh, const Deformation& deform);
/// Adds a blend shape that reaches `target`, colours and occlusion included. The two must have the same vertices, as
/// when one was `Deformed` or `Recolored` from the other. Cached.
MeshPtr WithBlendShape(const MeshPtr& mesh, const MeshPtr& target);

/// Sets every vertex's colour: for gradients.
MeshPtr Recolored(const MeshPtr& mesh, const std::function<Color(Vec3 position, Vec3 normal)>& color);
/// Colours what is inside `stencil`, cutting triangles so that the edge is crisp, or fades over `softness`. The
/// colour's alpha is its strength. Cached.
MeshPtr Painted(const MeshPtr& mesh, const Field& stencil, Color color, float softness = 0);
/// Crisp bands of equal width, the first beginning at `from` and the last ending at `to`. Cached.
MeshPtr Striped(const MeshPtr& mesh, Vec3 from, Vec3 to, const std::vector<Color>& colors);
/// Sets every vertex's texture coordinates.
MeshPtr Remapped(const MeshPtr& mesh, const std::function<Vec2(Vec3 position)>& uv);

/// Splits edges until none is longer than `longestEdge`. Cached.
MeshPtr Subdivided(const MeshPtr& mesh, float longestEdge);
/// Adds the back of every triangle, for a leaf or a sheet. Cached.
MeshPtr TwoSided(const MeshPtr& mesh);

}  // namespace dawdle::kit
