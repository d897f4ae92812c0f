#pragma once

#include "games/arcade/throwing/swipe_throw.h"

namespace dawdle::throwing {

/// Turns a dart the way a swipe went.
class DartThrow : public Component {
 public:
  static constexpr float kPitch = -25;
  Ref<Object> dart;

 private:
  void OnUpdate() override;
  void CheckSwipe();

  Vec2 _fingerDownPosition, _fingerUpPosition;
};

/// Also counts the pops, and hands each new dart to the `DartThrow` on its object.
class SpawnBall_DartThrow : public Spawner {
 public:
  static inline Ref<SpawnBall_DartThrow> Instance;
  Ref<Object> local_Ball;              ///< The newest dart's root.
  Ref<AudioSource> soundAudioSource1;  ///< A dart sticks.
  Ref<AudioSource> soundAudioSource2;  ///< A balloon pops.
  Ref<AudioSource> soundAudioSource3;  ///< A throw.
  Ref<AudioSource> winSound;
  Ref<Object> finalParticles;
  Ref<ParticleSystem> sparkles;
  int j = 0;  ///< Balloons popped.

  void Spawn() override { Hold(BringIn({1.2f, 1, 0.8f, 0})); }
  /// Celebrates, and starts over.
  Sequence LoadScene();
  void ShowFinalParticles() { LoadScene(); }
  void particleSpawn() { sparkles->Play(); }
  void SpriteSpawn() {}

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  void OnUpdate() override;
  void Hold(Ref<Object> dart);
};

/// On the child of a dart's root that flies. Pops what is tagged "bloon" and sticks in what is tagged "inside".
class Swipe_DartThrow : public SwipeThrow {
 public:
  static inline Ref<Swipe_DartThrow> Instance;
  int fingerMovedCounter = 0;
  bool isFingerMoved = false;
  Ref<ParticleSystem> trailParticle;
  Template bloomParticle;

  void SpriteSpawn() { SpawnSplash(); }

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override { DrawColor(); }
  void OnUpdate() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnCollisionEnter(const Collision& collision) override;
  void Throw(Vec2 end);
  void Halt();
};

/// On what darts stick in: beyond a boardful, the oldest is pulled out.
class DartRack : public Component {
 public:
  static constexpr size_t kMostDarts = 14;

 private:
  void OnLateUpdate() override;
};

}  // namespace dawdle::throwing
