// The 3D world's settings and questions. Questions see where everything is now, and cost little: a box test for each
// collider in the scene.
#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace dawdle {

struct RayHit {
  Ref<Object> object;  ///< The collider's.
  Ref<Collider> collider;
  Ref<RigidBody> body;  ///< Empty for a static collider.
  Vec3 point;
  Vec3 normal;
  float distance = 0;  ///< How far the ray, or the cast sphere's centre, went.
  Vec2 uv;             ///< Rays on a `MeshCollider` only, as is `triangle`.
  int triangle = -1;   ///< Its corners are `indices[3 * triangle]` and the next two.
};

namespace Physics {

/// Back at these values, like the layers that ignore each other, whenever a scene is about to be built.
struct Settings {
  Vec3 gravity{0, -9.81f, 0};
  int substeps = 1;  ///< The least; more are taken by themselves when something moves fast near something else.
  int solverIterations = 10;
  float sleepThreshold = 0.005f;  ///< A body sleeps after half a second with speed * speed / 2 below it.
  float bounceThreshold = 0.5f;   ///< Slower impacts do not bounce.
  float contactOffset = 0.01f;    ///< Colliders this close are reported as touching.
};
Settings& settings();
inline Vec3 gravity() { return settings().gravity; }
inline void SetGravity(Vec3 gravity) { settings().gravity = gravity; }

/// Lets two layers pass through each other, in 3D and 2D.
void IgnoreLayers(int a, int b, bool ignore = true);

/// The nearest hit. Colliders that the ray starts inside are not hit.
std::optional<RayHit> Raycast(const Ray& ray, const Query& query = {});
/// One hit for each collider, nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, const Query& query = {});
/// A ray from the main camera through a screen position, such as `Input::PointerPosition()`.
std::optional<RayHit> Pick(Vec2 screenPosition, const Query& query = {});
/// Rolls a sphere along the ray. Colliders that it overlaps at the start are not hit.
std::optional<RayHit> SphereCast(const Ray& ray, float radius, const Query& query = {});
/// In the order the colliders were made.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, const Query& query = {});
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation = {}, const Query& query = {});

/// The world box around the object's own enabled colliders, 3D and 2D; empty if it has none.
Bounds ColliderBounds(const Object& object);

}  // namespace Physics
}  // namespace dawdle
