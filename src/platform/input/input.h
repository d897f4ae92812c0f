#pragma once

#include <span>
#include <string>

#include "platform/core/math.h"

namespace dawdle {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame, in logical pixels.
struct Touch {
  int fingerId = 0;  ///< 0..9, the lowest that was free when it came down.
  Vec2 position;
  Vec2 delta;  ///< Since the last frame.
  TouchPhase phase = TouchPhase::Began;

  bool began() const { return phase == TouchPhase::Began; }
  bool moved() const { return phase == TouchPhase::Moved; }
  /// Lifted or cancelled.
  bool ended() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Letters and digits are their lower-case characters: `Key{'r'}`.
enum class Key { Backspace = 8, Enter = 13, Back = 27, Space = 32, Left = 128, Right, Up, Down };

/// What the user is doing in this frame. Positions are logical pixels from the bottom left.
class Input {
 public:
  static constexpr int kMaxTouches = 10;

  /// Oldest first. A finger is listed for the last time in the frame it ends.
  static std::span<const Touch> Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }
  /// Throws on a bad index.
  static const Touch& GetTouch(int index);
  /// While off, a finger that comes down beside another is ignored.
  static void SetMultiTouch(bool on);
  static bool MultiTouch();

  // The pointer is the first finger, or the mouse with its left button.
  static bool PointerDown();
  /// From the frame of the press until the one before the release.
  static bool PointerHeld();
  static bool PointerUp();
  /// Stays where the finger was lifted.
  static Vec2 PointerPosition();
  /// The finger that is the pointer, up to the frame of its release; else -1.
  static int PointerFinger();
  /// The axes "Mouse X" and "Mouse Y": the pointer's motion in the last frame, in logical pixels x 0.1.
  static float MouseX();
  static float MouseY();
  /// Notches this frame; up is positive.
  static float Wheel();

  /// Letters and digits are seen only under --debug-keys.
  static bool KeyDown(Key key);
  static bool KeyHeld(Key key);
  static bool KeyUp(Key key);
  /// UTF-8 typed this frame.
  static const std::string& TypedText();

  /// In g, along the screen's axes: (0, -1, 0) upright at rest. Holding Space jolts it.
  static Vec3 Acceleration();
  static bool HasAccelerometer();
  static void EnableGyroscope(bool on);
  /// How the device has turned since the gyroscope was enabled.
  static Quat Attitude();
};

}  // namespace dawdle
