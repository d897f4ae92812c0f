// 2D joints. Each ties the `RigidBody2D` of its own object to another, as the two stand at the next physics step.
#pragma once

#include <memory>
#include <optional>

#include "platform/physics/rigid_body_2d.h"

namespace dawdle {

namespace flat {
class Link;
}

class Joint2D : public BuiltIn {
 public:
  Ref<RigidBody2D> connected;  ///< Never set: the world. Once it is destroyed or hidden the joint holds nothing.
  Vec2 anchor;                 ///< In the object's own space.
  /// Overloaded, the joint is destroyed and its object gets `OnJointBreak`.
  float breakForce = kInfinity;
  float breakTorque = kInfinity;
  bool collideConnected = false;

  Joint2D();
  ~Joint2D() override;

 protected:
  flat::Link& link() const { return *_link; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<flat::Link> _link;
};

/// Welds.
class FixedJoint2D : public Joint2D {};

/// Turns about the anchor. Angles are degrees anticlockwise from where it started.
class HingeJoint2D : public Joint2D {
 public:
  Motor motor;
  std::optional<Limits> limits;
  float angle() const;  ///< -180 to 180.
};

/// A rod between the anchor and another point.
class DistanceJoint2D : public Joint2D {
 public:
  Vec2 connectedAnchor;           ///< In the connected body's space, or the world's.
  std::optional<float> distance;  ///< Empty: as far apart as they are when the joint is made.
  bool rope = false;              ///< It may go slack.
};

/// A rod that gives.
class SpringJoint2D : public DistanceJoint2D {
 public:
  float frequency = 1;  ///< Swings a second.
  float damping = 0;    ///< 1 just fails to overshoot.
};

/// Pulls the anchor to a world point: how a finger drags a body. `connected` is not used.
class TargetJoint2D : public Joint2D {
 public:
  std::optional<Vec2> target;  ///< Empty: where the anchor is when the joint is made.
  float maxForce = 1000;
  float frequency = 5;  ///< Swings a second.
  float damping = 1;    ///< 1 just fails to overshoot.
};

}  // namespace dawdle
