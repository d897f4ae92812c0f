#pragma once

#include "platform/physics/flat/body.h"
#include "platform/physics/joint_2d.h"

namespace dawdle::flat {

/// A `Joint2D` as Box2D knows it.
class Link {
 public:
  explicit Link(Joint2D& joint) : _joint(joint) {}
  ~Link() { Untie(); }

  uint64_t id() const { return _joint.id(); }
  Joint2D& joint() const { return _joint; }
  bool Holds(const Body& body) const;
  /// Degrees that the own body has turned against the other.
  float Angle() const;

  // A step, in order.
  void Begin(const std::shared_ptr<Simulation>& simulation);
  void EndSubstep();
  bool Overloaded() const;

  void Untie();

 private:
  /// What the anchors were worked out from.
  struct Setting {
    uint64_t connected = 0;
    Vec2 anchor, connectedAnchor;
    bool operator==(const Setting&) const = default;
  };

  void Capture(const Setting& setting);
  void Tie(b2Body* own, b2Body* other);
  void Drive();
  Pose OtherPose() const;

  Joint2D& _joint;
  std::optional<Setting> _setting;
  Vec2 _ownAnchor, _otherAnchor;  ///< Relative to the bodies' poses.
  float _restAngle = 0;

  std::shared_ptr<Simulation> _simulation;
  b2Joint* _tie = nullptr;
  Vec2 _force;  ///< Averages over the step.
  float _torque = 0;
};

}  // namespace dawdle::flat
