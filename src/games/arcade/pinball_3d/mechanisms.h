// The things on the table that a ball meets.
#pragma once

#include "games/arcade/pinball_3d/rules.h"

namespace dawdle::pinball_3d {

enum class Sides { LEFT, RIGHT };

/// Swings while the pointer is held on its half of the screen.
class Flipper : public Component {
 public:
  float startPos = 0, endPos = 45;  ///< Degrees.
  float power = 10, damper = 1;     ///< Of the hinge's spring.
  Sides side = Sides::LEFT;
  int direction = 1;  ///< The sign of the stroke.

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

  Ref<HingeJoint> _hinge;
  std::set<int> _fingers;  ///< Those that came down on its side and are still down.
};

/// Charges while its handle, tagged "Click", or the down key is held, and shoots the ball that rests on it.
class plunger : public Component {
 public:
  float power = 0;
  Ref<RigidBody> ballRb;
  ContactOf<Vec3> contact;
  bool ballReady = false;
  Ref<Animator> plugerAnim;
  Ref<Object> hand;       ///< The hint.
  Ref<Object> topBounds;  ///< Closes the lane.
  Ref<Flipper> leftFlipper, rightFlipper;
  AudioClip hitSound;

 private:
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
  void OnUpdate() override;
  void SetBall(Ref<RigidBody> ball);
  void Charge();
  void ChargeByHandle();
  void Launch();
};

/// Kicks a ball away.
class bumper : public Component {
 public:
  Event<> collisionEvent;
  float power = 1;
  bool isPinBall = true;  ///< It plays one of the game's bumper sounds and not its own.

 private:
  void OnCollisionEnter(const Collision& collision) override;
};

/// Drops when it is hit.
class Target : public Component {
 public:
  bool isOut = false;  ///< Raised.
  Event<> dropped;

  void Activate(bool on);

 private:
  void OnStart() override { Activate(true); }
  void OnCollisionEnter(const Collision& collision) override;
};

/// Raises the targets among its children once they are all down.
class TargetSet : public Component {
 public:
  std::vector<Ref<Target>> targets;
  bool resetCheck = false;  ///< A check is pending.

  bool CheckaAllTargets() const;
  Sequence CheckForReset();
  void ResetAllTargets();

 private:
  void OnWake() override { targets = object()->GetAllInChildren<Target>(); }
};

/// The drain.
class LooseArea : public Component {
 public:
  Event<> drained;

 private:
  void OnTriggerEnter(Ref<Collider> other) override;
};

/// Starts the scene again should its ball ever leave the trigger "Finish" that surrounds the table.
class BallControllerPinBall : public Component {
  void OnTriggerExit(Ref<Collider> other) override;
  void OnCollisionEnter(const Collision& collision) override;
};

/// Marks what a trigger is meant for.
class Sensor : public Component {
 public:
  bool isStarter = false, isCounter = false;
  int triggerId = 0;
  bool showGizmos = false;
};

/// A switch in the floor.
class Rollover : public Component {
 public:
  Event<> crossed;

 private:
  void OnTriggerEnter(Ref<Collider> other) override { crossed(); }
};

/// Lets balls through the gate along its +z only, by giving those behind it a layer that passes.
class OneWayGate : public Component {
 public:
  int passingLayer = 0, blockedLayer = 0;
  float clearance = 0;  ///< How far past it a ball's centre must be for it to shut.

 private:
  void OnStep() override;
};

/// A row of lamps that shows how far a mission has come. Those still to be lit blink while its clock runs.
class MissionLamps : public Component {
 public:
  int missionId = 0;
  Material lit, unlit;

 private:
  void OnUpdate() override;
};

}  // namespace dawdle::pinball_3d
