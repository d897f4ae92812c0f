/*
 * Makes and maintains the Box2D joint behind each `Joint2D`. `Begin` checks both ends, works the
 * anchors out again when a setting has changed, creates the tie if there is none, and copies the
 * component's fields into it. `EndSubstep` then adds up the load that `Overloaded` weighs after
 * the step. The joint's own body is Box2D's body B, and the connected body, or else the ground, is
 * body A. The link shares ownership of the simulation for as long as it is tied.
 */
#include "platform/physics/flat/link.h"

#include "platform/physics/flat/simulation.h"
#include "platform/physics/roster.h"

namespace dawdle {

Joint2D::Joint2D() : _link(std::make_unique<flat::Link>(*this)) {}
Joint2D::~Joint2D() { Roster<flat::Link>::Remove(_link.get()); }
void Joint2D::OnEnable() { Roster<flat::Link>::Add(_link.get()); }

// Off the roster, `Begin` no longer runs, so the tie has to go here. `_setting` stays: enabled
// again with the same setting, the joint keeps its old anchors and rest angle.
void Joint2D::OnDisable() {
  Roster<flat::Link>::Remove(_link.get());
  _link->Untie();
}

float HingeJoint2D::angle() const { return link().Angle(); }

namespace flat {
namespace {

void DriveHinge(b2RevoluteJoint& tie, const HingeJoint2D& hinge) {
  tie.EnableMotor(hinge.motor.maxTorque > 0);
  tie.SetMotorSpeed(Radians(hinge.motor.speed));
  tie.SetMaxMotorTorque(std::max(hinge.motor.maxTorque, 0.f));
  tie.EnableLimit(hinge.limits.has_value());
  if (const auto& limits = hinge.limits) {
    // Box2D requires lower <= upper, so limits of 30 and -10 are passed as -10 to 30.
    tie.SetLimits(Radians(std::min(limits->min, limits->max)), Radians(std::max(limits->min, limits->max)));
  }
}

void DriveDistance(b2DistanceJoint& tie, DistanceJoint2D& rod) {
  if (!rod.distance) rod.distance = b2Distance(tie.GetAnchorA(), tie.GetAnchorB());
  const float before = tie.GetLength(), length = tie.SetLength(*rod.distance);
  if (length != before) tie.GetBodyB()->SetAwake(true);
  const auto* spring = dynamic_cast<const SpringJoint2D*>(&rod);
  float stiffness = 0, damping = 0;
  if (spring) b2LinearStiffness(stiffness, damping, spring->frequency, spring->damping, tie.GetBodyA(), tie.GetBodyB());
  // A rope that is not taut loses its spring force, so it pulls but does not push: at length 3
  // with the anchors 2 apart, stiffness and damping are 0.
  const bool slack = rod.rope && b2Distance(tie.GetAnchorA(), tie.GetAnchorB()) < length;
  tie.SetStiffness(slack ? 0 : stiffness);
  tie.SetDamping(slack ? 0 : damping);
  // Each end of the range is clamped by the other.
  const float least = spring || rod.rope ? b2_linearSlop : length, most = spring ? b2_maxFloat : length;
  // The upper end is tried twice because one order cannot serve both directions. Shrinking a rod
  // from 5 to 2, the first call is held at 5 by the old lower end; the lower end then drops to 2,
  // and the last call gets through.
  if (tie.GetMaxLength() != most) tie.SetMaxLength(most);
  if (tie.GetMinLength() != least) tie.SetMinLength(least);
  if (tie.GetMaxLength() != most) tie.SetMaxLength(most);
}

void DriveTarget(b2MouseJoint& tie, TargetJoint2D& pull) {
  // Without a target, the joint adopts the point where it holds the body now, and so starts
  // without a pull.
  if (!pull.target) pull.target = FromBox2D(tie.GetAnchorB());
  float stiffness = 0, damping = 0;
  b2LinearStiffness(stiffness, damping, pull.frequency, pull.damping, tie.GetBodyA(), tie.GetBodyB());
  tie.SetStiffness(stiffness);
  tie.SetDamping(damping);
  tie.SetMaxForce(pull.maxForce);
  tie.SetTarget(ToBox2D(*pull.target));
}

}  // namespace

bool Link::Holds(const Body& body) const {
  return _tie && (_tie->GetBodyA() == body.rigid() || _tie->GetBodyB() == body.rigid());
}

Pose Link::OtherPose() const { return _joint.connected ? Pose::Of(*_joint.connected->object()) : Pose(); }

float Link::Angle() const {
  // Wrapped to half a turn either way. With a rest angle of 60 degrees, the other body at 30 and
  // the own at 120, the result is 30.
  return _setting ? Degrees(Turn(OtherPose().angle + _restAngle, Pose::Of(*_joint.object()).angle)) : 0;
}

void Link::Begin(const std::shared_ptr<Simulation>& simulation) {
  _force = {};
  _torque = 0;
  const Ref<RigidBody2D> own = _joint.Get<RigidBody2D>();
  const Ref<RigidBody2D> other = dynamic_cast<TargetJoint2D*>(&_joint) ? nullptr : _joint.connected;
  // A reference with an id that no longer resolves is a lost body, not an absent one; the joint
  // lets go instead of tying itself to the ground.
  if (!own || own == other || (other.id() != 0 && !other)) return Untie();

  const auto* rod = dynamic_cast<const DistanceJoint2D*>(&_joint);
  const Setting setting{other.id(), _joint.anchor, rod ? rod->connectedAnchor : Vec2(0)};
  if (setting != _setting) Capture(setting);
  const bool present = own->state().rigid() && (!other || other->state().rigid());
  if (!present || !(own->state().dynamic() || (other && other->state().dynamic()))) return Untie();

  // Box2D fixes this flag when a joint is created, so a change needs a new tie. The ground has no
  // fixtures, so there it makes no difference.
  if (_tie && other && _tie->GetCollideConnected() != _joint.collideConnected) Untie();
  if (!_tie) {
    _simulation = simulation;
    Tie(own->state().rigid(), other ? other->state().rigid() : simulation->ground());
  }
  Drive();
}

void Link::Capture(const Setting& setting) {
  Untie();
  _setting = setting;
  const Pose own = Pose::Of(*_joint.object());
  // `ToWorld` applies the object's scale, which a `Pose` lacks. Anchor (1, 0) on an unturned
  // object at (3, 0) with scale 2 is (5, 0) in the world and (2, 0) in `_ownAnchor`.
  Vec2 anchor(_joint.object()->ToWorld(Vec3(setting.anchor, 0)));
  _ownAnchor = own.ToLocal(anchor);
  if (dynamic_cast<DistanceJoint2D*>(&_joint)) {
    const Vec3 far(setting.connectedAnchor, 0);
    anchor = Vec2(_joint.connected ? _joint.connected->object()->ToWorld(far) : far);
  }
  _otherAnchor = OtherPose().ToLocal(anchor);
  _restAngle = own.angle - OtherPose().angle;
}

void Link::Tie(b2Body* own, b2Body* other) {
  const auto create = [&]<class Definition>(Definition definition) {
    definition.bodyA = other;
    definition.bodyB = own;
    definition.collideConnected = _joint.collideConnected;
    if constexpr (requires { definition.localAnchorA; }) {
      definition.localAnchorA = ToBox2D(_otherAnchor);
      definition.localAnchorB = ToBox2D(_ownAnchor);
    } else {
      // A mouse joint grabs body B wherever its target lies at creation, so it starts at the own
      // anchor; `Drive` sets the real target afterwards.
      definition.target = own->GetWorldPoint(ToBox2D(_ownAnchor));
    }
    if constexpr (requires { definition.referenceAngle; }) {
      const float between = own->GetAngle() - other->GetAngle();  // May include whole turns.
      // Picks the rest angle's equivalent nearest to `between`. At 370 degrees with a rest angle
      // of 5, `Turn` gives 5 and the reference is 365, so the hinge reads 5 and not 365 against
      // its limits.
      definition.referenceAngle = between - Turn(_restAngle, between);
    }
    return _simulation->world().CreateJoint(&definition);
  };
  if (dynamic_cast<HingeJoint2D*>(&_joint)) {
    _tie = create(b2RevoluteJointDef());
  } else if (dynamic_cast<DistanceJoint2D*>(&_joint)) {
    _tie = create(b2DistanceJointDef());
  } else if (dynamic_cast<TargetJoint2D*>(&_joint)) {
    _tie = create(b2MouseJointDef());
  } else {
    _tie = create(b2WeldJointDef());
  }
  // Creating a joint does not wake its bodies, and a sleeping one would ignore it.
  own->SetAwake(true);
}

void Link::Drive() {
  // The static casts hold because `Tie` chose the joint's type by the same dynamic casts. A weld
  // has nothing to drive.
  if (auto* hinge = dynamic_cast<HingeJoint2D*>(&_joint)) DriveHinge(static_cast<b2RevoluteJoint&>(*_tie), *hinge);
  if (auto* rod = dynamic_cast<DistanceJoint2D*>(&_joint)) DriveDistance(static_cast<b2DistanceJoint&>(*_tie), *rod);
  if (auto* pull = dynamic_cast<TargetJoint2D*>(&_joint)) DriveTarget(static_cast<b2MouseJoint&>(*_tie), *pull);
}

void Link::Untie() {
  // The joint goes before the pointer is dropped, since this link may be the world's last owner.
  if (_tie) _simulation->world().DestroyJoint(std::exchange(_tie, nullptr));
  _simulation = nullptr;
}

void Link::EndSubstep() {
  // Until it has been solved once, a joint's reaction is not defined.
  if (!_tie || !_tie->GetBodyB()->IsAwake()) return;
  // Dividing each substep's impulse by the whole step makes the sum a mean: under a steady force
  // of 100, each of 4 substeps adds 25.
  _force += FromBox2D(_tie->GetReactionForce(1 / Time::kStep));
  _torque += _tie->GetReactionTorque(1 / Time::kStep);
}

bool Link::Overloaded() const { return Length(_force) > _joint.breakForce || std::abs(_torque) > _joint.breakTorque; }

}  // namespace flat
}  // namespace dawdle
