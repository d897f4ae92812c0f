/*
 * Answers ray, sphere cast and overlap questions about 3D colliders, trying those on the roster in
 * turn. Rays and sphere casts run through `Hits`, which hands a unit ray to the given cast and
 * sorts what comes back by distance. Overlaps build a temporary Bullet shape, compare its box with
 * each collider's and only then test the shapes themselves.
 */
#include "platform/physics/physics_3d.h"

#include "platform/physics/roster.h"
#include "platform/physics/rules.h"
#include "platform/physics/solid/shape.h"
#include "platform/render/camera.h"

namespace dawdle::Physics {
namespace {

/// `cast(shape, ray, maxDistance)` tries one collider. With `nearestOnly` each hit shortens the ray.
template <class Cast>
std::vector<RayHit> Hits(Ray ray, const Query& query, bool nearestOnly, Cast cast) {
  std::vector<RayHit> hits;
  ray.direction = Normalized(ray.direction);
  // Without a direction there is nothing to cast along, so the answer is empty; the 2D ray treats
  // this case as a point test instead.
  if (ray.direction == Vec3(0)) return hits;
  float maxDistance = query.maxDistance;
  for (Collider* collider : Roster<Collider>::All()) {
    if (collider->ignoreRays || !rules::Admits(query, *collider)) continue;
    std::optional<RayHit> hit = cast(collider->shape(), ray, maxDistance);
    if (!hit) continue;
    hit->object = collider->object();
    hit->collider = collider;
    hit->body = collider->body();
    hits.push_back(*hit);
    // Later colliders are tried only as far as the best hit so far: after a hit at 8 and another
    // at 5, one at 6 is out of reach. The list may still hold the earlier, farther hits, so
    // `First` relies on the sort below.
    if (nearestOnly) maxDistance = hit->distance;
  }
  // Being stable, the sort leaves equally distant hits in roster order, oldest first.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit> First(const std::vector<RayHit>& hits) {
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Ref<Collider>> Overlap(const btConvexShape& probe, const solid::Pose& pose, const Query& query) {
  btVector3 low, high;
  // Bullet works out the world box of the probe as posed, rotation included, for the cheap test in
  // the loop.
  probe.getAabb(solid::ToBullet(pose), low, high);
  const Bounds box{solid::FromBullet(low), solid::FromBullet(high)};
  std::vector<Ref<Collider>> found;
  for (Collider* collider : Roster<Collider>::All()) {
    if (!rules::Admits(query, *collider)) continue;
    solid::Shape& shape = collider->shape();
    if (shape.bounds().Intersects(box) && shape.Overlaps(probe, pose)) found.push_back(collider);
  }
  return found;
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, const Query& query) {
  // `mem_fn` turns the member function into the `cast(shape, ray, maxDistance)` that `Hits`
  // expects.
  return First(Hits(ray, query, true, std::mem_fn(&solid::Shape::Raycast)));
}

std::vector<RayHit> RaycastAll(const Ray& ray, const Query& query) {
  return Hits(ray, query, false, std::mem_fn(&solid::Shape::Raycast));
}

std::optional<RayHit> Pick(Vec2 screenPosition, const Query& query) {
  const Ref<Camera> camera = Camera::Main();
  return camera ? Raycast(camera->ScreenPointToRay(screenPosition), query) : std::nullopt;
}

std::optional<RayHit> SphereCast(const Ray& ray, float radius, const Query& query) {
  return First(Hits(ray, query, true, [&](solid::Shape& shape, const Ray& unitRay, float maxDistance) {
    return shape.SphereCast(unitRay, radius, maxDistance);
  }));
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, const Query& query) {
  return Overlap(btSphereShape(radius), {center}, query);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, const Query& query) {
  // Negative half sizes are accepted: (-1, 2, 3) is tested as (1, 2, 3). The margin that Bullet
  // gives a new box is then set to 0, so that it plays no part in the probe's extent.
  btBoxShape box(solid::ToBullet(glm::abs(halfSize)));
  box.setMargin(0);
  return Overlap(box, {center, rotation}, query);
}

}  // namespace dawdle::Physics
