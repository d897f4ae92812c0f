#pragma once

#include "shell/shell.h"

namespace dawdle::snooker_rack {

/// Drags the balls until all fifteen are racked, then takes the break. Its object's source sounds for each ball placed.
class SnookerBallController : public Component {
 public:
  static inline Ref<SnookerBallController> Instance;

  Ref<Object> ball;  ///< The one in hand.
  Vec3 ballOffset;   ///< From the point of the table under the finger.
  Ref<Object> particles, whiteBall, handIndicator;
  Ref<Object> fade;  ///< Has the tween "IN".
  Ref<Animator> triangleAnimator;
  float whiteBallForce = 0;
  std::vector<Ref<RigidBody>> ballsRigidbody;

  void UpdateBallPlaced();
  Sequence GameCompleted();
  Sequence ShowFadeObject();
  void LoadScene() { Scenes::Reload(); }

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override { _mainCamera = Camera::Main(); }
  void OnUpdate() override;
  void Drag(const Ray& ray);
  void Strike(const Ray& ray);

  Ref<Camera> _mainCamera;
  int _ballPlaced = 0;
  bool _isAllBallPlaced = false, _isBallPlayed = false;
};

/// Clicks on contact, and locks a coloured ball into the first free slot that it touches.
class BallHandler : public Component {
 public:
  bool isWhiteBall = false;

  void SetPositionAndRotation();

 private:
  void OnCollisionEnter(const Collision& collision) override;
  void LockInto(Ref<Object> slot);

  bool _isDetected = false;
};

}  // namespace dawdle::snooker_rack
