// How the window and the driver tell the engine what the user does. It shows in `Input` from the next frame on.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/input/input.h"

namespace dawdle::feed {

/// `source` is any number that tells this finger from the others that are down.
void FingerDown(int64_t source, Vec2 position);
void FingerMove(int64_t source, Vec2 position);
void FingerUp(int64_t source);
void CancelTouches();
/// The mouse moves with no button held.
void Hover(Vec2 position);
void Wheel(float notches);
void SetKey(Key key, bool down);
void Type(std::string_view text);
/// A reading of a real accelerometer, in g.
void Accelerate(Vec3 acceleration);
/// A reading of a real gyroscope, in radians a second.
void Spin(Vec3 rate);
/// Jolts the accelerometer for a while.
void Shake(float seconds);

}  // namespace dawdle::feed
