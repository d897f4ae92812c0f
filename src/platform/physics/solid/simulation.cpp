/*
 * Runs Bullet's world one substep at a time and feeds what touches into the touch log. `Substep`
 * sets the solver up and steps Bullet, which finds contacts and labels them with part indices
 * through `LabelContact`. It then calls back into `solveConstraints`, where `Prepare` filters and
 * tunes each contact before the solver runs and the impulses are logged after it. The part indices
 * lead from a contact back to its two colliders, so they must match the order of each body's
 * parts.
 */
#include "platform/physics/solid/simulation.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "platform/physics/roster.h"
#include "platform/physics/solid/link.h"

namespace dawdle::solid {
namespace {

constexpr float kSecondsToSleep = 0.5f;
constexpr float kWakeDistance = 0.05f;

// Bullet allocates these pools up front, and each `Simulation` builds its own.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 1024;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
  return info;
}

/// A triangle has no index of its own; the mesh that it came from has.
int PartIndex(const btCollisionObjectWrapper* wrapper) {
  while (wrapper->getCollisionShape()->getUserIndex() < 0 && wrapper->m_parent) wrapper = wrapper->m_parent;
  // Where no wrapper carries an index, the contact counts as part 0, so `ColliderOf` never gets a
  // negative one.
  return std::max(wrapper->getCollisionShape()->getUserIndex(), 0);
}

/// Notes in each new contact point which parts of the two bodies made it.
bool LabelContact(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                  const btCollisionObjectWrapper* b, int subpartB, int triangleB) {
  if (b->getCollisionObject()->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE) {
    btAdjustInternalEdgeContacts(point, b, a, subpartB, triangleB);
  }
  // These replace Bullet's own use of the two fields. `Prepare` and `solveConstraints` read them
  // to find the colliders.
  point.m_index0 = PartIndex(a);
  point.m_index1 = PartIndex(b);
  return true;
}

Collider& ColliderOf(const btCollisionObject* object, int part) { return *Body::Of(*object).parts().at(part).collider; }

Vec3 VelocityAt(const btCollisionObject* object, const btVector3& point) {
  const btRigidBody& body = Body::Of(*object).rigid();
  // Bullet wants the offset from the center of mass, in world axes, not the world point.
  return FromBullet(body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition()));
}

}  // namespace

Machinery::Machinery() : configuration(SmallPools()) {}

bool Machinery::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  if (!btCollisionDispatcher::needsCollision(a, b)) return false;
  // A shortcut: `Prepare` has the last word, part by part.
  const bool simple = Body::Of(*a).parts().size() == 1 && Body::Of(*b).parts().size() == 1;
  return !simple || rules::MayMeet(ColliderOf(a, 0), ColliderOf(b, 0));
}

Simulation::Simulation(TouchLog& touches)
    : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration), _touches(touches) {
  // This and the deactivation time are globals of Bullet, so they hold for every world in the
  // process.
  gContactAddedCallback = LabelContact;
  gDeactivationTime = kSecondsToSleep;
  setForceUpdateAllAabbs(false);
  // Overlaps are undone by moving things apart, never by giving them speed.
  m_solverInfo.m_splitImpulse = true;
  // Above this distance Bullet corrects through velocity after all. At 0, even the shallowest
  // overlap is split off.
  m_solverInfo.m_splitImpulsePenetrationThreshold = 0;
  m_solverInfo.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  m_solverInfo.m_warmstartingFactor = 1;
}

void Simulation::Add(Body& body) {
  const int group = body.dynamic() ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
  // What is not dynamic meets only dynamic bodies, so two static ones never form a pair. A body
  // without parts meets nothing.
  const int meets = body.dynamic() ? btBroadphaseProxy::AllFilter : btBroadphaseProxy::DefaultFilter;
  addRigidBody(&body.rigid(), group, body.parts().empty() ? 0 : meets);
  if (body.dynamic() && !body.asleep) body.Rouse();
}

void Simulation::Remove(Body& body) {
  for (Link* link : Roster<Link>::All()) {
    if (link->Holds(body)) link->Untie();
  }
  // Must come before the removal, since the search starts from the body's broadphase box. Without
  // it, sleepers that rested on the body would hang in the air.
  WakeAround(body);
  removeRigidBody(&body.rigid());
}

void Simulation::VisitNear(Body& body, float distance, const std::function<void(Body&)>& visit) {
  struct Visitor : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      if (proxy != own) (*visit)(Body::Of(*static_cast<btCollisionObject*>(proxy->m_clientObject)));
      return true;
    }
    const btBroadphaseProxy* own;
    const std::function<void(Body&)>* visit;
  } visitor;
  visitor.own = body.rigid().getBroadphaseHandle();
  visitor.visit = &visit;
  const btVector3 reach(distance, distance, distance);
  // Compares the broadphase's stored boxes, not the shapes, so a body can count as near without
  // being within `distance`.
  broadphase.aabbTest(visitor.own->m_aabbMin - reach, visitor.own->m_aabbMax + reach, visitor);
}

void Simulation::WakeAround(Body& body) {
  VisitNear(body, kWakeDistance, [](Body& near) {
    if (!near.rigid().isStaticObject()) near.Rouse();
  });
}

bool Simulation::AnythingNear(Body& body, float distance) {
  bool found = false;
  VisitNear(body, distance, [&](Body& near) { found |= body.dynamic() || near.dynamic(); });
  return found;
}

bool Simulation::HasPile() {
  int leaning = 0;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& pair = *dispatcher.getManifoldByIndexInternal(i);
    // Bullet also keeps manifolds for pairs that are close but have no contact points; those do
    // not count.
    leaning += pair.getNumContacts() > 0 && pair.getBody0()->isActive() && pair.getBody1()->isActive();
  }
  return leaning >= 3;
}

void Simulation::Substep(int pass, float seconds) {
  const Physics::Settings& settings = Physics::settings();
  m_solverInfo.m_numIterations = std::max(settings.solverIterations, 1);
  // What merely rests gains a substep's worth of speed from gravity, and must not bounce on that.
  m_solverInfo.m_restitutionVelocityThreshold =
      std::max(settings.bounceThreshold, 2 * Length(settings.gravity) * seconds);
  _pass = pass;
  // With 0 as the most substeps, Bullet advances by exactly `seconds` instead of dividing time
  // into fixed steps of its own.
  stepSimulation(seconds, 0);
  // Set after the step, because `Prepare` needs the previous length during it: going from 0.02 to
  // 0.01 halves the stored impulses.
  _lastSeconds = seconds;
}

void Simulation::Prepare(btPersistentManifold& manifold, float seconds) {
  const btCollisionObject *bodyA = manifold.getBody0(), *bodyB = manifold.getBody1();
  // Runs backward because removal moves the last point into the gap, and that one has already been
  // handled.
  for (int i = manifold.getNumContacts() - 1; i >= 0; --i) {
    btManifoldPoint& point = manifold.getContactPoint(i);
    Collider &a = ColliderOf(bodyA, point.m_index0), &b = ColliderOf(bodyB, point.m_index1);
    if (!rules::MayMeet(a, b) || !bodyA->checkCollideWith(bodyB)) {
      manifold.removeContactPoint(i);
      for (const btCollisionObject* body : {bodyA, bodyB}) {
        if (!body->isActive() && !body->isStaticObject()) Body::Of(*body).Rouse();  // It may have rested on this.
      }
      continue;
    }
    const Vec3 normal = FromBullet(point.m_normalWorldOnB);
    const Vec3 velocity = VelocityAt(bodyB, point.m_positionWorldOnB) - VelocityAt(bodyA, point.m_positionWorldOnA);
    const float closing = glm::dot(velocity, normal);
    // The normal points from B to A, so a positive `closing` means approach. At 3 per second and a
    // substep of 0.01, a gap of up to 0.03 closes in time and counts as a strike.
    const bool strikes = point.m_distance1 <= std::max(closing * seconds, 0.f);
    const bool bounces = strikes && closing > m_solverInfo.m_restitutionVelocityThreshold;
    point.m_combinedFriction = rules::Friction(a, b);
    point.m_combinedRestitution = bounces ? rules::Bounce(a, b) : 0;
    // The solver takes a remaining gap out of the bounce, more so the shorter the substep.
    if (point.m_combinedRestitution > 0) point.m_distance1 = std::min(point.m_distance1, 0.f);
    // The solver starts from the last impulses, which must suit this substep's length.
    for (btScalar* impulse :
         {&point.m_appliedImpulse, &point.m_appliedImpulseLateral1, &point.m_appliedImpulseLateral2}) {
      *impulse *= seconds / _lastSeconds;
    }

    // Once touching, a pair stays so for as long as Bullet keeps the point: resting things do not flicker.
    if (strikes || point.m_distance1 <= Physics::settings().contactOffset ||
        (closing > -0.5f && _touches.Touched(a, b))) {
      _touches.AddContact(a, b, _pass, FromBullet(point.m_positionWorldOnB), normal, velocity);
    }
  }
}

void Simulation::solveConstraints(btContactSolverInfo& info) {
  const std::span manifolds(dispatcher.getInternalManifoldPointer(), dispatcher.getNumManifolds());
  for (btPersistentManifold* manifold : manifolds) Prepare(*manifold, info.m_timeStep);
  btDiscreteDynamicsWorld::solveConstraints(info);
  // Impulses are known only once the solver has run. `AddImpulse` ignores pairs that `Prepare` did
  // not log, and sums over points and substeps.
  for (const btPersistentManifold* manifold : manifolds) {
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
      const btManifoldPoint& point = manifold->getContactPoint(i);
      _touches.AddImpulse(ColliderOf(manifold->getBody0(), point.m_index0),
                          ColliderOf(manifold->getBody1(), point.m_index1), point.m_appliedImpulse);
    }
  }
}

void Simulation::integrateTransforms(btScalar seconds) {
  // The solver has just changed the velocities, and the base call turns them into new poses, so a
  // limit on spin has to come between the two.
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) Body::Of(*m_nonStaticRigidBodies[i]).LimitSpin();
  btDiscreteDynamicsWorld::integrateTransforms(seconds);
}

}  // namespace dawdle::solid
