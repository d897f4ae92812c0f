#pragma once

#include <span>

#include "platform/physics/flat/shape.h"

namespace dawdle::flat {

class Simulation;

/// A `RigidBody2D`, or one static collider, as Box2D knows it. The component's fields and the object's transform are
/// the truth: they are copied in before each step and out after it.
class Body {
 public:
  /// `owner` is null for a static collider.
  explicit Body(RigidBody2D* owner) : _owner(owner) {}
  ~Body() { Leave(); }

  static Collider2D& ColliderOf(b2Fixture& fixture);

  bool dynamic() const { return _owner && !_owner->isKinematic && _owner->enabled(); }
  /// Null while it is not simulated.
  b2Body* rigid() const { return _rigid; }
  /// Relative to the object's pose.
  Vec2 centerOfMass() const { return _center; }
  float inertia() const { return _inertia; }
  /// How far the last step moved it.
  Vec2 travel() const { return _travel; }

  /// Brings its shape and mass up to date outside a step.
  void AssembleNow();

  // A step, in order.
  void Begin(const Object& object, const std::shared_ptr<Simulation>& simulation);
  /// How many substeps keep it under Box2D's speed limits.
  int SubstepsWanted() const;
  void BeginSubstep();
  void End(Object& object);

  /// Takes it out of the simulation.
  void Leave();
  void Sleep();
  void Rouse();

  // Asked for since the last step. Angles are radians.
  Vec2 acceleration;
  float spinUp = 0;
  std::optional<Vec2> positionGoal;
  std::optional<float> angleGoal;
  bool asleep = false;

  std::vector<Collider2D*> colliders;  ///< Gathered for the step.

 private:
  struct Part {
    Ref<Collider2D> collider;
    std::shared_ptr<const std::vector<Piece>> pieces;
    Pose pose;  ///< Relative to the body's object.
  };

  void Assemble(const Object& object, std::span<Collider2D* const> colliders);
  void Measure();
  void Join(const std::shared_ptr<Simulation>& simulation);
  void BeginDynamic(bool teleported);

  RigidBody2D* _owner;
  std::shared_ptr<Simulation> _simulation;
  b2Body* _rigid = nullptr;
  std::vector<Part> _parts;
  float _mass = -1;  ///< 0 unless dynamic.
  Freeze _freeze = Freeze::None;
  Vec2 _center;
  float _inertia = 1;

  std::optional<Pose> _pose;  ///< The object's, as the last step left it.
  Pose _goal;
  Vec2 _travel;
  Vec2 _gravity;
  // As the last step left them, or as this step's goals demand.
  Vec2 _velocity;
  float _spin = 0;  ///< Degrees a second.
};

}  // namespace dawdle::flat
