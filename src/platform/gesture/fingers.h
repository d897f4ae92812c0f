#pragma once

#include <span>

#include "platform/core/event.h"
#include "platform/core/math.h"

namespace dawdle::gesture {

/// A touch with its history. Positions are logical pixels.
struct Finger {
  int id = 0;  ///< As `Touch::fingerId`.
  Vec2 position;
  Vec2 lastPosition;  ///< In the previous frame.
  Vec2 startPosition;
  float age = 0;      ///< Real seconds since it came down.
  bool down = false;  ///< It came down in this frame.
  bool up = false;    ///< It left in this frame, which is the last to list it.
  bool startedOverControl = false;

  Vec2 delta() const { return position - lastPosition; }
  /// From where it came down.
  Vec2 travel() const { return position - startPosition; }
};

/// Oldest first, those on screen controls included.
std::span<const Finger> Fingers();

// Raised before `OnUpdate`. Listen with an owner: `gesture::fingerUp.Listen(this, &Needle::OnFingerUp)`.
inline Event<const Finger&> fingerDown, fingerUp;
/// These follow `fingerUp` for a brief touch that began on no control: one that stayed put, or one that travelled.
inline Event<const Finger&> fingerTap, fingerSwipe;

inline constexpr float kLongestTap = 0.35f, kLongestSwipe = 0.6f;  ///< Seconds.
inline constexpr float kShortestSwipe = 80;                        ///< Logical pixels.

}  // namespace dawdle::gesture
