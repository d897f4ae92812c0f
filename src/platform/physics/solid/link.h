#pragma once

#include "platform/physics/joint.h"
#include "platform/physics/solid/body.h"

namespace dawdle::solid {

/// A `Joint` as Bullet knows it.
class Link {
 public:
  explicit Link(Joint& joint) : _joint(joint) {}
  ~Link() { Untie(); }

  uint64_t id() const { return _joint.id(); }
  Joint& joint() const { return _joint; }
  bool Holds(const Body& body) const { return _own == &body || _other == &body; }
  /// Degrees that the own body has turned about the hinge's axis.
  float Angle() const;

  // A step, in order.
  void Begin(const std::shared_ptr<Simulation>& simulation, float substep);
  void BeginSubstep(float seconds);
  void EndSubstep(float share);
  bool Overloaded() const;

  void Untie();

 private:
  /// What the frames were worked out from.
  struct Setting {
    uint64_t connected = 0;
    Vec3 anchor, axis;
    std::optional<Vec3> connectedAnchor;
    bool operator==(const Setting&) const = default;
  };

  void Capture(const Setting& setting);
  void Tie();
  void Drive(const HingeJoint& hinge, float substep);
  void Twist(const HingeJoint::Spring& spring, float seconds);
  void Pull(const SpringJoint& spring, float seconds);
  void Rouse();
  btRigidBody& otherRigid() const { return _other ? _other->rigid() : btTypedConstraint::getFixedBody(); }
  /// In the world, in the middle of a step.
  Pose FrameOf(Body* body, const Pose& frame) const;

  Joint& _joint;
  std::optional<Setting> _setting;
  Pose _ownFrame, _otherFrame;  ///< Relative to the bodies' objects; a hinge turns about their z.

  std::shared_ptr<Simulation> _simulation;
  Body* _own = nullptr;
  Body* _other = nullptr;
  std::unique_ptr<btTypedConstraint> _constraint;  ///< A spring has none.
  bool _collides = false;
  btJointFeedback _feedback;
  Vec3 _force, _torque;  ///< Averages over the step.

  Motor _motor;
  float _springTarget = 0;
  std::optional<Limits> _limits;
};

}  // namespace dawdle::solid
