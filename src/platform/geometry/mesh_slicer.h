// Cuts closed meshes by a plane. They may be concave, hollow or in several
// parts. Normals, UVs, colours, occlusion and materials are kept; blend shapes are not.
#pragma once

#include <optional>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/object.h"

namespace dawdle {

/// The two capped halves of a mesh, in its own space. A cap is white, and a texture covers its bounds.
struct SlicedHull {
  MeshPtr upper;  ///< On the side to which the normal points.
  MeshPtr lower;
};

/// The plane is in the mesh's space, and the caps join the submesh `capMaterial`. Nothing if the plane misses.
std::optional<SlicedHull> SliceMesh(const Mesh& mesh, Vec3 point, Vec3 normal, int capMaterial = 0);

/// Whether `Slice` would give anything.
bool PlaneCrosses(Ref<Object> solid, Vec3 point, Vec3 normal);
/// Cuts what the object's `MeshRenderer` shows by a plane in the world. The object is left as it is.
std::optional<SlicedHull> Slice(Ref<Object> solid, Vec3 point, Vec3 normal, const Material& crossSection);

/// A new top-level object that shows one half, placed where `solid` is. Give what was given to `Slice`.
Ref<Object> CreateUpperHull(const SlicedHull& hull, Ref<Object> solid, const Material& crossSection);
Ref<Object> CreateLowerHull(const SlicedHull& hull, Ref<Object> solid, const Material& crossSection);

}  // namespace dawdle
