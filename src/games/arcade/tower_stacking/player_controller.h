// The crane rig, and the camera and clouds that keep it company.
#pragma once

#include "games/arcade/tower_stacking/game.h"

namespace dawdle::tower_stacking {

/// Half the size of an object's mesh, unscaled.
inline Vec3 MeshExtents(Ref<Object> solid) { return solid->Get<MeshRenderer>()->mesh->bounds().extents(); }
inline float WorldHeight(Ref<Object> solid) { return 2 * MeshExtents(solid).y * solid->worldScale().y; }

/// Swings the hook, hangs blocks on it, rocks the tower, and climbs and sinks with its top.
class PlayerController : public Component {
 public:
  static inline Event<> PlayerDied, PlayerLostLife;

  // Shared with the blocks.
  static inline PerRun<bool> CanDrop{true}, IsFirstCube{true}, IsCreateCube, Swinging;
  static inline PerRun<float> Height;  ///< Of one block.
  static inline PerRun<Vec3> OriginHookPosition, OriCubeOnTopPosition, OriginRopePosition;
  static inline PerRun<float> RootPosXCube, LastPosXCube;  ///< The tower's foot and its top.
  static inline PerRun<int> Life;
  static inline PerRun<int> CountCoroutine;  ///< Sinking steps still owed.
  static inline PerRun<int> breakCount;      ///< Blocks loosened since the last one was hung up.

  Ref<Object> rope, hook, cubeOnTop, Clinch;
  Ref<ParticleSystem> scoreEffect, perfectEffect;
  std::vector<Template> clouds;  ///< Three.
  Template addCoin;              ///< A canvas group over a label.

  bool die = false;  ///< Pans the camera down and up the tower.
  int perfectCount = 0;
  int CubeNumber = 0;  ///< The count that the sway grows with.

  void CreateNewCube();
  float CalculateSwing() const;
  void Die();
  void LostLife();
  /// Sinks by a block, and again for each step that is owed.
  Sequence MoveCamera();
  void SetCubeNumber(int added) { CubeNumber += added; }
  static void RaiseRestPositions(float distance);

  void AddCoin(Vec3 position);
  void CreatePerfectEffect(Vec3 position, Ref<Object> parent);
  void CreateScoreEffect(Vec3 position, Ref<Object> starsize);
  void CreateCloud();

 private:
  void OnEnable() override;
  void OnDisable() override { GameManager::GameStateChanged.Remove(this); }
  void OnStart() override;
  void OnUpdate() override;
  void BeginGame();
  Ref<Object> HangBlock();
  void SwingCrane();
  void RockTower();
  void PanCamera();
  Sequence FloatAway(Ref<Object> label, Vec3 position);

  static inline PerRun<float> _swing;
  float _speed = 0, _circleWidth = 0, _circleHeight = 0;
  float _timeCounter = 0, _timeCounterSwing = 0;
  Ref<Object> _character;  ///< The first block, about which the tower rocks.
  float _characterYaw = 0;
  bool _startCoroutine = true;
  Quat oriRopeRotate, oriHookRotate, oriClinchRotate;
  Vec3 clinchScale, bottomPosition, topPosition, velocity;
  bool moveDown = true;
  float cubeBoundX = 0;
  Ref<Object> _mainCamera;
};

/// Follows the rig during a game, and shakes when a life is lost.
class CameraController : public Component {
 public:
  Ref<Object> playerTransform;
  float smoothTime = 0.1f;
  float shakeDuration = 0.1f, shakeAmount = 0.2f, decreaseFactor = 0.3f;

  Sequence ShakeCamera();
  void FixPosition() { object()->SetPosition(playerTransform->position() + originalDistance); }

 private:
  void OnEnable() override { PlayerController::PlayerLostLife.Listen(this, &CameraController::PlayerLostLife); }
  void OnDisable() override { PlayerController::PlayerLostLife.Remove(this); }
  void OnUpdate() override;
  void PlayerLostLife();

  Vec3 velocity, originalDistance;
  bool firstPlay = true;
};

/// Stops its cloud once the game is lost.
class CloudController : public Component {
  void OnUpdate() override;
};

}  // namespace dawdle::tower_stacking
