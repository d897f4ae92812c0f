// 3D joints. Each ties the `RigidBody` of its own object to another, as the two stand at the next physics step.
#pragma once

#include <memory>
#include <optional>

#include "platform/physics/rigid_body.h"

namespace dawdle {

namespace solid {
class Link;
}

class Joint : public BuiltIn {
 public:
  Ref<RigidBody> connected;  ///< Never set: the world. Once it is destroyed or hidden the joint holds nothing.
  Vec3 anchor;               ///< In the object's own space.
  /// Overloaded, the joint is destroyed and its object gets `OnJointBreak`.
  float breakForce = kInfinity;
  float breakTorque = kInfinity;  ///< About the anchor.
  bool collideConnected = false;

  Joint();
  ~Joint() override;

 protected:
  solid::Link& link() const { return *_link; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<solid::Link> _link;
};

/// Welds.
class FixedJoint : public Joint {};

/// Swivels freely about the anchor: a pendulum, the links of a chain.
class BallJoint : public Joint {};

/// Turns about one axis. Angles are degrees from where it started, in the sense of `AngleAxis(angle, axis)`.
class HingeJoint : public Joint {
 public:
  /// Off while `stiffness` and `damping` are 0.
  struct Spring {
    float stiffness = 0;  ///< Torque for each radian off target.
    float damping = 0;    ///< Torque for each radian a second.
    float target = 0;     ///< Degrees.
  };

  Vec3 axis;  ///< In the object's own space.
  Motor motor;
  Spring spring;
  std::optional<Limits> limits;  ///< Within -180 to 180.

  explicit HingeJoint(Vec3 axis = kUp) : axis(axis) {}
  float angle() const;  ///< -180 to 180.
};

/// Pulls its anchor toward another point like a rubber band.
class SpringJoint : public Joint {
 public:
  /// In the connected body's space, or the world's. Empty: where `anchor` is when the joint is made.
  std::optional<Vec3> connectedAnchor;
  float stiffness = 10;  ///< Force for each unit of stretch.
  float damping = 0.2f;
  float slack = 0;  ///< It does not pull within this distance.
};

}  // namespace dawdle
