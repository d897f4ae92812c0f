/*
 * Answers ray, pick and overlap questions about 2D colliders by walking the roster and testing one
 * collider after another. Rays and picks share `Hits`, which filters the colliders, runs the
 * caller's test, notes who was hit and sorts; `First` then takes the head of the list. Overlaps
 * share `Overlap`, which compares boxes before the costlier shapes. No results are kept between
 * calls.
 */
#include "platform/physics/physics_2d.h"

#include "platform/physics/flat/shape.h"
#include "platform/physics/roster.h"
#include "platform/physics/rules.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"

namespace dawdle::Physics2D {
namespace {

/// `cast(collider)` tries one collider.
template <class Cast>
std::vector<RayHit2D> Hits(const Query& query, Cast cast) {
  std::vector<RayHit2D> hits;
  for (Collider2D* collider : Roster<Collider2D>::All()) {
    if (collider->ignoreRays || !rules::Admits(query, *collider)) continue;
    std::optional<RayHit2D> hit = cast(*collider);
    if (!hit) continue;
    hit->object = collider->object();
    hit->collider = collider;
    hit->body = collider->body();
    hits.push_back(*hit);
  }
  // Ids differ, so the order is total even though this sort is not stable. The sprite order is
  // negated to put the highest first: at equal distance and z, orders 5 and 2 become -5 and -2,
  // and 5 wins. `~id` likewise puts the larger, newer id first.
  std::ranges::sort(hits, {}, [](const RayHit2D& hit) {
    const Ref<Drawable> picture = hit.object->Get<Drawable>();
    return std::tuple(hit.distance, hit.object->position().z, picture ? -picture->sortingOrder : 0, ~hit.collider.id());
  });
  return hits;
}

std::optional<RayHit2D> First(const std::vector<RayHit2D>& hits) {
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Ref<Collider2D>> Overlap(const std::vector<flat::Piece>& probe, float reach, const flat::Pose& pose,
                                     const Query& query) {
  const Bounds box{Vec3(pose.position - reach, -1), Vec3(pose.position + reach, 1)};
  std::vector<Ref<Collider2D>> found;
  for (Collider2D* collider : Roster<Collider2D>::All()) {
    // `ignoreRays` is not consulted here, so a collider that rays pass through can still be found
    // by an overlap.
    if (!rules::Admits(query, *collider)) continue;
    const flat::Shape& shape = collider->shape();
    if (shape.bounds().Intersects(box) && shape.Overlaps(probe, pose)) found.push_back(collider);
  }
  return found;
}

}  // namespace

std::vector<RayHit2D> RaycastAll(Vec2 origin, Vec2 direction, const Query& query) {
  return Hits(query, [&](Collider2D& collider) {
    return collider.shape().Raycast(origin, Normalized(direction), query.maxDistance);
  });
}

std::optional<RayHit2D> Raycast(Vec2 origin, Vec2 direction, const Query& query) {
  return First(RaycastAll(origin, direction, query));
}

std::optional<RayHit2D> Pick(Vec2 screenPosition, const Query& query) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  const Ray ray = camera->ScreenPointToRay(screenPosition);
  // A ray that runs almost within a plane of constant z would make the division below blow up.
  if (std::abs(ray.direction.z) < 1e-5f) return {};
  return First(Hits(query, [&](Collider2D& collider) -> std::optional<RayHit2D> {
    // Each collider is tested where the ray crosses its own object's z. From z -10 with direction
    // z 1, an object at z 2 is met at distance 12; one behind the start gives a negative distance
    // and is dropped.
    const float distance = (collider.object()->position().z - ray.origin.z) / ray.direction.z;
    const Vec2 point(ray.At(distance));
    if (distance < 0 || distance > query.maxDistance || !collider.Contains(point)) return {};
    return RayHit2D{.point = point, .distance = distance};
  }));
}

std::vector<Ref<Collider2D>> OverlapCircle(Vec2 center, float radius, const Query& query) {
  return Overlap({flat::Circle({}, radius)}, radius, {center}, query);
}

std::vector<Ref<Collider2D>> OverlapBox(Vec2 center, Vec2 size, float degrees, const Query& query) {
  const Vec2 half = size / 2;
  // Half the diagonal reaches the corners at any angle: a 6 by 8 box has a half size of (3, 4) and
  // a reach of 5.
  return Overlap(flat::Fill({-half, {half.x, -half.y}, half, {-half.x, half.y}}), Length(half),
                 {center, Radians(degrees)}, query);
}

}  // namespace dawdle::Physics2D
