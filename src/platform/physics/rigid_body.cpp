/*
 * Turns the calls made on a 3D body into changes to its velocities, or into accelerations and
 * goals kept in its `solid::Body`. The force calls all end in `AddForce` and `AddTorque`, which
 * ignore a body that is not dynamic. Instant modes change the velocity fields at once, while the
 * others add to the stored accelerations. The body is on the roster from `OnWake` until
 * `OnDestroy`; the destructor's second removal finds nothing if that has run.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/roster.h"
#include "platform/physics/rules.h"
#include "platform/physics/solid/body.h"

namespace dawdle {

RigidBody::RigidBody(float mass) : mass(mass), _state(std::make_unique<solid::Body>(this)) {}
RigidBody::~RigidBody() { Roster<RigidBody>::Remove(this); }

void RigidBody::OnWake() { Roster<RigidBody>::Add(this); }

void RigidBody::OnDestroy() {
  Roster<RigidBody>::Remove(this);
  _state->Leave();
}

bool RigidBody::Pushable() const { return _state->dynamic(); }

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  if (!Pushable()) return;
  // The floor on the mass also prevents division by zero. With mass 2, a `Force` of 10 adds an
  // acceleration of 5.
  const Vec3 change = rules::FeelsMass(mode) ? force / std::max(mass, rules::kLeastMass) : force;
  (rules::Instant(mode) ? velocity : _state->acceleration) += change;
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
  if (!Pushable()) return;
  _state->AssembleNow();
  const Vec3 change = rules::FeelsMass(mode) ? _state->SpinFrom(torque) : torque;
  (rules::Instant(mode) ? angularVelocity : _state->spinUp) += change;
}

void RigidBody::AddRelativeTorque(Vec3 torque, ForceMode mode) { AddTorque(object()->rotation() * torque, mode); }

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
  // Modes that disregard mass are scaled up so that both calls below can use a mode that feels it:
  // at mass 2 a `VelocityChange` of 3 becomes an `Impulse` of 6, which `AddForce` divides back to
  // 3. The torque needs a true force to work from.
  if (!rules::FeelsMass(mode)) force *= std::max(mass, rules::kLeastMass);
  const ForceMode byMass = rules::Instant(mode) ? ForceMode::Impulse : ForceMode::Force;
  AddForce(force, byMass);
  AddTorque(glm::cross(position - worldCenterOfMass(), force), byMass);
}

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius, float lift, ForceMode mode) {
  if (!Pushable()) return;
  const Vec3 center = worldCenterOfMass();
  // The blast strikes the side that faces it, which is what sets things spinning.
  Vec3 struck = center;
  // The nearest collider point replaces the centre only if it is closer to the blast. A body
  // without parts is struck at its centre and gets no spin.
  for (const solid::Part& part : _state->parts()) {
    const Vec3 point = part.collider->ClosestPoint(origin);
    if (Distance(point, origin) < Distance(struck, origin)) struck = point;
  }
  // Measured to the struck point, not the centre: 4 away with a radius of 10 leaves 0.6 of the
  // force, and beyond the radius nothing.
  const float strength = radius > 0 ? Clamp01(1 - Distance(struck, origin) / radius) : 1;
  // A blast exactly at the centre without lift has no direction; the next line then pushes
  // straight up.
  const Vec3 away = Normalized(center - origin + kUp * lift);
  AddForceAtPosition((away == Vec3(0) ? kUp : away) * (force * strength), struck, mode);
}

void RigidBody::MovePosition(Vec3 position) { _state->positionGoal = position; }
void RigidBody::MoveRotation(Quat rotation) { _state->rotationGoal = glm::normalize(rotation); }

void RigidBody::Stop() {
  velocity = angularVelocity = _state->acceleration = _state->spinUp = {};
  _state->positionGoal.reset();
  _state->rotationGoal.reset();
}

void RigidBody::Sleep() {
  // Velocities must be cleared too, or `sleeping()` would still answer false.
  Stop();
  _state->Sleep();
}

void RigidBody::WakeUp() { _state->Rouse(); }
// The velocities are compared as well, so a body whose velocity field was just set counts as awake
// even while the flag still stands.
bool RigidBody::sleeping() const { return _state->asleep && velocity == Vec3(0) && angularVelocity == Vec3(0); }

Vec3 RigidBody::worldCenterOfMass() {
  _state->AssembleNow();
  return object()->position() + object()->rotation() * _state->centerOfMass();
}

Vec3 RigidBody::VelocityAt(Vec3 worldPoint) {
  // Adds the turning about the centre of mass: a spin of 2 about z gives a point 3 along x an
  // extra 6 along y.
  return velocity + glm::cross(angularVelocity, worldPoint - worldCenterOfMass());
}

}  // namespace dawdle
