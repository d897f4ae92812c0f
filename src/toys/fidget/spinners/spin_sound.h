// Shared by the spinner scenes: a looping sound that rises in pitch with a body's spin.
#pragma once

#include "shell/shell.h"

namespace dawdle::spinners {

/// For a 2D body, in degrees a second.
class PitchWithSpin : public Component {
 public:
  Ref<RigidBody2D> body;
  float low = 0.6f, high = 1.8f;
  float fullSpeed = 1800;  ///< Degrees a second at which the pitch is `high`.

 private:
  void OnUpdate() override {
    Get<AudioSource>()->pitch = Lerp(low, high, std::min(std::abs(body->angularVelocity) / fullSpeed, 1.f));
  }
};

/// The same for a 3D body turning about y, in radians a second.
class PitchWithSpin3D : public Component {
 public:
  Ref<RigidBody> body;
  float low = 0.6f, high = 1.6f;
  float fullSpeed = 40;

 private:
  void OnUpdate() override {
    Get<AudioSource>()->pitch = Lerp(low, high, std::min(std::abs(body->angularVelocity.y) / fullSpeed, 1.f));
  }
};

}  // namespace dawdle::spinners
