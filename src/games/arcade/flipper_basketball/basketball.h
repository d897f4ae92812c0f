#pragma once

#include "shell/shell.h"

namespace dawdle::flipper_basketball {

/// Supplies balls and baskets. Every flight starts at its object and heads along that object's +x.
class BasketBallManager : public Component {
 public:
  static inline Ref<BasketBallManager> instance;

  Template BallPrefab;
  Ref<Object> CurrentBall, CurrentBasket;
  std::vector<Ref<Object>> Baskets;  ///< All hidden but the current one.
  Ref<Text> Scores;
  int scoreCount = 0;

  void basketballspawner() { CurrentBall = Spawn(BallPrefab, object()); }
  /// Shows a basket a second later.
  Sequence BasketSpawner();
  void scoreupdater() { Scores->Show(++scoreCount); }

 private:
  void OnWake() override { instance = this; }
  void OnStart() override;
};

/// Swings up while the pointer is held.
class FlipperBasketBall : public Component {
 public:
  static constexpr float kRestAngle = -11.39f;
  static inline Ref<FlipperBasketBall> instance;
  static inline Ref<AudioSource> audioSource;

  bool pedalup = false;
  AudioClip pedalUpSound, pedalDownSound;
  std::vector<AudioClip> pedalUpTakes, pedalDownTakes;  ///< If given, played in their place, one at random.

 private:
  void OnWake() override;
  void OnUpdate() override;
  void Swing(bool up);
};

/// How a ball met a basket: `down` when the basket is about its upper half.
enum class hitY { up, mid, down, none };

/// On the ball: its flight and its scoring.
class CollisionController : public Component {
 public:
  hitY hity = hitY::none;
  float Initialvelocity = 0;
  float angle = 0;  ///< Radians above the level.
  AudioClip winner;

  void OnCharacterColliderHit(Ref<Collider> hit);
  hitY GetHitY(Ref<Collider> col) const;
  Sequence Coroutine_Movement(float speed, float radians);

 private:
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void Kick();

  Sequence _flight;
};

/// Brings a hoop out while its basket is shown, and after a score lets its net spring back before it goes.
class HoopStand : public Component {
 public:
  Ref<Object> basket, hoop;
  Ref<MeshRenderer> net;

 private:
  void OnUpdate() override;

  bool _out = false;
};

}  // namespace dawdle::flipper_basketball
