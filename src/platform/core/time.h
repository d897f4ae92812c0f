#pragma once

#include <cstdint>

namespace dawdle {

/// The game's clocks, in seconds. They advance by whole frames and never look at the wall.
class Time {
 public:
  static constexpr float kStep = 1 / 60.f;  ///< One physics step.

  /// This frame's scaled time; `kStep` inside a physics step.
  static float Delta();
  static float UnscaledDelta();
  /// Scaled time since the app started.
  static double Now();
  static double RealNow();
  static float SinceSceneLoad();
  static int64_t Frame();

  static float Scale();
  /// 0 stops physics, tweens and scaled waits.
  static void SetScale(float scale);
  static int TargetFrameRate();
  /// Stays in force across scenes. 0 or less means the usual 60.
  static void SetTargetFrameRate(int rate);

 private:
  friend class Engine;
  friend class Scenes;
  /// Begins a frame and returns how many physics steps fall into it.
  static int Advance(bool frozen);
  static void SetInStep(bool inStep);
  static void MarkSceneLoad();
};

}  // namespace dawdle
