#pragma once

#include <memory>
#include <optional>

#include "platform/physics/common.h"

namespace dawdle {

namespace solid {
class Body;
}

/// Lets physics move an object. Setting the object's position or rotation teleports the body; changing any field wakes
/// it. Disabled, it acts as if it were kinematic.
class RigidBody : public BuiltIn {
 public:
  float mass;      ///< At least 0.001 is used. Stacks and joints are firm up to a ratio of about 1 to 20.
  float drag = 0;  ///< The share of its velocity lost each second, compounding.
  float angularDrag = 0.05f;
  float maxSpin = 7;  ///< Radians a second. Raise it for flippers and for balls that must roll fast.
  bool useGravity = true;
  bool isKinematic = false;  ///< Moved only by the scene: it pushes and cannot be pushed.
  /// Never passes through things, however fast. Without it that holds only while few bodies are awake.
  bool continuous = false;
  /// Kinematic only: moving the object (by a tween, a drag) counts as `MovePosition`, so it bats and carries things.
  bool sweeps = false;
  Freeze freeze = Freeze::None;
  Vec3 velocity;
  Vec3 angularVelocity;              ///< Radians a second about the world's axes.
  std::optional<Vec3> centerOfMass;  ///< From the object's origin along its axes, unscaled. Empty: its colliders'.

  explicit RigidBody(float mass = 1);
  ~RigidBody() override;

  /// These do nothing to a kinematic body. Vectors are in world space, or along the object's axes when "relative".
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  /// Pushes away from `origin`, fading to nothing at `radius` (0 never fades). `lift` lowers the apparent origin.
  void AddExplosionForce(float force, Vec3 origin, float radius, float lift = 0, ForceMode mode = ForceMode::Force);

  /// Travels there during the next step, striking what is in the way, and then stands. A body that is not kinematic is
  /// stopped by walls.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);
  /// Cancels its velocities, and the forces and moves that were asked for.
  void Stop();
  /// Stops it until something strikes or changes it.
  void Sleep();
  void WakeUp();
  bool sleeping() const;

  Vec3 worldCenterOfMass();
  Vec3 VelocityAt(Vec3 worldPoint);
  /// For the physics engine.
  solid::Body& state() { return *_state; }

 private:
  void OnWake() override;
  void OnDestroy() override;
  bool Pushable() const;

  std::unique_ptr<solid::Body> _state;
};

}  // namespace dawdle
