#pragma once

#include "platform/physics/flat/body.h"
#include "platform/physics/touches.h"

namespace dawdle::flat {

using TouchLog = Touches<Collision2D, Collider2D, Vec2>;

/// Box2D's world. The bodies in it own it, so each scene starts with a fresh one and runs the same way every time.
class Simulation : private b2ContactListener {
 public:
  explicit Simulation(TouchLog& touches);

  b2World& world() { return _world; }
  /// What joints without a connected body hold on to.
  b2Body* ground() const { return _ground; }
  /// Unties its joints too.
  void Remove(Body& body);
  void WakeAround(const b2Body& body);
  void Substep(float seconds);
  /// Notes the contacts of sleeping bodies, which a step passes over.
  void NoteResting();

 private:
  void PreSolve(b2Contact* contact, const b2Manifold* before) override;
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
  void Note(b2Contact& contact, int pass);

  TouchLog& _touches;
  b2World _world{{0, 0}};
  b2Body* _ground;
  int _pass = 0;
  float _seconds = 0;
};

}  // namespace dawdle::flat
