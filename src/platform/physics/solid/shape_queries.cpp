// Rays, casts and overlaps against one shape.
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "platform/physics/solid/shape.h"

namespace dawdle::solid {
namespace {

// Rounding could put a ray just outside the box of a thin shape, so bounds are grown by this
// before the first test.
constexpr float kSlack = 0.01f;

/// The stretch of a ray's line that lies in a box. It begins below 0 if the ray starts inside.
struct Span {
  float enter = -kInfinity;
  float leave = kInfinity;
  Vec3 normal;  ///< Of the face it enters by.
};

// Clips the line against the three pairs of faces: it is inside from the last entry to the first
// exit. For x from -1 to 1, a ray from x = -3 along +x gets enter 2, leave 4 and a normal of -x.
std::optional<Span> Cross(const Ray& ray, const Bounds& box, float maxDistance) {
  Span span;
  for (int axis = 0; axis < 3; ++axis) {
    const float origin = ray.origin[axis], heading = ray.direction[axis];
    if (std::abs(heading) < 1e-9f) {
      if (origin < box.min[axis] || origin > box.max[axis]) return {};
      continue;
    }
    const float a = (box.min[axis] - origin) / heading, b = (box.max[axis] - origin) / heading;
    if (std::min(a, b) > span.enter) {
      span.enter = std::min(a, b);
      span.normal = {};
      span.normal[axis] = heading > 0 ? -1 : 1;
    }
    span.leave = std::min(span.leave, std::max(a, b));
  }
  span.leave = std::min(span.leave, maxDistance);
  // Rejects a box that is missed, behind the start or beyond the limit. A ray without direction or
  // limit would leave an infinite end, which `SphereCast` could not use.
  if (span.leave < std::max(span.enter, 0.f) || std::isinf(span.leave)) return {};
  return span;
}

// Needs a unit direction. The root is half the chord: with the center 5 ahead, radius 1 and a miss
// of 0.6, the hit is at 5 - 0.8 = 4.2. Starting inside gives a negative distance, so no hit.
std::optional<RayHit> HitSphere(const Ray& ray, Vec3 center, float radius, float maxDistance) {
  const float along = glm::dot(center - ray.origin, ray.direction);
  const float miss = Distance(ray.At(along), center);
  if (miss > radius) return {};
  const float distance = along - std::sqrt(radius * radius - miss * miss);
  if (distance < 0 || distance > maxDistance) return {};
  return RayHit{.point = ray.At(distance), .normal = Normalized(ray.At(distance) - center), .distance = distance};
}

/// The nearest point of `b`, and how far it is from `a`.
btPointCollector Nearest(const btConvexShape& a, const btTransform& placeA, const btConvexShape& b,
                         const btTransform& placeB) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = placeA;
  input.m_transformB = placeB;
  btPointCollector result;
  btGjkPairDetector(&a, &b, &simplex, &depth).getClosestPoints(input, result, nullptr);
  return result;
}

/// There is no result only when they coincide so exactly that no way out can be found.
bool Penetrates(const btPointCollector& nearest) { return !nearest.m_hasResult || nearest.m_distance <= 0; }

struct TriangleOverlap : btTriangleCallback {
  TriangleOverlap(const btConvexShape& shape, const btTransform& place) : shape(shape), place(place) {}

  void processTriangle(btVector3* corners, int part, int index) override {
    if (found) return;
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    // Bullet's default margin would thicken the triangle and report shapes that are merely close
    // to it.
    triangle.setMargin(0);
    found = Penetrates(Nearest(shape, place, triangle, btTransform::getIdentity()));
  }

  const btConvexShape& shape;
  btTransform place;
  bool found = false;
};

}  // namespace

std::optional<RayHit> Shape::Raycast(const Ray& ray, float maxDistance) {
  if (!Cross(ray, Grown(_bounds, kSlack), maxDistance)) return {};
  if (round()) return HitSphere(ray, _pose.position, _localBounds.max.x, maxDistance);
  if (!_form.mesh && _form.kind != Form::Kind::Box) return SphereCast(ray, 0, maxDistance);
  if (_form.kind == Form::Kind::Hull) return SphereCast(ray, 0, maxDistance);

  // Only position and rotation are undone, so a distance found here is also the distance in the
  // world.
  const Ray local{_pose.ToLocal(ray.origin), glm::conjugate(_pose.rotation) * ray.direction};
  std::optional<RayHit> hit;
  if (hollow()) {
    hit = RaycastTriangles(local, maxDistance);
  } else if (const auto span = Cross(local, _localBounds, maxDistance); span && span->enter >= 0) {
    hit = RayHit{.normal = span->normal, .distance = span->enter};
  }
  if (hit) {
    hit->point = ray.At(hit->distance);
    hit->normal = _pose.rotation * hit->normal;
  }
  return hit;
}

// Tries every triangle: a tree would have to be rebuilt in each frame that a toy's mesh is kneaded.
std::optional<RayHit> Shape::RaycastTriangles(const Ray& local, float maxDistance) const {
  constexpr float kSeam = 1e-4f;  // So that no ray slips between two triangles.
  // The ray is divided by the scale below, so a mesh flattened along an axis is never hit.
  if (Smallest(glm::abs(_scale)) == 0) return {};
  const Mesh& mesh = *_form.mesh;
  // Moves the ray into the mesh's unscaled space. The direction is not normalized again, which
  // keeps distances in world units: at scale 2, a start 6 away becomes 3 and a direction of 1
  // becomes 0.5, still 6 to the hit.
  const Vec3 origin = local.origin / _scale, direction = local.direction / _scale;
  std::optional<RayHit> hit;
  for (int triangle = 0; triangle < mesh.triangleCount(); ++triangle) {
    const uint32_t* corner = &mesh.indices[3 * triangle];
    const Vec3 a = mesh.positions[corner[0]];
    const Vec3 ab = mesh.positions[corner[1]] - a, ac = mesh.positions[corner[2]] - a;
    const Vec3 across = glm::cross(direction, ac);
    const float area = glm::dot(ab, across);
    // Zero means that the ray runs parallel to the triangle or that the triangle is degenerate.
    // Either sign goes on, so both sides can be hit.
    if (area == 0) continue;
    const float u = glm::dot(origin - a, across) / area;
    if (u < -kSeam || u > 1 + kSeam) continue;
    const Vec3 along = glm::cross(origin - a, ab);
    const float v = glm::dot(direction, along) / area, distance = glm::dot(ac, along) / area;
    if (v < -kSeam || u + v > 1 + kSeam || distance < 0 || distance > maxDistance) continue;

    maxDistance = distance;
    // Normals take the inverse of the scale, or they would tilt off an unevenly scaled surface.
    const Vec3 normal = glm::normalize(glm::cross(ab, ac) / _scale);
    hit = RayHit{.normal = glm::faceforward(normal, local.direction, normal), .distance = distance};
    hit->triangle = triangle;
    if (mesh.uvs.size() == mesh.positions.size()) {
      hit->uv = mesh.uvs[corner[0]] * (1 - u - v) + mesh.uvs[corner[1]] * u + mesh.uvs[corner[2]] * v;
    }
  }
  return hit;
}

std::optional<RayHit> Shape::SphereCast(const Ray& ray, float radius, float maxDistance) {
  const auto span = Cross(ray, Grown(_bounds, radius + kSlack), maxDistance);
  if (!span) return {};
  if (round()) {
    auto hit = HitSphere(ray, _pose.position, _localBounds.max.x + radius, maxDistance);
    // The sum of the radii was hit by the cast sphere's center. Stepping back by `radius` gives
    // the point of contact: radii 1 and 0.5 meet with the centers 1.5 apart, and the point lies 1
    // from the shape's center.
    if (hit) hit->point -= hit->normal * radius;
    return hit;
  }
  const btSphereShape sphere(radius);
  // A cast that starts in contact reports nothing. Only a start within the grown bounds can
  // overlap, so other casts skip this test.
  if (span->enter < 0 && Overlaps(sphere, {ray.origin})) return {};

  // Casting over the stretch near the shape only keeps the numbers precise, and finite.
  const float start = std::max(span->enter, 0.f);
  const btTransform from = ToBullet(Pose{ray.At(start)}), to = ToBullet(Pose{ray.At(span->leave)});
  btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionObject target;
  btCollisionWorld::objectQuerySingle(&sphere, from, to, &target, geometry(false)->shape.get(), ToBullet(_pose), result,
                                      0);
  if (!result.hasHit()) return {};
  // The fraction covers only the stretch that was cast: from 2 to 6, a fraction of 0.25 means a
  // distance of 3.
  return RayHit{.point = FromBullet(result.m_hitPointWorld),
                .normal = FromBullet(result.m_hitNormalWorld),
                .distance = Lerp(start, span->leave, result.m_closestHitFraction)};
}

bool Shape::Overlaps(const btConvexShape& other, const Pose& otherPose) {
  const btTransform place = ToBullet(_pose.ToLocal(otherPose));
  // A filled shape is tested as a solid, a hollow one triangle by triangle, so something inside a
  // hollow mesh that touches no triangle does not overlap it.
  if (!hollow()) return Penetrates(Nearest(other, place, convex(), btTransform::getIdentity()));
  btVector3 low, high;
  other.getAabb(place, low, high);
  TriangleOverlap overlap(other, place);
  static_cast<btConcaveShape&>(*geometry(false)->shape).processAllTriangles(&overlap, low, high);
  return overlap.found;
}

Vec3 Shape::ClosestPoint(Vec3 point) {
  if (round()) return _pose.position + ClampLength(point - _pose.position, _localBounds.max.x);
  if (_form.kind == Form::Kind::Box) {
    return _pose.ToWorld(glm::clamp(_pose.ToLocal(point), _localBounds.min, _localBounds.max));
  }
  // The point becomes a sphere of radius 0. A hollow mesh is measured by its hull here, and a
  // point inside that comes back unchanged.
  const btPointCollector nearest = Nearest(btSphereShape(0), ToBullet(Pose{point}), convex(), ToBullet(_pose));
  return Penetrates(nearest) ? point : FromBullet(nearest.m_pointInWorld);
}

}  // namespace dawdle::solid
