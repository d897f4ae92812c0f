#pragma once

#include "platform/core/math.h"

namespace dawdle {

/// The logical screen, origin bottom left. The window shows it scaled to fit.
struct Screen {
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;
  static constexpr Vec2 kSize{1080.f, 1920.f};
  static constexpr Vec2 kCenter{540.f, 960.f};

  /// All of it: a window has no notch.
  static Rect SafeArea() { return {Vec2(0), kSize}; }
  /// Keeps the display from going to sleep.
  static void KeepAwake(bool awake);
};

}  // namespace dawdle
