// Rows of sand blocks, cut one after another by a knife that is dragged up and down.
#pragma once

#include "shell/shell.h"

namespace dawdle::kinetic_sand {

inline constexpr float kSandTop = 6.4f;

/// Builds each level one width further along x, and takes the camera there.
class KineticSandLevelManager : public Component {
 public:
  static inline Ref<KineticSandLevelManager> ins;
  static constexpr float kCameraOffset = 6.2f;

  bool isTestMode = false;  ///< Begins at `lvlNum`, for trying a level out.
  int lvlNum = 0;
  Ref<Object> camera;
  Ref<Object> camStartPos;  ///< Gives the camera's height and depth.
  std::vector<Template> levelsPrefab;
  bool GameWin = false;
  Ref<Object> currentLvl, previousLvl;
  int currentLvlNum = 0;
  int positionFactor = 1;
  float posOffset = 60;

  void UpdateLevel();
  void UpdateCamPos(bool isLerp);
  void MoveToNextLevel();
  Sequence DisablePreviousEnv();

 private:
  void OnWake() override;
  void OnStart() override;
};

/// Steps one level's knife from cut to cut.
class KineticSandLogic : public Component {
 public:
  float speed = 1.2f;  ///< Of the slide to the next cut, in units a second.
  Ref<Object> knifePos;
  std::vector<Ref<Object>> knifePoses;
  int posIndex = 0;

  void UpdateTransform();
  void ChangeKnifePos();
  void ResetPos() { SetKnifeZ(tempZPos); }
  void FallDownLastPiece();
  Sequence LevelCompleted();

 private:
  void OnStart() override { knifePos->SetPosition(knifePoses.at(0)->position()); }
  void SetKnifeZ(float z);

  float zPos = 0;
  float tempZPos = 0;  ///< Where the slide began.
};

class KnifeController : public Component {
 public:
  float maxY = 0, minY = 0;
  float moveSpeedCoefY = 0;
  bool updatePos = false;  ///< A slide to the next cut is allowed.
  Ref<KineticSandLogic> sandLogic;
  Ref<AudioSource> groundHit_AC;
  float delta = kSandTop;  ///< The deepest point of the current cut.

  void StopMoving();
  static Vec2 GetCorrectedMousePosition() { return Input::PointerPosition() - Screen::kCenter; }

 private:
  void OnStart() override { ac = Get<AudioSource>(); }
  void OnPointerDown() override;
  void OnUpdate() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void Drag();

  Vec2 slidePressedPos;
  bool startDraging = false;
  float ySpeed = 0;  ///< 0 in the first frame of a drag.
  Ref<AudioSource> ac;
};

/// One block: the pieces that come away in one cut.
class SpongePieces : public Component {
 public:
  enum class SpongeState { Normal, Falling, Grounded };

  SpongeState spongeState = SpongeState::Normal;
  std::vector<Ref<Object>> collisionReceiver;

  void DisableCollisionReceiverMonoBegaviour();
  void DisablePhysics();
};

/// A piece of a block, held in place until the knife reaches it.
class CollisionReceiver : public Component {
 public:
  Ref<ParticleSystem> hitParticle;
  bool isStartPoint = false, isEndPoint = false;

  void OnCollisionCall();
  Sequence ResetFlag();

 private:
  void OnStart() override;
  void OnPointerDrag() override;
  void OnCollisionEnter(const Collision& collision) override;
  Ref<KineticSandLogic> logic() const { return object()->GetInParent<KineticSandLogic>(); }

  bool justOneTime = true;
  bool flag = true;  ///< `hitParticle` may play.
  Ref<RigidBody> rb;
  Ref<SpongePieces> spongePiece;
};

}  // namespace dawdle::kinetic_sand
