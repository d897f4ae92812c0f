/*
 * Steps the Box2D world and passes its contacts to the touch log. During `Substep`, Box2D calls
 * back `PreSolve`, which filters and notes contacts, and `PostSolve`, which adds their impulses.
 * `_seconds` is set before the world steps because `PreSolve` reads it. Taking a body out unties
 * its joints and rouses its neighbours first.
 */
#include "platform/physics/flat/simulation.h"

#include "platform/physics/flat/link.h"
#include "platform/physics/roster.h"

namespace dawdle::flat {
namespace {

constexpr int kPositionIterations = 4;

struct Waker : b2QueryCallback {
  bool ReportFixture(b2Fixture* fixture) override {
    b2Body& body = *fixture->GetBody();
    // The type is checked before the cast because the ground has no `Body` in its user data.
    if (body.GetType() == b2_dynamicBody && &body != except) {
      reinterpret_cast<Body*>(body.GetUserData().pointer)->Rouse();
    }
    return true;
  }
  const b2Body* except = nullptr;
};

}  // namespace

Simulation::Simulation(TouchLog& touches) : _touches(touches) {
  const b2BodyDef ground;
  // A default body is static, at the origin and unturned, so world points serve as its local
  // anchors.
  _ground = _world.CreateBody(&ground);
  _world.SetContactListener(this);
}

void Simulation::Remove(Body& body) {
  for (Link* link : Roster<Link>::All()) {
    // `DestroyBody` would destroy attached joints as well and leave the links with dangling
    // pointers.
    if (link->Holds(body)) link->Untie();
  }
  WakeAround(*body.rigid());
  _world.DestroyBody(body.rigid());
}

void Simulation::WakeAround(const b2Body& body) {
  Waker waker;
  waker.except = &body;
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    // Box2D compares enlarged boxes here, so bodies that are merely close are roused too. Each
    // piece has a single child, number 0.
    _world.QueryAABB(&waker, fixture->GetAABB(0));
  }
  for (const b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next) {
    if (edge->other->GetType() == b2_dynamicBody) reinterpret_cast<Body*>(edge->other->GetUserData().pointer)->Rouse();
  }
}

void Simulation::Substep(float seconds) {
  _seconds = seconds;
  _world.Step(seconds, std::max(Physics2D::settings().solverIterations, 1), kPositionIterations);
}

void Simulation::NoteResting() {
  for (b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext()) {
    if (contact->IsTouching() && contact->IsEnabled()) Note(*contact, ++_pass);
  }
}

void Simulation::PreSolve(b2Contact* contact, const b2Manifold* before) {
  const Collider2D &a = Body::ColliderOf(*contact->GetFixtureA()), &b = Body::ColliderOf(*contact->GetFixtureB());
  // Box2D enables a contact again on each update, so a refusal must be repeated. `NoteResting`
  // skips contacts left disabled.
  if (!rules::MayMeet(a, b)) return contact->SetEnabled(false);
  contact->SetFriction(rules::Friction(a, b));
  contact->SetRestitution(rules::Bounce(a, b));
  if (contact->GetRestitution() > 0) {
    // What merely rests gains a substep's worth of speed from gravity, and must not bounce on that.
    const auto scale = [](const Collider2D& collider) {
      const Ref<RigidBody2D> body = collider.body();
      return body ? std::abs(body->gravityScale) : 0;
    };
    const float fall = Length(Physics2D::gravity()) * std::max(scale(a), scale(b)) * _seconds;
    // With gravity 10, scale 3 and substeps of 0.02, `fall` is 0.6 and the threshold at least 2.4,
    // even if the setting says 1.
    contact->SetRestitutionThreshold(std::max(Physics2D::settings().bounceThreshold, 4 * fall));
  }
  // Noted before the solver runs, so the speed is that of the impact, not what is left after it.
  Note(*contact, ++_pass);
}

void Simulation::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
  for (int i = 0; i < impulse->count; ++i) {
    _touches.AddImpulse(Body::ColliderOf(*contact->GetFixtureA()), Body::ColliderOf(*contact->GetFixtureB()),
                        impulse->normalImpulses[i]);
  }
}

void Simulation::Note(b2Contact& contact, int pass) {
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  b2Fixture &a = *contact.GetFixtureA(), &b = *contact.GetFixtureB();
  for (int i = 0; i < contact.GetManifold()->pointCount; ++i) {
    const b2Vec2 point = manifold.points[i];
    const b2Vec2 velocity =
        b.GetBody()->GetLinearVelocityFromWorldPoint(point) - a.GetBody()->GetLinearVelocityFromWorldPoint(point);
    // Box2D's normal points from A to B. Negated, it points towards A: straight up for a box A
    // resting on a floor B.
    _touches.AddContact(Body::ColliderOf(a), Body::ColliderOf(b), pass, FromBox2D(point), -FromBox2D(manifold.normal),
                        FromBox2D(velocity));
  }
}

}  // namespace dawdle::flat
