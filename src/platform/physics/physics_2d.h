// The 2D world's settings and questions. Questions see where everything is now.
#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider_2d.h"
#include "platform/physics/rigid_body_2d.h"

namespace dawdle {

struct RayHit2D {
  Ref<Object> object;  ///< The collider's.
  Ref<Collider2D> collider;
  Ref<RigidBody2D> body;  ///< Empty for a static collider.
  Vec2 point;
  Vec2 normal;
  float distance = 0;
};

namespace Physics2D {

/// Back at these values whenever a scene is about to be built. Layers are set with `Physics::IgnoreLayers`.
struct Settings {
  Vec2 gravity{0, -9.81f};
  int substeps = 1;  ///< The least; more are taken by themselves for very fast bodies.
  int solverIterations = 10;
  float bounceThreshold = 0.3f;  ///< Slower impacts do not bounce.
};
Settings& settings();
inline Vec2 gravity() { return settings().gravity; }
inline void SetGravity(Vec2 gravity) { settings().gravity = gravity; }

/// The nearest hit. A collider that the ray starts inside is hit at distance 0, so a zero `direction` tests a point.
/// Among equally near ones the front one comes first: least z, then highest sprite order, then newest.
std::optional<RayHit2D> Raycast(Vec2 origin, Vec2 direction = {}, const Query& query = {});
std::vector<RayHit2D> RaycastAll(Vec2 origin, Vec2 direction = {}, const Query& query = {});
/// The front collider that the main camera shows at a screen position, such as `Input::PointerPosition()`.
std::optional<RayHit2D> Pick(Vec2 screenPosition, const Query& query = {});
/// In the order the colliders were made.
std::vector<Ref<Collider2D>> OverlapCircle(Vec2 center, float radius, const Query& query = {});
std::vector<Ref<Collider2D>> OverlapBox(Vec2 center, Vec2 size, float degrees = 0, const Query& query = {});

}  // namespace Physics2D
}  // namespace dawdle
