#pragma once

#include <span>

#include "platform/physics/rigid_body.h"
#include "platform/physics/solid/shape.h"

namespace dawdle::solid {

class Simulation;

/// One collider of a body.
struct Part {
  Ref<Collider> collider;
  std::shared_ptr<Geometry> geometry;
  Pose pose;  ///< Relative to the body's object.
  Bounds bounds;
  bool round = false;
};

/// A `RigidBody`, or one static collider, as Bullet knows it. The component's fields and the object's transform are the
/// truth: they are copied in before each step and out after it.
class Body {
 public:
  /// `owner` is null for a static collider.
  explicit Body(RigidBody* owner);
  ~Body();

  static Body& Of(const btCollisionObject& object) { return *static_cast<Body*>(object.getUserPointer()); }

  bool dynamic() const { return _owner && !_owner->isKinematic && _owner->enabled(); }
  bool simulated() const { return _simulation != nullptr; }
  bool awake() const { return simulated() && _rigid.isActive(); }
  btRigidBody& rigid() { return _rigid; }
  const std::vector<Part>& parts() const { return _parts; }
  /// Relative to the object's pose.
  Vec3 centerOfMass() const { return _center; }
  /// How far the last step moved it.
  Vec3 travel() const { return _travel; }

  /// Brings its shape and mass up to date with these solid colliders.
  void Assemble(const Object& object, std::span<Collider* const> colliders);
  /// The same outside a step, finding the colliders itself.
  void AssembleNow();
  /// The change of spin that an angular impulse causes.
  Vec3 SpinFrom(Vec3 angularImpulse) const;

  // A step, in order.
  void Begin(const Object& object, const std::shared_ptr<Simulation>& simulation);
  /// How many substeps keep it from passing through what is near.
  int SubstepsWanted();
  void BeginSubstep(float seconds);
  void LimitSpin();
  void EndSubstep(float stepDone);
  void End(Object& object);

  /// Takes it out of the simulation.
  void Leave();
  void Sleep();
  void Rouse();

  // Asked for since the last step.
  Vec3 acceleration, spinUp;
  std::optional<Vec3> positionGoal;
  std::optional<Quat> rotationGoal;
  bool asleep = false;

  std::vector<Collider*> colliders;  ///< Gathered for the step.

 private:
  void Reshape();
  void Place(const Pose& pose);
  void BeginDynamic(bool teleported);

  RigidBody* _owner;
  std::shared_ptr<Simulation> _simulation;
  std::vector<Part> _parts;
  std::unique_ptr<btCollisionShape> _compound;
  btRigidBody _rigid;
  float _mass = -1;  ///< 0 unless dynamic.
  std::optional<Vec3> _centerSetting;
  Vec3 _center;
  Vec3 _inertia{1};

  std::optional<Pose> _pose;  ///< The object's, as the last step left it.
  Pose _goal;
  Vec3 _travel;
  Vec3 _gravity;
  Vec3 _velocity, _spin;  ///< As the last step left them, or as this step's goals demand.
  Freeze _freeze = Freeze::None;
};

}  // namespace dawdle::solid
