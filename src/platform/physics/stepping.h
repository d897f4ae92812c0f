// The parts of a step that the 3D and the 2D world share.
#pragma once

#include "platform/physics/roster.h"
#include "platform/physics/rules.h"

namespace dawdle::stepping {

template <class ColliderType, class BodyType>
struct Member {
  ColliderType* collider;
  BodyType* body;  ///< Null if it is static.
};

/// Parents first. Hidden bodies leave the simulation.
template <class BodyType>
std::vector<BodyType*> ShownBodies() {
  std::vector<BodyType*> shown;
  for (BodyType* body : Roster<BodyType>::All()) {
    body->state().colliders.clear();
    if (body->object()->activeInHierarchy()) {
      shown.push_back(body);
    } else {
      body->state().Leave();
    }
  }
  const auto depth = [](BodyType* body) { return rules::Depth(*body->object()); };
  if (!std::ranges::is_sorted(shown, {}, depth)) std::ranges::stable_sort(shown, {}, depth);
  return shown;
}

/// Hands each solid collider to its body, or to a static body of its own, and starts every body's step.
/// Without a simulation, bodies only work out where they are going.
template <class ColliderType, class BodyType, class SimulationType>
auto Begin(const std::vector<BodyType*>& bodies, const std::shared_ptr<SimulationType>& simulation) {
  std::vector<Member<ColliderType, BodyType>> members;
  for (ColliderType* collider : Roster<ColliderType>::All()) {
    BodyType* body = collider->body().get();
    members.push_back({collider, body});
    if (body && !collider->isTrigger) body->state().colliders.push_back(collider);
    if (!simulation) continue;

    auto& own = collider->shape().staticBody;
    if (body || collider->isTrigger) {
      own = nullptr;
      continue;
    }
    if (!own) {
      own = std::make_unique<std::remove_reference_t<decltype(*own)>>(nullptr);
      own->colliders = {collider};
    }
    own->Begin(*collider->object(), simulation);
  }
  for (BodyType* body : bodies) body->state().Begin(*body->object(), simulation);
  return members;
}

/// Notes each trigger and collider for which `trips(trigger's shape, other shape, its travel)` holds.
template <class Members, class TouchLog, class Trips>
void FindOverlaps(const Members& members, TouchLog& touches, Trips trips) {
  if (std::ranges::none_of(members, [](const auto& member) { return member.collider->isTrigger; })) return;
  std::vector<Bounds> swept;
  for (const auto& [collider, body] : members) {
    const Bounds& box = collider->shape().bounds();
    const float reach = 0.02f + (body ? Length(body->state().travel()) : 0);
    swept.push_back({box.min - reach, box.max + reach});
  }
  for (size_t t = 0; t < members.size(); ++t) {
    const auto& trigger = members[t];
    if (!trigger.collider->isTrigger) continue;
    for (size_t i = 0; i < members.size(); ++i) {
      const auto& [collider, body] = members[i];
      if (body == trigger.body || !swept[t].Intersects(swept[i])) continue;
      if (!rules::MayMeet(*trigger.collider, *collider)) continue;
      const auto travel = body ? body->state().travel() : decltype(body->state().travel())();
      if (trips(trigger.collider->shape(), collider->shape(), travel)) touches.AddOverlap(*trigger.collider, *collider);
    }
  }
}

template <class LinkType>
void BreakOverloadedJoints() {
  std::vector<Ref<Component>> broken;
  for (LinkType* link : Roster<LinkType>::All()) {
    if (link->Overloaded()) broken.push_back(&link->joint());
  }
  for (const Ref<Component>& joint : broken) {
    if (!joint) continue;
    const Ref<Object> object = joint->object();
    DestroyNow(joint);
    if (object) object->Notify(&Component::OnJointBreak);
  }
}

}  // namespace dawdle::stepping
