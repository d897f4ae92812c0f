/*
 * Carries one object's motion into Box2D before a step and back out after it. Begin reads the
 * pose, velocities and requests, rebuilds the Box2D body if its make-up changed, and sets its
 * speed; BeginSubstep applies forces; End writes the outcome to the object and its owner and
 * clears the requests. With no owner the body is static, with an owner that is not dynamic it is
 * kinematic. `_pose`, `_velocity` and `_spin` remember what was last seen, so a difference at the
 * next Begin reveals a change made from outside.
 */
#include "platform/physics/flat/body.h"

#include "platform/physics/flat/simulation.h"
#include "platform/physics/rules.h"

namespace dawdle::flat {
namespace {

/// Box2D cannot freeze a position, so a body that may only turn is made too heavy to shift.
constexpr float kPinnedMass = 1e6f;

bool Pinned(Freeze freeze) { return Has(freeze, Freeze::PositionX | Freeze::PositionY); }
// Gives 1 for a free axis and 0 for a frozen one, to multiply vectors by: with x frozen it is (0,
// 1).
Vec2 FreeAxes(Freeze freeze) { return {!Has(freeze, Freeze::PositionX), !Has(freeze, Freeze::PositionY)}; }

}  // namespace

// The body's user data points to its Body and the fixture's is an index into `_parts`, so `_parts`
// must not change while the fixtures exist.
Collider2D& Body::ColliderOf(b2Fixture& fixture) {
  const auto* body = reinterpret_cast<const Body*>(fixture.GetBody()->GetUserData().pointer);
  return *body->_parts.at(fixture.GetUserData().pointer).collider;
}

void Body::Leave() {
  if (!_simulation) return;
  // `_simulation` is already null while Remove runs, so a Leave reached from there returns at
  // once.
  std::exchange(_simulation, nullptr)->Remove(*this);
  asleep = false;
  _rigid = nullptr;
}

void Body::Sleep() {
  asleep = true;
  // The owner's velocity is not touched. If it is not zero at the next Begin, it differs from this
  // record and rouses the body.
  _velocity = {};
  _spin = 0;
}

void Body::Rouse() {
  asleep = false;
  if (_rigid) _rigid->SetAwake(true);
}

void Body::Assemble(const Object& object, std::span<Collider2D* const> colliders) {
  const Pose pose = Pose::Of(object);
  const auto partOf = [&](Collider2D& collider) {
    const Shape& shape = collider.shape();
    return Part{&collider, shape.pieces(), {pose.ToLocal(shape.pose().position), Turn(pose.angle, shape.pose().angle)}};
  };
  // A mass of 0 marks a body that is not dynamic; BeginSubstep relies on it.
  const float mass = dynamic() ? std::max(_owner->mass, rules::kLeastMass) : 0;
  const Freeze freeze = dynamic() ? _owner->freeze : Freeze::None;
  bool same = mass == _mass && freeze == _freeze && colliders.size() == _parts.size();
  for (size_t i = 0; same && i < colliders.size(); ++i) {
    const Part part = partOf(*colliders[i]);
    // Parts are compared with a tolerance, because their local poses are worked out anew from
    // world poses and rounding would otherwise rebuild a moving body.
    same = part.pieces == _parts[i].pieces && rules::Close(part.pose.position, _parts[i].pose.position) &&
           std::abs(Turn(part.pose.angle, _parts[i].pose.angle)) < 1e-4f;
  }
  if (same) return;

  // Must precede the change to `_parts`, which live fixtures index. It also clears `_rigid`, which
  // makes Begin join again.
  Leave();
  _mass = mass;
  _freeze = freeze;
  _parts.clear();
  for (Collider2D* collider : colliders) _parts.push_back(partOf(*collider));
  Measure();
}

void Body::AssembleNow() {
  std::vector<Collider2D*> found;
  for (const Ref<Collider2D>& collider : _owner->object()->GetAllInChildren<Collider2D>()) {
    if (collider->enabled() && !collider->isTrigger && collider->body().get() == _owner) found.push_back(&*collider);
  }
  // Assemble compares part by part, so a different order would look like a change.
  std::ranges::sort(found, {}, &Collider2D::id);
  Assemble(*_owner->object(), found);
}

// Finds the centre and inertia at density 1, where mass equals area, then scales to the real mass.
// Box2D gives inertia about the body's origin, so the centre's squared distance is taken off: a
// unit square at (2, 0) has 4.1667 - 4 = 0.1667, and with mass 3 that makes 0.5. Lines have no
// area, so they fall back to centre 0 and an inertia equal to the mass.
void Body::Measure() {
  float area = 0, aboutOrigin = 0;
  Vec2 moment;
  for (const Part& part : _parts) {
    for (const Piece& piece : *part.pieces) {
      b2MassData data;
      AsShape(Moved(piece, part.pose)).ComputeMass(&data, 1);
      area += data.mass;
      moment += FromBox2D(data.center) * data.mass;
      aboutOrigin += data.I;
    }
  }
  // A pinned body turns about its object's position, so its centre is put there.
  _center = area > 0 && !Pinned(_freeze) ? moment / area : Vec2(0);
  // The floor keeps the inertia above the rounding of Box2D's own shift to the centre.
  const float offset = glm::dot(_center, _center);
  _inertia = _mass * (area > 0 ? std::max(aboutOrigin / area - offset, 1e-5f * (1 + offset)) : 1);
}

void Body::Join(const std::shared_ptr<Simulation>& simulation) {
  b2BodyDef definition;
  definition.type = dynamic() ? b2_dynamicBody : _owner ? b2_kinematicBody : b2_staticBody;
  definition.position = ToBox2D(_pose->position);
  definition.angle = _pose->angle;
  definition.fixedRotation = Has(_freeze, Freeze::RotationZ);
  // Box2D's own gravity is off because BeginSubstep applies it, scaled for each owner.
  definition.gravityScale = 0;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  _simulation = simulation;
  _rigid = simulation->world().CreateBody(&definition);
  for (size_t i = 0; i < _parts.size(); ++i) {
    for (const Piece& piece : *_parts[i].pieces) {
      const Piece moved = Moved(piece, _parts[i].pose);
      b2FixtureDef fixture;
      fixture.shape = &AsShape(moved);
      fixture.userData.pointer = i;
      _rigid->CreateFixture(&fixture);
    }
  }
  // SetMassData expects inertia about the origin, so the shift that Measure took off is added
  // back. It comes after the fixtures, which have no density of their own.
  const b2MassData mass{Pinned(_freeze) ? _mass * kPinnedMass : _mass, ToBox2D(_center),
                        _inertia + _mass * glm::dot(_center, _center)};
  _rigid->SetMassData(&mass);
}

void Body::Begin(const Object& object, const std::shared_ptr<Simulation>& simulation) {
  Pose pose = Pose::Of(object);
  if (_owner && !dynamic()) {
    if (_owner->sweeps && _pose && pose != _pose) {
      // A sweeping body that was moved from outside goes back to its last pose and gets the new
      // one as its goal, so it travels there during the step and pushes what is in the way.
      positionGoal = positionGoal.value_or(pose.position);
      angleGoal = angleGoal.value_or(pose.angle);
      pose = *_pose;
    }
    if (!positionGoal && _owner->velocity != Vec2(0)) positionGoal = pose.position + _owner->velocity * Time::kStep;
    if (!angleGoal && _owner->angularVelocity != 0) {
      angleGoal = pose.angle + Radians(_owner->angularVelocity) * Time::kStep;
    }
  }
  // True on the first call as well, when `_pose` is still empty.
  const bool teleported = std::exchange(_pose, pose) != pose;
  _goal = {positionGoal.value_or(pose.position), pose.angle + Turn(pose.angle, angleGoal.value_or(pose.angle))};
  // Pose and goal are set even without a simulation, so End can still carry out a requested move.
  if (!simulation) return Leave();

  Assemble(object, colliders);
  const bool joining = !_rigid;
  if (joining) {
    Join(simulation);
  } else if (teleported) {
    // Wakes the neighbours at the old place, such as a stack that rested on it; the call after the
    // move wakes those at the new one.
    simulation->WakeAround(*_rigid);
    // Whole turns are kept, since hinges count them.
    _rigid->SetTransform(ToBox2D(pose.position), _rigid->GetAngle() + Turn(_rigid->GetAngle(), pose.angle));
  }
  if (joining || teleported) simulation->WakeAround(*_rigid);

  if (dynamic()) {
    BeginDynamic(teleported && !joining);
  } else {
    // The speed that covers the whole way to the goal in exactly one step.
    _velocity = (_goal.position - pose.position) / Time::kStep;
    _spin = Degrees(_goal.angle - pose.angle) / Time::kStep;
    _rigid->SetLinearVelocity(ToBox2D(_velocity));
    _rigid->SetAngularVelocity(Radians(_spin));
  }
}

void Body::BeginDynamic(bool teleported) {
  const Vec2 gravity = Physics2D::gravity() * _owner->gravityScale;
  // End copies the resulting velocities to the owner, so a difference here means that they were
  // set since.
  const bool changed = _owner->velocity != _velocity || _owner->angularVelocity != _spin || gravity != _gravity ||
                       acceleration != Vec2(0) || spinUp != 0;
  if (changed || teleported || positionGoal || angleGoal) {
    Rouse();
  } else if (asleep) {
    _rigid->SetAwake(false);
  }
  _gravity = gravity;
  // Box2D's linear velocity is that of the centre of mass, not of the origin. With the centre at
  // (1, 0), a quarter turn anticlockwise on the spot moves it by (-1, 1).
  const Vec2 shift = _goal.ToWorld(_center) - _pose->ToWorld(_center);
  _velocity = (positionGoal ? shift / Time::kStep : _owner->velocity) * FreeAxes(_freeze);
  _spin = angleGoal ? Degrees(_goal.angle - _pose->angle) / Time::kStep : _owner->angularVelocity;
  if (Has(_freeze, Freeze::RotationZ)) _spin = spinUp = 0;
  _rigid->SetLinearVelocity(ToBox2D(_velocity));
  _rigid->SetAngularVelocity(Radians(_spin));
  // Damping would make a body with a goal fall short of it.
  _rigid->SetLinearDamping(positionGoal ? 0 : std::max(_owner->drag, 0.f));
  _rigid->SetAngularDamping(angleGoal ? 0 : std::max(_owner->angularDrag, 0.f));
  _rigid->SetBullet(_owner->continuous);
}

// Box2D caps how far a body moves and turns in one of its steps, so fast bodies need several. If
// b2_maxTranslation is 2, a travel of 3 asks for 2 * 3 / 2 = 3 substeps; a turn of 3 radians asks
// for 2.
int Body::SubstepsWanted() const {
  const float travel = Length(_velocity + (acceleration + _gravity) * Time::kStep) * Time::kStep;
  const float turn = std::abs(Radians(_spin) + spinUp * Time::kStep) * Time::kStep;
  // With room for what it strikes to fly off twice as fast.
  return static_cast<int>(std::ceil(Clamp(std::max(2 * travel / b2_maxTranslation, turn / 1.5f), 1, 1000)));
}

void Body::BeginSubstep() {
  if (_mass == 0 || !_rigid->IsAwake()) return;
  const Vec2 free = FreeAxes(_freeze);
  // Contacts in the substep before may have pushed along a frozen axis, so that part is removed
  // each time.
  if (free != Vec2(1)) _rigid->SetLinearVelocity(ToBox2D(FromBox2D(_rigid->GetLinearVelocity()) * free));
  // With a goal the speed is already exact, and gravity would bend the path. The factor `_mass`
  // makes the result an acceleration that does not depend on mass.
  if (!positionGoal) _rigid->ApplyForceToCenter(ToBox2D((_gravity + acceleration) * free * _mass), false);
  _rigid->ApplyTorque(spinUp * _inertia, false);
}

void Body::End(Object& object) {
  const Vec2 start = _pose->position;
  if (dynamic() && _rigid) {
    const Vec2 free = FreeAxes(_freeze);
    // A body that slept throughout keeps the goal from Begin, so rounding cannot nudge its object.
    if (_rigid->IsAwake() || !asleep) {
      const Vec2 placed = FromBox2D(_rigid->GetPosition());
      // Frozen axes keep their start: from (1, 2) to (1.5, 2.3) with x frozen gives (1, 2.3).
      _goal = {glm::mix(start, placed, glm::bvec2(free)), _rigid->GetAngle()};
      if (_goal.position != placed) _rigid->SetTransform(ToBox2D(_goal.position), _goal.angle);
    }
    asleep = !_rigid->IsAwake();
    // Speed toward a goal was just the means of getting there, so the body ends at rest.
    _owner->velocity = _velocity = positionGoal ? Vec2(0) : FromBox2D(_rigid->GetLinearVelocity()) * free;
    _owner->angularVelocity = _spin = angleGoal ? 0 : Degrees(_rigid->GetAngularVelocity());
  } else {
    // Puts the body exactly on its goal, without the rounding gathered over the substeps.
    if (_rigid && _goal != _pose) _rigid->SetTransform(ToBox2D(_goal.position), _rigid->GetAngle());
    asleep = false;
  }

  // A kinematic body with nowhere to go rides on its parent, which this step may have moved.
  if (dynamic() || positionGoal || angleGoal) {
    const Pose now = Pose::Of(object);
    if (now.position != _goal.position) object.SetPosition(Vec3(_goal.position, object.position().z));
    if (now.angle != _goal.angle) object.RotateWorld(kForward, Degrees(Turn(now.angle, _goal.angle)));
    // Read back rather than copied from `_goal`: rounding through the parents' transforms would
    // otherwise look like a teleport at the next Begin.
    _pose = Pose::Of(object);
  }
  _travel = _pose->position - start;
  // Requests last for one step, so they have to be made again for the next.
  acceleration = {};
  spinUp = 0;
  positionGoal.reset();
  angleGoal.reset();
}

}  // namespace dawdle::flat
