#pragma once

#include <array>
#include <map>

#include "platform/physics/collision.h"
#include "platform/physics/rules.h"

namespace dawdle {

/// Turns which colliders touch in each step into enter, stay and exit callbacks, in the order of the colliders' ages.
template <class CollisionType, class ColliderType, class Vector>
class Touches {
 public:
  /// Enter, stay and exit.
  using ContactCalls = std::array<void (Component::*)(const CollisionType&), 3>;
  using TriggerCalls = std::array<void (Component::*)(Ref<ColliderType>), 3>;

  Touches(ContactCalls contactCalls, TriggerCalls triggerCalls)
      : _contactCalls(contactCalls), _triggerCalls(triggerCalls) {}

  /// Whether they touched in the step before this one.
  bool Touched(const ColliderType& a, const ColliderType& b) const { return _before.contains(KeyOf(a, b, false)); }

  /// `normal` points from `b` toward `a`; `velocity` is b's less a's. Only the points of the first `pass` in which the
  /// pair touches are kept, so that a step split into many reports the moment of impact.
  void AddContact(ColliderType& a, ColliderType& b, int pass, Vector point, Vector normal, Vector velocity) {
    const float side = a.id() < b.id() ? 1.f : -1.f;
    Touch& touch = Open(a, b, false);
    if (touch.contacts.empty()) touch.pass = pass, touch.velocity = velocity * side;
    if (touch.pass == pass) touch.contacts.push_back({point, normal * side});
  }
  void AddImpulse(const ColliderType& a, const ColliderType& b, float impulse) {
    if (const auto found = _now.find(KeyOf(a, b, false)); found != _now.end()) found->second.impulse += impulse;
  }
  void AddOverlap(ColliderType& a, ColliderType& b) { Open(a, b, true); }

  /// Ends the step. The callbacks may change or destroy anything.
  void Report() {
    const Map before = std::exchange(_before, {});
    Map now = std::exchange(_now, {});
    for (const auto& [key, touch] : before) {
      if (!now.contains(key) && touch.live()) Report(touch, kExit);
    }
    for (auto entry = now.begin(); entry != now.end();) {
      if (entry->second.live()) {
        Report(entry->second, before.contains(entry->first) ? kStay : kEnter);
        ++entry;
      } else {
        entry = now.erase(entry);
      }
    }
    _before = std::move(now);
  }

  void Clear() { _before.clear(), _now.clear(); }

 private:
  enum Stage { kEnter, kStay, kExit };

  /// As the older collider sees it.
  struct Touch {
    Ref<ColliderType> older, newer;
    std::vector<ContactOf<Vector>> contacts;  ///< None for a trigger.
    Vector velocity;
    float impulse = 0;
    int pass = 0;
    bool live() const { return older && newer && older->running() && newer->running(); }
  };
  using Key = std::tuple<uint64_t, uint64_t, bool>;
  using Map = std::map<Key, Touch>;

  static Key KeyOf(const ColliderType& a, const ColliderType& b, bool trigger) {
    return {std::min(a.id(), b.id()), std::max(a.id(), b.id()), trigger};
  }

  Touch& Open(ColliderType& a, ColliderType& b, bool trigger) {
    Touch& touch = _now[KeyOf(a, b, trigger)];
    touch.older = a.id() < b.id() ? &a : &b;
    touch.newer = a.id() < b.id() ? &b : &a;
    return touch;
  }

  void Report(const Touch& touch, Stage stage) {
    Tell(touch, touch.older, touch.newer, 1, stage);
    Tell(touch, touch.newer, touch.older, -1, stage);
  }

  void Tell(const Touch& touch, Ref<ColliderType> own, Ref<ColliderType> other, float side, Stage stage) {
    if (!other) return;
    if (touch.contacts.empty()) {
      return rules::Tell(own, [&](Component& component) {
        if (other) (component.*_triggerCalls[stage])(other);
      });
    }
    CollisionType collision;
    collision.object = other->object();
    collision.collider = other;
    collision.body = other->body();
    collision.ownCollider = own;
    collision.contacts = touch.contacts;
    for (auto& contact : collision.contacts) contact.normal *= side;
    collision.point = collision.contacts[0].point;
    collision.normal = collision.contacts[0].normal;
    collision.relativeVelocity = touch.velocity * side;
    collision.impulse = touch.impulse;
    rules::Tell(own, [&](Component& component) {
      if (collision.collider) (component.*_contactCalls[stage])(collision);
    });
  }

  ContactCalls _contactCalls;
  TriggerCalls _triggerCalls;
  Map _before, _now;
};

}  // namespace dawdle
