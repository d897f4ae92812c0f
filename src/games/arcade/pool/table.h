// The table's measures. It lies in the x-y plane with its head at -x, and +z is down.
#pragma once

#include <array>

#include "shell/shell.h"

namespace dawdle::pool {

inline constexpr int kBallCount = 15;
inline constexpr float kBallRadius = 0.185f;
inline constexpr float kBallZ = -0.24f, kClothZ = kBallZ + kBallRadius, kGuideZ = -3;
/// The cue ball is never put down closer than this to the centre of another.
inline constexpr float kClearance = 0.38f;

inline constexpr Vec2 kTableCenter{0.019f, -0.646f};
inline constexpr Vec2 kNose{5.38f, 2.645f};  ///< From the centre to the cushions.
inline constexpr float kRailWidth = 0.66f;
inline constexpr float kPocketRadius = 0.4f;
/// From the centre.
inline constexpr std::array<Vec2, 6> kPockets{
    {{5.5f, 2.765f}, {5.5f, -2.765f}, {-5.5f, 2.765f}, {-5.5f, -2.765f}, {0, 2.93f}, {0, -2.93f}}};

/// Where the cue ball may be put down; before the break only up to the head string.
inline constexpr Rect kHandArea{{-5.165136f, -3.097622f}, {5.202874f, 1.804678f}};
inline constexpr float kHeadString = -2.735605f;
inline constexpr Vec3 kHeadSpot{-2.9f, -0.69f, kBallZ}, kFootSpot{2.7f, -0.69f, kBallZ};

inline constexpr Vec3 kTrayEntry{5.61f, 1.317f, 5.45f};
inline constexpr float kTrayX = 6.33f, kTrayEndY = -3.3f;  ///< Where the first potted ball comes to rest.

inline constexpr int kBallLayer = 8, kCushionLayer = 9, kArmedLayer = 11, kGripLayer = 12;

/// The camera is turned so that +x runs up the screen. Whatever must look upright is turned with it.
inline constexpr Vec3 kUpright{0, 0, -90};

inline Vec3 PointerInWorld() { return Camera::Main()->ScreenToPlane(Input::PointerPosition()); }
/// Moves it in x and y only.
inline void MoveOver(Ref<Object> object, Vec2 place) { object->SetPosition({place, object->position().z}); }

}  // namespace dawdle::pool
