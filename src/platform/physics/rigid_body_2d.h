#pragma once

#include <memory>

#include "platform/physics/common.h"

namespace dawdle {

namespace flat {
class Body;
}

/// Lets physics move an object in x and y and turn it about z. Setting the object's position or rotation teleports the
/// body; changing any field wakes it. Disabled, it acts as if it were kinematic.
class RigidBody2D : public BuiltIn {
 public:
  float mass;      ///< At least 0.001 is used.
  float drag = 0;  ///< The share of its velocity lost each second, compounding.
  float angularDrag = 0.05f;
  float gravityScale = 1;
  bool isKinematic = false;  ///< Moved only by the scene and by its own velocities: it pushes and cannot be pushed.
  bool continuous = false;   ///< Never passes through other bodies. No body passes through static colliders.
  /// Kinematic only: moving the object (by a tween, a drag) counts as `MovePosition`, so it bats and carries things.
  bool sweeps = false;
  Freeze freeze = Freeze::None;  ///< `PositionX`, `PositionY` and `RotationZ` count.
  Vec2 velocity;
  float angularVelocity = 0;  ///< Degrees a second, anticlockwise.

  explicit RigidBody2D(float mass = 1);
  ~RigidBody2D() override;

  /// These do nothing to a kinematic body.
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec2 force, Vec2 position, ForceMode mode = ForceMode::Force);
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);

  /// Travels there during the next step, striking what is in the way, and then stands. A body that is not kinematic is
  /// stopped by walls.
  void MovePosition(Vec2 position);
  void MoveRotation(float degrees);
  /// Cancels its velocities, and the forces and moves that were asked for.
  void Stop();
  /// Stops it until something strikes or changes it.
  void Sleep();
  void WakeUp();
  bool sleeping() const;

  Vec2 position() const;
  float rotation() const;  ///< Degrees anticlockwise, -180 to 180.
  /// For the physics engine.
  flat::Body& state() { return *_state; }

 private:
  void OnWake() override;
  void OnDestroy() override;
  bool Pushable() const;

  std::unique_ptr<flat::Body> _state;
};

}  // namespace dawdle
