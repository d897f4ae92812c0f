#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace dawdle::geometry {

/// A closed loop, in either direction, whose first point is not repeated.
using Polygon = std::vector<Vec2>;

/// Positive if anticlockwise.
float Area(const Polygon& loop);
/// Anticlockwise triangles that fill `loop`, as indices into its points followed by those of each hole.
std::vector<uint32_t> Triangulate(const Polygon& loop, const std::vector<Polygon>& holes = {});

}  // namespace dawdle::geometry
