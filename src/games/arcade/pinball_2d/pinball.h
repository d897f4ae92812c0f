#pragma once

#include "shell/shell.h"

namespace dawdle::pinball_2d {

struct HingeJointPaddle {
  Ref<HingeJoint2D> hingeJoint2D;
  Vec2 motorSpeed;  ///< While it is lifted, and at rest.
};

/// Works the paddles, and keeps one bonus pin on the table.
class PinballManager : public Component {
 public:
  static inline Ref<PinballManager> Instance;

  std::vector<HingeJointPaddle> hingeJointPaddles;  ///< For the right half of the screen, then the left.
  std::vector<Ref<Object>> bonusPoint;
  Template bonusPin, particle;
  Ref<Text> score;
  std::vector<AudioClip> paddleSounds;  ///< Takes of the click of a paddle going up.
  float _scoreAmount = 0;

  void SpawnPin() { Spawn(bonusPin, Random::Pick(bonusPoint)->position()); }
  /// Scores a point, with an effect at that place.
  void SpawnParticle(Ref<Object> particleTransform);

 private:
  void OnStart() override;
  void OnUpdate() override;
};

/// Takes pins, and starts again from the origin when it drains.
class BallController : public Component {
 public:
  std::vector<AudioClip> hitClip;
  Ref<AudioSource> audioSource;
  AudioClip bonusSound, outSound;

 private:
  void OnTriggerEnter2D(Ref<Collider2D> other) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void Play(const AudioClip& clip);
};

/// Plays its object's tween when the ball strikes it.
class PinballHurdle : public Component {
  void OnCollisionEnter2D(const Collision2D& collision) override;
};

}  // namespace dawdle::pinball_2d
