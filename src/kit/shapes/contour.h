// Turns a distance field into triangles.
#pragma once

#include "kit/shapes/field.h"
#include "kit/shapes/sculpt.h"

namespace dawdle::kit::detail {

/// The unit direction in which `distance` grows, measured across `step`.
Vec3 Gradient(const Field::Function& distance, Vec3 point, float step);

/// The closed surface of what is negative within `bounds`, with positions and normals.
Mesh Contour(const Field::Function& distance, const Bounds& bounds, const SculptOptions& options);

}  // namespace dawdle::kit::detail
