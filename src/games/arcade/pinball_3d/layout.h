// Where things are on the table, as the player sees it: x to the right and y up the table. The table's object is
// turned half round, so that its far end lies toward the world's -z.
#pragma once

#include <array>

#include "shell/shell.h"

namespace dawdle::pinball_3d {

inline constexpr float kBallRadius = 0.2f, kRailRadius = 0.07f;
inline constexpr float kHalfWidth = 3.2f, kBottom = -5.7f;
inline constexpr float kArchY = 2.5f;  ///< The centre of the half circle that ends the table.
inline constexpr float kDividerX = 2.6f, kLaneX = 2.93f, kPlungerY = -3.9f;
/// The playfield lies to the left of the launch lane.
inline constexpr float kMiddle = -0.33f, kFieldHalfWidth = 2.87f;

/// A place given from the playfield's middle; `side` -1 mirrors it.
constexpr Vec2 OnField(float x, float y, float side = 1) { return {kMiddle + side * x, y}; }
constexpr Vec3 Lifted(Vec2 place, float height = 0) { return {place.x, height, place.y}; }

inline constexpr float kFlipperLength = 1.1f, kFlipperDroop = 28;
constexpr Vec2 FlipperPivot(float side) { return OnField(1.38f, -3.9f, side); }

inline constexpr float kBumperRadius = 0.45f;
inline constexpr std::array kBumpers{OnField(-1.1f, 2.75f), OnField(1.1f, 2.75f), OnField(0, 1.75f)};
inline constexpr std::array kTargets{OnField(-0.85f, 0.25f), OnField(0, 0.4f), OnField(0.85f, 0.25f)};
inline constexpr std::array kRollovers{OnField(-0.8f, 4.2f), OnField(0, 4.2f), OnField(0.8f, 4.2f)};
inline constexpr Vec2 kRebound{-2.45f, kArchY + 2.06f};  ///< A post in the arch that turns a launched ball back.
inline constexpr Vec2 kGateFrom{kDividerX, kArchY}, kGateTo{3.09f, kArchY + 0.85f};

/// Its face runs from the first corner to the last.
inline kit::Outline Slingshot(float side) {
  return {OnField(2.15f, -1.35f, side), OnField(2.15f, -2.4f, side), OnField(1.5f, -2.88f, side)};
}
/// A wedge on the side wall that sends a ball back toward the middle.
inline kit::Outline Deflector(float side) {
  return {OnField(kFieldHalfWidth + 0.07f, 1.3f, side), OnField(2.4f, 0.2f, side),
          OnField(kFieldHalfWidth + 0.07f, -0.3f, side)};
}
/// Leads a ball from the side wall onto the flipper.
inline kit::Outline Inlane(float side) {
  return {OnField(kFieldHalfWidth + 0.07f, -2.2f, side), OnField(2.82f, -2.7f, side), OnField(2.55f, -3.05f, side),
          OnField(1.42f, -3.795f, side)};
}

/// The wall around everything, `margin` further out.
inline kit::Outline Perimeter(float margin, int steps) {
  const float x = kHalfWidth + margin;
  kit::Outline wall = kit::outline::Moved(kit::outline::Arc(x, 0, 180, steps), {0, kArchY});
  wall.insert(wall.begin(), {x, kBottom - margin});
  wall.push_back({-x, kBottom - margin});
  return wall;
}

}  // namespace dawdle::pinball_3d
