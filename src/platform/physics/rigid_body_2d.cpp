/*
 * The 2D counterpart of the 3D body: calls change its velocities at once or leave accelerations
 * and goals in its `flat::Body`. Angles and spin are degrees in the public fields and radians in
 * that state, so each crossing converts. `AddForceAtPosition` splits into `AddForce` and
 * `AddTorque`, where bodies that are not dynamic are turned away.
 */
#include "platform/physics/rigid_body_2d.h"

#include "platform/physics/flat/body.h"
#include "platform/physics/roster.h"
#include "platform/physics/rules.h"

namespace dawdle {

RigidBody2D::RigidBody2D(float mass) : mass(mass), _state(std::make_unique<flat::Body>(this)) {}
RigidBody2D::~RigidBody2D() { Roster<RigidBody2D>::Remove(this); }

void RigidBody2D::OnWake() { Roster<RigidBody2D>::Add(this); }

void RigidBody2D::OnDestroy() {
  Roster<RigidBody2D>::Remove(this);
  _state->Leave();
}

bool RigidBody2D::Pushable() const { return _state->dynamic(); }

void RigidBody2D::AddForce(Vec2 force, ForceMode mode) {
  if (!Pushable()) return;
  const Vec2 change = rules::FeelsMass(mode) ? force / std::max(mass, rules::kLeastMass) : force;
  (rules::Instant(mode) ? velocity : _state->acceleration) += change;
}

void RigidBody2D::AddTorque(float torque, ForceMode mode) {
  if (!Pushable()) return;
  _state->AssembleNow();
  // Without mass the torque is taken directly as radians. An `Impulse` of 6 on an inertia of 3
  // gives 2 radians a second, added to `angularVelocity` as about 114.6 degrees.
  const float radians = rules::FeelsMass(mode) ? torque / _state->inertia() : torque;
  if (rules::Instant(mode)) {
    angularVelocity += Degrees(radians);
  } else {
    _state->spinUp += radians;
  }
}

void RigidBody2D::AddForceAtPosition(Vec2 force, Vec2 position, ForceMode mode) {
  // Multiplying by the mass here cancels the division in `AddForce`, so the mode's meaning
  // survives the switch to `Impulse` or `Force`.
  if (!rules::FeelsMass(mode)) force *= std::max(mass, rules::kLeastMass);
  const ForceMode byMass = rules::Instant(mode) ? ForceMode::Impulse : ForceMode::Force;
  // The centre of mass is read below before `AddTorque` gets to assemble the body itself.
  _state->AssembleNow();
  AddForce(force, byMass);
  // In 2D the cross product is a single number, the torque about z; a force in line with the
  // centre of mass gives 0.
  AddTorque(flat::Cross(position - flat::Pose::Of(*object()).ToWorld(_state->centerOfMass()), force), byMass);
}

void RigidBody2D::MovePosition(Vec2 position) { _state->positionGoal = position; }
void RigidBody2D::MoveRotation(float degrees) { _state->angleGoal = Radians(degrees); }

void RigidBody2D::Stop() {
  velocity = _state->acceleration = {};
  angularVelocity = _state->spinUp = 0;
  _state->positionGoal.reset();
  _state->angleGoal.reset();
}

void RigidBody2D::Sleep() {
  Stop();
  _state->Sleep();
}

void RigidBody2D::WakeUp() { _state->Rouse(); }
// The flag alone is not enough: a velocity written since the body fell asleep makes this false.
bool RigidBody2D::sleeping() const { return _state->asleep && velocity == Vec2(0) && angularVelocity == 0; }
Vec2 RigidBody2D::position() const { return Vec2(object()->position()); }
float RigidBody2D::rotation() const { return Degrees(flat::Pose::Of(*object()).angle); }

}  // namespace dawdle
