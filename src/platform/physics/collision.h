#pragma once

#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/rigid_body_2d.h"

namespace dawdle {

template <class Vector>
struct ContactOf {
  Vector point;
  Vector normal;  ///< From the other collider toward the one being told.
};

/// What a collider is told of another that it touches. An exit repeats the last contact.
template <class Vector, class ColliderType, class BodyType>
struct CollisionOf {
  Ref<Object> object;          ///< The other collider's object.
  Ref<ColliderType> collider;  ///< The other collider.
  Ref<BodyType> body;          ///< Its body; empty if it is static.
  Ref<ColliderType> ownCollider;
  Vector point;   ///< Of the first contact.
  Vector normal;  ///< Of the first contact: from the other collider toward the one being told.
  std::vector<ContactOf<Vector>> contacts;  ///< At least one.
  Vector relativeVelocity;                  ///< The other's velocity less one's own, before they struck.
  float impulse = 0;                        ///< Along the normal, in this step.

  /// How fast they closed along the normal: what a sound's volume should follow.
  float speed() const { return std::abs(glm::dot(relativeVelocity, normal)); }
};

struct Collision : CollisionOf<Vec3, Collider, RigidBody> {};
struct Collision2D : CollisionOf<Vec2, Collider2D, RigidBody2D> {};

}  // namespace dawdle
