/*
 * Mirrors one game object, or one static collider, as a Bullet rigid body and carries its state
 * both ways around a step. Begin reads the pose and fields, rebuilds shape and mass through
 * Assemble and Reshape if they differ, and sets the velocities. BeginSubstep and EndSubstep run
 * within the step, and End writes the result back and clears the requests. Begin must come first,
 * since the others read the pose and goal it sets. The Bullet body sits at the centre of mass
 * while `_pose` and `_goal` are the object's, so Place and End convert between the two.
 */
#include "platform/physics/solid/body.h"

#include "platform/physics/rules.h"
#include "platform/physics/solid/simulation.h"

namespace dawdle::solid {
namespace {

constexpr float kBareInertia = 1;  ///< For each unit of mass, of a body that has no collider.

btEmptyShape noShape;

Pose PoseOf(const Object& object) { return {object.position(), object.rotation()}; }

/// 1 for each free axis, 0 for each frozen one.
Vec3 FreeAxes(Freeze freeze, Freeze x) {
  // Shifting `x` by 0, 1 and 2 has to give the flags for X, Y and Z, so the three must be
  // neighbouring bits.
  const auto isFree = [&](int axis) { return Has(freeze, Freeze(static_cast<int>(x) << axis)) ? 0.f : 1.f; };
  return {isFree(0), isFree(1), isFree(2)};
}

/// The spin that turns one rotation into another in one step.
Vec3 SpinBetween(Quat from, Quat to) {
  Quat turn = to * glm::conjugate(from);
  // A quaternion and its negative are the same rotation. A turn of 350 degrees has w = cos(175°),
  // below zero; negated, it becomes the short way, 10 degrees backwards.
  if (turn.w < 0) turn = -turn;
  const Vec3 axis(turn.x, turn.y, turn.z);
  return Normalized(axis) * (2 * std::atan2(Length(axis), turn.w) / Time::kStep);
}

// Geometries are compared by address. A part shares ownership of its geometry, so a new one cannot
// turn up at the old address meanwhile.
bool Same(const Part& a, const Part& b) {
  return a.geometry == b.geometry && rules::Close(a.pose.position, b.pose.position) &&
         rules::Close(a.pose.rotation, b.pose.rotation);
}

// The volume of the bounding box, by which the mass is shared out. The floor lets a flat part
// weigh something, 2 x 0 x 1 counting as 0.02, and keeps the sum that Reshape divides by above
// zero.
float Bulk(const Part& part) {
  const Vec3 size = glm::max(part.bounds.size(), 0.01f);
  return size.x * size.y * size.z;
}

/// About the body's axes through `center`, for each unit of the part's mass.
Vec3 Inertia(const Part& part, Vec3 center) {
  btVector3 own;
  part.geometry->shape->calculateLocalInertia(1, own);
  const glm::mat3 turn = glm::mat3_cast(part.pose.rotation);
  const Vec3 arm = part.pose.ToWorld(part.bounds.center()) - center;
  // The parallel axis theorem: an arm of (3, 0, 0) adds (0, 9, 9). The loop then adds the diagonal
  // of the turned tensor; products of inertia are dropped.
  Vec3 inertia = Vec3(glm::dot(arm, arm)) - arm * arm;
  for (int axis = 0; axis < 3; ++axis) inertia += turn[axis] * turn[axis] * own[axis];
  return inertia;
}

}  // namespace

Body::Body(RigidBody* owner) : _owner(owner), _rigid(0, nullptr, &noShape) {
  _rigid.setUserPointer(this);
  _rigid.setFlags(_rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
}

Body::~Body() { Leave(); }

void Body::Leave() {
  if (!_simulation) return;
  std::exchange(_simulation, nullptr)->Remove(*this);
  asleep = false;
}

void Body::Assemble(const Object& object, std::span<Collider* const> colliders) {
  const Pose pose = PoseOf(object);
  const auto partOf = [&](Collider& collider) {
    Shape& shape = collider.shape();
    // A static collider's own pose serves as the body's, so that its triangles are never wrapped in a compound.
    return Part{&collider, shape.geometry(dynamic()), _owner ? pose.ToLocal(shape.pose()) : Pose{}, shape.localBounds(),
                shape.round()};
  };
  const float mass = dynamic() ? std::max(_owner->mass, rules::kLeastMass) : 0;
  // `_mass` starts at -1, so the first call rebuilds. Parts are compared in order: the same
  // colliders in another order count as a change.
  bool same = mass == _mass && (!_owner || _owner->centerOfMass == _centerSetting) && colliders.size() == _parts.size();
  for (size_t i = 0; same && i < colliders.size(); ++i) same = Same(_parts[i], partOf(*colliders[i]));
  if (same) return;

  // Bullet files a body as static or dynamic when it is added, so it must be out before its mass
  // changes. The next Begin puts it back, also after AssembleNow.
  Leave();
  _mass = mass;
  if (_owner) _centerSetting = _owner->centerOfMass;
  _parts.clear();
  for (Collider* collider : colliders) _parts.push_back(partOf(*collider));
  Reshape();
}

void Body::AssembleNow() {
  std::vector<Collider*> found;
  for (const Ref<Collider>& collider : _owner->object()->GetAllInChildren<Collider>()) {
    if (collider->enabled() && !collider->isTrigger && collider->body().get() == _owner) found.push_back(&*collider);
  }
  std::ranges::sort(found, {}, &Collider::id);
  Assemble(*_owner->object(), found);
}

void Body::Reshape() {
  float bulk = 0;
  Vec3 moment;
  for (const Part& part : _parts) {
    bulk += Bulk(part);
    moment += part.pose.ToWorld(part.bounds.center()) * Bulk(part);
  }
  _center = _mass == 0 ? Vec3(0) : _centerSetting.value_or(bulk > 0 ? moment / bulk : Vec3(0));
  _inertia = Vec3(_parts.empty() ? _mass * kBareInertia : 0);
  if (_mass > 0) {
    for (const Part& part : _parts) _inertia += Inertia(part, _center) * (_mass * Bulk(part) / bulk);
  }

  for (size_t i = 0; i < _parts.size(); ++i) _parts[i].geometry->shape->setUserIndex(static_cast<int>(i));
  if (_parts.empty()) {
    _rigid.setCollisionShape(&noShape);
  } else if (_parts.size() == 1 && rules::Close(_parts[0].pose.position, _center) &&
             rules::Close(_parts[0].pose.rotation, Quat())) {
    _rigid.setCollisionShape(_parts[0].geometry->shape.get());
  } else {
    auto compound = std::make_unique<btCompoundShape>();
    for (const Part& part : _parts) {
      // Bullet takes a body's origin as its centre of mass: with the centre at x = 3, a part at x
      // = 4 becomes a child at x = 1.
      compound->addChildShape(ToBullet(Pose{part.pose.position - _center, part.pose.rotation}),
                              part.geometry->shape.get());
    }
    _rigid.setCollisionShape(compound.get());
    _compound = std::move(compound);
  }
  // Whatever is not dynamic is flagged kinematic as well as static, so that the solver reads its velocity.
  _rigid.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                           (_mass > 0 ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT));
  // Has to follow setCollisionFlags, which overwrites all flags, because this adds the static flag
  // when the mass is 0.
  _rigid.setMassProps(_mass, ToBullet(_inertia));
  _rigid.setGravity({0, 0, 0});
}

Vec3 Body::SpinFrom(Vec3 angularImpulse) const {
  const Quat rotation = _owner->object()->rotation();
  return rotation * ((glm::conjugate(rotation) * angularImpulse) / _inertia);
}

void Body::Place(const Pose& pose) {
  _rigid.setCenterOfMassTransform(ToBullet(Pose{pose.ToWorld(_center), pose.rotation}));
  if (_simulation) _simulation->updateSingleAabb(&_rigid);
}

// Leaves the Bullet body alone. The next BeginDynamic puts it to sleep, unless the owner's
// velocity differs from these zeros or something else counts as a change.
void Body::Sleep() {
  asleep = true;
  _velocity = _spin = {};
}

void Body::Rouse() {
  asleep = false;
  _rigid.forceActivationState(ACTIVE_TAG);
  _rigid.setDeactivationTime(0);
}

void Body::Begin(const Object& object, const std::shared_ptr<Simulation>& simulation) {
  Pose pose = _owner ? PoseOf(object) : colliders[0]->shape().pose();
  // A sweeping kinematic body whose object was moved goes back to its old pose and takes the new
  // one as its goal, unless a goal was asked for. Moved from x = 1 to 3, it travels there during
  // the step instead of jumping.
  if (_owner && _owner->sweeps && !dynamic() && _pose && pose != _pose) {
    positionGoal = positionGoal.value_or(pose.position);
    rotationGoal = rotationGoal.value_or(pose.rotation);
    pose = *_pose;
  }
  const bool teleported = std::exchange(_pose, pose) != pose;
  _goal = {positionGoal.value_or(pose.position), rotationGoal.value_or(pose.rotation)};
  if (!simulation) return Leave();

  Assemble(object, colliders);
  const bool joining = !_simulation;
  // Neighbours are woken where the body was and, after Place, where it arrives: what rested on it
  // has to fall.
  if (teleported && !joining) _simulation->WakeAround(*this);
  if (teleported || joining) Place(pose);
  if (joining) (_simulation = simulation)->Add(*this);
  if (teleported || joining) _simulation->WakeAround(*this);

  if (dynamic()) {
    BeginDynamic(teleported && !joining);
  } else {
    _velocity = (_goal.position - pose.position) / Time::kStep;
    _spin = SpinBetween(pose.rotation, _goal.rotation);
    _rigid.setLinearVelocity(ToBullet(_velocity));
    _rigid.setAngularVelocity(ToBullet(_spin));
    _rigid.forceActivationState(teleported || _goal != pose ? ACTIVE_TAG : ISLAND_SLEEPING);
  }
}

void Body::BeginDynamic(bool teleported) {
  const Physics::Settings& settings = Physics::settings();
  const Vec3 gravity = _owner->useGravity ? settings.gravity : Vec3(0);
  const Vec3 moves = FreeAxes(_owner->freeze, Freeze::PositionX), turns = FreeAxes(_owner->freeze, Freeze::RotationX);
  // Velocities equal to those that End stored were not touched since, so a sleeping body may sleep
  // on. Compare before the stored values are overwritten below.
  const bool changed = _owner->velocity != _velocity || _owner->angularVelocity != _spin || gravity != _gravity ||
                       _owner->freeze != _freeze || acceleration != Vec3(0) || spinUp != Vec3(0);
  if (changed || teleported || positionGoal || rotationGoal) {
    Rouse();
  } else if (asleep) {
    _rigid.forceActivationState(ISLAND_SLEEPING);
  }
  _gravity = gravity;
  _freeze = _owner->freeze;
  _velocity = (positionGoal ? (_goal.position - _pose->position) / Time::kStep : _owner->velocity) * moves;
  _spin = (rotationGoal ? SpinBetween(_pose->rotation, _goal.rotation) : _owner->angularVelocity) * turns;
  _rigid.setLinearFactor(ToBullet(moves));
  _rigid.setAngularFactor(ToBullet(turns));
  _rigid.setLinearVelocity(ToBullet(_velocity));
  _rigid.setAngularVelocity(ToBullet(_spin));
  // Under strong gravity everything is quicker, the trembling of a stack included.
  const float sleepSpeed = std::sqrt(2 * std::max(settings.sleepThreshold, 0.f) * std::max(Length(gravity) / 10, 1.f));
  _rigid.setSleepingThresholds(sleepSpeed, sleepSpeed);
}

int Body::SubstepsWanted() {
  if (!awake()) return 1;
  float thickness = kInfinity, reach = 0;
  for (const Part& part : _parts) {
    thickness = std::min(thickness, Smallest(part.bounds.extents()));
    const Vec3 arm = part.pose.ToWorld(part.bounds.center()) - _center;
    // A round part that spins about its own centre sweeps through nothing new, so only its arm
    // counts.
    reach = std::max(reach, Length(arm) + (part.round ? 0 : Length(part.bounds.extents())));
  }
  const float travel = (Length(_velocity + acceleration * Time::kStep) + Length(_spin) * reach) * Time::kStep;
  // With a thickness of 0.1 and a travel of 0.5, the stride is 0.07 and the result 8 substeps, or
  // 0.04 and 13 for a continuous body.
  const float stride = std::max(thickness, 0.02f) * (_owner && _owner->continuous ? 0.4f : 0.7f);
  // Written as a negation so that a travel that is not a number also gives 1. Without parts the
  // stride is infinite, which ends here too.
  if (!(travel > stride) || !_simulation->AnythingNear(*this, travel)) return 1;
  return static_cast<int>(std::ceil(std::min(travel / stride, 1000.f)));
}

void Body::BeginSubstep(float seconds) {
  if (_mass == 0 || !awake()) return;
  const Vec3 moves = FromBullet(_rigid.getLinearFactor()), turns = FromBullet(_rigid.getAngularFactor());
  const Vec3 velocity = FromBullet(_rigid.getLinearVelocity()) * rules::Kept(_owner->drag, seconds);
  const Vec3 spin = FromBullet(_rigid.getAngularVelocity()) * rules::Kept(_owner->angularDrag, seconds);
  // The velocity of a goal is set anew in each substep, so that neither drag nor a collision wears
  // it down.
  _rigid.setLinearVelocity(ToBullet(positionGoal ? _velocity : velocity * moves));
  _rigid.setAngularVelocity(ToBullet(rotationGoal ? _spin : (spin + spinUp * seconds) * turns));
  // Link::Pull reads this force back through getTotalForce, so a spring foresees gravity only if
  // its bodies had their turn first.
  if (!positionGoal) _rigid.applyCentralForce(ToBullet((_gravity + acceleration) * _mass));
}

void Body::LimitSpin() {
  // Also clears what the solver's gyroscopic term leaks into frozen axes.
  const Vec3 spin = FromBullet(_rigid.getAngularVelocity() * _rigid.getAngularFactor());
  _rigid.setAngularVelocity(ToBullet(rotationGoal ? spin : ClampLength(spin, _owner->maxSpin)));
}

void Body::EndSubstep(float stepDone) {
  if (_mass > 0 || !awake()) return;
  // Interpolated from the start of the step rather than added up, so a `stepDone` of 1 lands on
  // the goal itself.
  Place({Lerp(_pose->position, _goal.position, stepDone), Slerp(_pose->rotation, _goal.rotation, stepDone)});
}

void Body::End(Object& object) {
  const Vec3 start = _pose->position;
  if (dynamic() && simulated()) {
    // `asleep` still tells of the step before. A body that slept throughout keeps its exact pose,
    // while one that has just fallen asleep is read a last time.
    if (awake() || !asleep) {
      const Pose placed = FromBullet(_rigid.getWorldTransform());
      _goal = {placed.ToWorld(-_center), placed.rotation};
    }
    asleep = !awake();
    _velocity = asleep || positionGoal ? Vec3(0) : FromBullet(_rigid.getLinearVelocity());
    _spin = asleep || rotationGoal ? Vec3(0) : FromBullet(_rigid.getAngularVelocity());
    _owner->velocity = _velocity;
    _owner->angularVelocity = _spin;
  } else {
    _owner->velocity = _owner->angularVelocity = {};
    asleep = false;
  }

  // A kinematic body with nowhere to go rides on its parent, which this step may have moved.
  if (dynamic() || positionGoal || rotationGoal) {
    if (object.position() != _goal.position) object.SetPosition(_goal.position);
    if (object.rotation() != _goal.rotation) object.SetRotation(_goal.rotation);
    // Read back instead of copied from `_goal`: Begin compares exactly, so any rounding in the
    // object's transform would pass for a teleport.
    _pose = PoseOf(object);
  }
  _travel = _pose->position - start;
  acceleration = spinUp = {};
  positionGoal.reset();
  rotationGoal.reset();
}

}  // namespace dawdle::solid
