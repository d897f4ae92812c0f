// The decisions that the 3D and the 2D world make alike.
#pragma once

#include "platform/core/time.h"
#include "platform/physics/common.h"

namespace dawdle::rules {

inline constexpr float kLeastMass = 0.001f;

/// False if their layers, or the two themselves, were told to ignore each other.
bool MayMeet(const ColliderBase& a, const ColliderBase& b);
inline float Friction(const ColliderBase& a, const ColliderBase& b) {
  return std::sqrt(std::max(a.friction * b.friction, 0.f));
}
inline float Bounce(const ColliderBase& a, const ColliderBase& b) { return std::max(a.bounce, b.bounce); }
inline bool Admits(const Query& query, const ColliderBase& collider) {
  return (query.layers >> (collider.object()->layer & 31) & 1) && (query.triggers || !collider.isTrigger);
}

inline bool Instant(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }
inline bool FeelsMass(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Impulse; }
/// What is left of a velocity after `seconds` of drag.
inline float Kept(float drag, float seconds) { return 1 / (1 + std::max(drag, 0.f) * seconds); }

/// Equal but for the rounding that going through world space adds.
template <class Vector>
bool Close(Vector a, Vector b) {
  return glm::length(a - b) <= 2e-4f;
}
inline bool Close(Quat a, Quat b) { return std::min(glm::length(a - b), glm::length(a + b)) <= 1e-4f; }

/// Parents come before their children when poses are written back.
int Depth(const Object& object);

/// Calls the components of the collider's object, then those of its body's object.
template <class ColliderType>
void Tell(Ref<ColliderType> collider, const std::function<void(Component&)>& call) {
  if (!collider) return;
  const Ref<Object> object = collider->object();
  const auto body = collider->body();
  object->Notify(call);
  if (body && body->object() != object) body->object()->Notify(call);
}

}  // namespace dawdle::rules
