#pragma once

#include <deque>

#include "games/arcade/throwing/swipe_throw.h"

namespace dawdle::throwing {

class SpawnBall_PaperThrow : public Spawner {
 public:
  static inline Ref<SpawnBall_PaperThrow> Instance;
  Ref<Object> localBall;  ///< The newest balloon.

  void Spawn() override { localBall = BringIn({1.5f, 1.5f, 1.5f, 0}); }

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  void OnUpdate() override { DismissHintOnPress(); }
};

/// A water balloon, which bursts where it enters the zone tagged "inside".
class SwipeScript_PaperThrow : public SwipeThrow {
 public:
  Ref<Object> balloon;
  Ref<Animator> balloonAnimator;
  std::vector<AudioClip> sounds;
  Template particles;

  void SpriteSpawn();

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Ref<Collider> other) override;
};

/// On the camera. Paints older splashes into the backdrop, so that a wall of any age costs the same to draw.
class DryingPaint : public Component {
 public:
  static constexpr size_t kMostWet = 8;

  void Add(Ref<SpriteRenderer> splash);

 private:
  void Dry(const SpriteRenderer& splash);

  std::deque<Ref<SpriteRenderer>> _wet;
};

}  // namespace dawdle::throwing
