#pragma once

#include "games/arcade/tower_stacking/game.h"

namespace dawdle::tower_stacking {

/// A storey: it hangs from the hook, drops at a tap, and stays on the tower or falls off. Its origin is the middle of
/// its top. Once it has landed it is a child of the storey below.
class CubeController : public Component {
 public:
  bool isNewCube = true;     ///< On the hook.
  bool isCollide = true;     ///< Its first contact is still to be judged.
  bool previous = false;     ///< Dropped and not yet settled: losing it now costs a life.
  bool fail = false;         ///< Falling off.
  bool breakFail = false;    ///< Broken away from the tower.
  float breakForce = 50000;  ///< The torque that its joint can stand.
  Ref<Object> oldCube;       ///< What it first touched.

  /// That many times its width.
  float GetBiasDistance(float biasValue) const;
  Sequence ScaleUp();
  /// Shrinks to nothing and is destroyed.
  Sequence ScaleDown();

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override { GameManager::GameStateChanged.Remove(this); }
  void OnStart() override;
  void OnUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionExit(const Collision&) override { SteadyBlockBelow(); }
  void OnJointBreak() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  void OnDestroy() override;

  void WatchJoint();
  void Drop();
  void JudgeContact(const Collision& collision);
  void AimFall(float margin, float slowest, float fastest);
  void SitOnBlockBelow();
  void LandOffCentre();
  void LandPerfectly();
  void LandOnGround(float groundY);
  void FallOff();
  void Tumble(float downForce, Vec3 velocity);
  bool LoosenBlockBelow();
  void SteadyBlockBelow();
  void Miss();
  void FixRotation();
  Sequence RotateEffect();
  Sequence MoveCameraUp();

  bool hasCollided = false, isFirstCube = true;
  bool perfect = false;    ///< It settles where it is, without tilting first.
  int cubeNumber = 0;      ///< 1 for the tower's foot.
  float biasDistance = 0;  ///< Along x from the block below, at the first contact.
  float failForceX = 0, failForceY = 0, reverseForce = 0;
  Vec3 oriPos;
  Ref<RigidBody> cubeRigid;
};

}  // namespace dawdle::tower_stacking
