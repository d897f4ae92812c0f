// The table's measures. It lies in x and z about the origin, with the player at -z.
#pragma once

#include "platform/core/math.h"

namespace dawdle::air_hockey {

inline constexpr float kHalfWidth = 3.5f, kHalfLength = 6.4f;  ///< To the inside of the rails.
inline constexpr float kCornerRadius = 1;
inline constexpr float kGoalHalfWidth = 1.3f, kGoalDepth = 0.75f;
inline constexpr float kSurfaceY = -0.1f;
inline constexpr float kDiskRadius = 0.36f, kPaddleRadius = 0.58f;

inline constexpr Vec3 kPlayerHome{0, 0.168f, -4.212067f};
inline constexpr Vec3 kComputerHome{0, 0.05f, 5};

/// Where a paddle's centre may go.
struct Boundaries {
  float xMin = 0, xMax = 0, zMin = 0, zMax = 0;

  Bounds box() const { return {{xMin, -kInfinity, zMin}, {xMax, kInfinity, zMax}}; }
  Vec3 Clamp(Vec3 point) const { return glm::clamp(point, box().min, box().max); }
};
using AIBoundarie = Boundaries;

}  // namespace dawdle::air_hockey
