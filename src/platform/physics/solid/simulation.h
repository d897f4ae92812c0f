#pragma once

#include "platform/physics/solid/body.h"
#include "platform/physics/touches.h"

namespace dawdle::solid {

using TouchLog = Touches<Collision, Collider, Vec3>;

/// What Bullet's world is made of. A base class, so that it is built first and goes last.
struct Machinery {
  struct Dispatcher : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
  };

  Machinery();

  btDefaultCollisionConfiguration configuration;
  Dispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
};

/// Bullet's world. The bodies in it own it, so each scene starts with a fresh one and runs the same way every time.
class Simulation : private Machinery, public btDiscreteDynamicsWorld {
 public:
  explicit Simulation(TouchLog& touches);

  void Add(Body& body);
  /// Unties its joints too.
  void Remove(Body& body);
  void WakeAround(Body& body);
  bool AnythingNear(Body& body, float distance);
  /// Whether several awake bodies lean on each other.
  bool HasPile();
  void Substep(int pass, float seconds);

 private:
  void solveConstraints(btContactSolverInfo& info) override;
  void integrateTransforms(btScalar seconds) override;
  /// Bodies set the velocities of what is kinematic themselves.
  void saveKinematicState(btScalar seconds) override {}

  void Prepare(btPersistentManifold& manifold, float seconds);
  void VisitNear(Body& body, float distance, const std::function<void(Body&)>& visit);

  TouchLog& _touches;
  int _pass = 0;
  float _lastSeconds = Time::kStep;
};

}  // namespace dawdle::solid
