/*
 * Ties two bodies, or a body and the world, with a Bullet constraint, or with spring impulses
 * worked out here. Begin captures the anchor frames when the joint's settings change, ties or
 * unties as the bodies allow, and passes a hinge's motor and limits on. BeginSubstep then applies
 * spring impulses, and EndSubstep gathers the constraint's load, which Overloaded compares with
 * the breaking limits. The bodies must have begun their step before Begin, which asks whether they
 * are simulated. A set `_simulation` means that the link is tied.
 */
#include "platform/physics/solid/link.h"

#include "platform/core/time.h"
#include "platform/physics/roster.h"
#include "platform/physics/solid/simulation.h"

namespace dawdle {

Joint::Joint() : _link(std::make_unique<solid::Link>(*this)) {}
// The roster was given a bare pointer, so it has to go before `_link` is destroyed.
Joint::~Joint() { Roster<solid::Link>::Remove(_link.get()); }
void Joint::OnEnable() { Roster<solid::Link>::Add(_link.get()); }

void Joint::OnDisable() {
  Roster<solid::Link>::Remove(_link.get());
  _link->Untie();
}

float HingeJoint::angle() const { return link().Angle(); }

namespace solid {
namespace {

constexpr float kLimitCreep = 0.2f;  ///< Radians a second at which a hinge may reach its limit.

/// Degrees about z.
float TurnBetween(Quat from, Quat to) {
  const Quat turn = glm::conjugate(from) * to;
  // Twice the arctangent can leave the half circle: 30 degrees held by the negated quaternion
  // comes out as -330, which wraps back to 30.
  return DeltaAngle(0, Degrees(2 * std::atan2(turn.z, turn.w)));
}

/// The impulse of a damped spring that is `stretch` from rest and moving away at `speed`. It is worked out from the
/// speed that it will leave behind, which keeps it stable however stiff it is.
float SpringImpulse(float stiffness, float damping, float stretch, float speed, float inverseMass, float seconds) {
  // With stiffness 100, no damping, stretch 0.1, no speed, inverse mass 1 and 0.01 s, the
  // resistance is 0.01 and the impulse -0.1 / 1.01. However large the stiffness, the speed left
  // tends to -stretch / seconds, which closes the gap in one go.
  const float resistance = (damping + stiffness * seconds) * seconds;
  return -(stiffness * stretch * seconds + resistance * speed) / (1 + resistance * inverseMass);
}

Vec3 Position(const btRigidBody& body) { return FromBullet(body.getCenterOfMassPosition()); }

/// 1 / inertia of a body that swings about an axis through `pivot`.
float InverseInertia(const btRigidBody& body, Vec3 pivot, Vec3 axis) {
  if (body.getInvMass() == 0) return 0;
  const Vec3 arm = glm::cross(axis, Position(body) - pivot);
  // The parallel axis theorem: an inertia of 1 and a mass of 2 at an arm of 1 give 1 / (1 + 2).
  return 1 / (1 / body.computeAngularImpulseDenominator(ToBullet(axis)) + glm::dot(arm, arm) / body.getInvMass());
}

/// Adds spin about `pivot`, along with the velocity that goes with it.
void Swing(btRigidBody& body, Vec3 pivot, Vec3 spin) {
  if (body.getInvMass() == 0) return;
  const btVector3 velocity = ToBullet(glm::cross(spin, Position(body) - pivot));
  body.setAngularVelocity(body.getAngularVelocity() + ToBullet(spin) * body.getAngularFactor());
  body.setLinearVelocity(body.getLinearVelocity() + velocity * body.getLinearFactor());
}

}  // namespace

float Link::Angle() const {
  if (!_setting) return 0;
  const Quat other = _joint.connected ? _joint.connected->object()->rotation() : Quat();
  return TurnBetween(other * _otherFrame.rotation, _joint.object()->rotation() * _ownFrame.rotation);
}

void Link::Begin(const std::shared_ptr<Simulation>& simulation, float substep) {
  _force = _torque = {};
  const auto* hinge = dynamic_cast<const HingeJoint*>(&_joint);
  const auto* spring = dynamic_cast<const SpringJoint*>(&_joint);
  const Ref<RigidBody> own = _joint.Get<RigidBody>(), other = _joint.connected;
  // An id without a body means that the connected one is gone. The link then lets go rather than
  // tie its body to the world.
  if (!own || own == other || (other.id() != 0 && !other)) return Untie();

  const Setting setting{other.id(), _joint.anchor, hinge ? hinge->axis : kForward,
                        spring ? spring->connectedAnchor : std::nullopt};
  // Untie keeps `_setting` and the frames, so a joint that is tied again returns to its old rest
  // pose unless a setting has changed.
  if (setting != _setting) Capture(setting);
  const bool present = own->state().simulated() && (!other || other->state().simulated());
  if (!present || !(own->state().dynamic() || (other && other->state().dynamic()))) return Untie();

  if (_collides != _joint.collideConnected) Untie();
  if (!_simulation) {
    _simulation = simulation;
    _own = &own->state();
    _other = other ? &other->state() : nullptr;
    Tie();
  }
  if (hinge) Drive(*hinge, substep);
  // Bullet lets bodies sleep together only if both are dynamic and a constraint joins them.
  const bool apart = spring || !_own->dynamic() || (_other && !_other->dynamic());
  const auto stirs = [](Body& body) { return body.awake() && body.rigid().getDeactivationTime() == 0; };
  // A body whose deactivation time is 0 is moving or was just roused, and wakes its sleeping
  // partner. One that is counting down does not, or the pair would keep each other up.
  if (apart && _other && _own->awake() != _other->awake() && (stirs(*_own) || stirs(*_other))) Rouse();
}

void Link::Capture(const Setting& setting) {
  Untie();
  _setting = setting;
  const Ref<Object> own = _joint.object(), other = _joint.connected ? _joint.connected->object() : nullptr;
  Pose frame{own->ToWorld(setting.anchor), own->rotation() * FromToRotation(kForward, setting.axis)};
  _ownFrame = Pose{own->position(), own->rotation()}.ToLocal(frame);
  // Without an anchor of its own the other side gets the same frame, so the present pose is the
  // rest pose and a hinge starts at 0 degrees. With no other body the frame stays in the world.
  if (setting.connectedAnchor) {
    frame.position = other ? other->ToWorld(*setting.connectedAnchor) : *setting.connectedAnchor;
  }
  _otherFrame = other ? Pose{other->position(), other->rotation()}.ToLocal(frame) : frame;
}

void Link::Tie() {
  // The frames are relative to the objects, but Bullet measures from the centre of mass.
  const btTransform own = ToBullet(Pose{_ownFrame.position - _own->centerOfMass(), _ownFrame.rotation});
  const btTransform other =
      ToBullet(Pose{_otherFrame.position - (_other ? _other->centerOfMass() : Vec3(0)), _otherFrame.rotation});
  if (dynamic_cast<HingeJoint*>(&_joint)) {
    _constraint = std::make_unique<btHingeConstraint>(_own->rigid(), otherRigid(), own, other);
  } else if (dynamic_cast<BallJoint*>(&_joint)) {
    _constraint =
        std::make_unique<btPoint2PointConstraint>(_own->rigid(), otherRigid(), own.getOrigin(), other.getOrigin());
  } else if (dynamic_cast<FixedJoint*>(&_joint)) {
    _constraint = std::make_unique<btFixedConstraint>(_own->rigid(), otherRigid(), own, other);
  }
  _collides = _joint.collideConnected;
  if (_constraint) {
    // Clears what an earlier constraint left, since EndSubstep may read the feedback before a
    // solver has written it.
    _feedback.m_appliedForceBodyA = _feedback.m_appliedTorqueBodyA = btVector3(0, 0, 0);
    _constraint->setJointFeedback(&_feedback);
    _simulation->addConstraint(_constraint.get(), !_collides && _other);
  }
  Rouse();
}

void Link::Untie() {
  if (!_simulation) return;
  if (_constraint) _simulation->removeConstraint(_constraint.get());
  // Has to come before `_own` and `_other` are cleared, as it wakes the bodies through them.
  Rouse();
  _constraint = nullptr;
  _own = _other = nullptr;
  _simulation = nullptr;
}

void Link::Rouse() {
  for (Body* body : {_own, _other}) {
    if (body && body->dynamic()) body->Rouse();
  }
}

void Link::Drive(const HingeJoint& hinge, float substep) {
  if (hinge.motor != _motor || hinge.limits != _limits || hinge.spring.target != _springTarget) Rouse();
  _motor = hinge.motor;
  _limits = hinge.limits;
  _springTarget = hinge.spring.target;

  auto& constraint = static_cast<btHingeConstraint&>(*_constraint);
  // Bullet takes the motor's strength as an impulse: a torque of 10 over 0.005 s is 0.05.
  constraint.enableAngularMotor(_motor.maxTorque > 0, Radians(_motor.speed), _motor.maxTorque * substep);
  if (_limits) {
    constraint.setLimit(Radians(std::min(_limits->min, _limits->max)), Radians(std::max(_limits->min, _limits->max)),
                        0.9f, 0.3f, 0);
  } else {
    // Bullet reads a lower limit above the upper one as no limit.
    constraint.setLimit(1, -1);
  }
}

Pose Link::FrameOf(Body* body, const Pose& frame) const {
  if (!body) return frame;
  // Taken from Bullet because the object's transform is not written until Body::End.
  const Pose placed = FromBullet(body->rigid().getWorldTransform());
  return {placed.ToWorld(frame.position - body->centerOfMass()), placed.rotation * frame.rotation};
}

void Link::BeginSubstep(float seconds) {
  // With both bodies asleep a spring must add nothing, or their velocities would grow unseen.
  if (!_simulation || !(_own->awake() || (_other && _other->awake()))) return;
  if (const auto* hinge = dynamic_cast<const HingeJoint*>(&_joint)) Twist(hinge->spring, seconds);
  if (const auto* spring = dynamic_cast<const SpringJoint*>(&_joint)) Pull(*spring, seconds);
}

void Link::Twist(const HingeJoint::Spring& spring, float seconds) {
  const Pose frame = FrameOf(_own, _ownFrame);
  const Vec3 axis = frame.rotation * kForward;
  btRigidBody &own = _own->rigid(), &other = otherRigid();
  const float ownEase = InverseInertia(own, frame.position, axis);
  const float otherEase = InverseInertia(other, frame.position, axis);
  const float angle = TurnBetween(FrameOf(_other, _otherFrame).rotation, frame.rotation);
  const float speed = glm::dot(FromBullet(own.getAngularVelocity() - other.getAngularVelocity()), axis);
  float impulse = SpringImpulse(spring.stiffness, spring.damping, Radians(DeltaAngle(spring.target, angle)), speed,
                                ownEase + otherEase, seconds);
  if (_limits) {
    // Bullet applies a limit only once it has been passed, so a fast flipper is slowed to land on it.
    const float least = Radians(std::min(std::min(_limits->min, _limits->max) - angle, 0.f)) / seconds;
    const float most = Radians(std::max(std::max(_limits->min, _limits->max) - angle, 0.f)) / seconds;
    const float sought = speed + impulse * (ownEase + otherEase);
    // Adds the impulse that turns the sought speed into the allowed one. Begin ties only if a body
    // is dynamic, so the eases do not add up to 0.
    impulse += (Clamp(sought, least - kLimitCreep, most + kLimitCreep) - sought) / (ownEase + otherEase);
  }
  Swing(own, frame.position, axis * (impulse * ownEase));
  Swing(other, frame.position, axis * (-impulse * otherEase));
}

void Link::Pull(const SpringJoint& spring, float seconds) {
  const btVector3 from = ToBullet(FrameOf(_other, _otherFrame).position);
  const btVector3 to = ToBullet(FrameOf(_own, _ownFrame).position);
  const float stretch = from.distance(to) - std::max(spring.slack, 0.f);
  // Within its slack the spring hangs loose. This also keeps `away` from being normalized from a
  // zero vector.
  if (stretch < 1e-5f) return;
  const btVector3 away = (to - from).normalized();
  btRigidBody &own = _own->rigid(), &other = otherRigid();
  const btVector3 ownArm = to - own.getCenterOfMassPosition(), otherArm = from - other.getCenterOfMassPosition();
  const auto coming = [&](const btRigidBody& body, const btVector3& arm) {
    // Counts the speed that forces already queued, such as gravity, will add in this substep, so
    // the spring does not answer them late.
    return body.getVelocityInLocalPoint(arm) + body.getTotalForce() * (body.getInvMass() * seconds);
  };
  const float speed = away.dot(coming(own, ownArm) - coming(other, otherArm));
  const float ease = own.computeImpulseDenominator(to, away) + other.computeImpulseDenominator(from, away);
  const float impulse = SpringImpulse(spring.stiffness, spring.damping, stretch, speed, ease, seconds);
  own.applyImpulse(away * impulse, ownArm);
  other.applyImpulse(away * -impulse, otherArm);
  // Each impulse is divided by the whole step, so that the sum over the substeps is the average
  // force.
  _force += FromBullet(away) * (impulse / Time::kStep);
}

void Link::EndSubstep(float share) {
  if (!_constraint) return;
  const Vec3 force = FromBullet(_feedback.m_appliedForceBodyA);
  // The feedback's torque is about the centre of mass. Taking away what the force does through
  // this arm leaves the torque at the anchor.
  const Vec3 arm = FrameOf(_own, _ownFrame).position - Position(_own->rigid());
  _force += force * share;
  _torque += (FromBullet(_feedback.m_appliedTorqueBodyA) - glm::cross(arm, force)) * share;
}

// Averages are compared, so a force of 100 in one of four equal substeps counts as 25. A spring
// adds no torque.
bool Link::Overloaded() const { return Length(_force) > _joint.breakForce || Length(_torque) > _joint.breakTorque; }

}  // namespace solid
}  // namespace dawdle
