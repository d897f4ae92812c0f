#pragma once

#include "shell/shell.h"

namespace dawdle::target_shooting {

/// On a target's face: slides to and fro until it is hit.
class TargetController : public Component {
 public:
  Ref<Object> targetObject;  ///< What slides.
  std::vector<TexturePtr> targetTextures;
  float movementSpeed = 0;       ///< Added to the frame's time to give the step of each frame.
  Vec2 movementRange;            ///< The right and the left turning point, in the slider's local x.
  Ref<Object> mainTargetObject;  ///< The root, which is replaced after a hit.

  void OnTargetHit();
  void SetMovementSpeed(float speed) { movementSpeed = speed; }

 private:
  void OnStart() override;
  void OnUpdate() override;

  bool _isTargetHit = false;
  Vec3 _movementVector = kRight;
};

/// On a target's root.
class TargetObject : public Component {
 public:
  Ref<TargetController> targetController;

  void SetSpeedForTarget(float speed) { targetController->SetMovementSpeed(speed); }
};

/// Keeps one target in each row.
class TargetSpawnerController : public Component {
 public:
  static constexpr std::array<Vec3, 6> kSpawnPoints{
      {{0, 6, 15}, {0, 5, 15}, {0, 4, 15}, {0, 3, 15}, {0, 2, 15}, {0, 1, 15}}};
  static constexpr int kRows = 5;

  static inline Ref<TargetSpawnerController> Instance;
  Template targets;
  Vec2 speedRange{0.005f, 0.02f};

  /// Replaces it with a fresh one, in a while.
  Sequence OnTargetDestroy(Ref<Object> target);

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  void AddTarget(Vec3 position);
};

}  // namespace dawdle::target_shooting
