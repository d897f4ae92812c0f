#pragma once

#include <optional>

#include "platform/physics/collider.h"
#include "platform/physics/physics_3d.h"
#include "platform/physics/solid/bullet.h"

namespace dawdle::solid {

class Body;

/// What a collider is, before its object's scale.
struct Form {
  enum class Kind { Box, Sphere, Capsule, Cylinder, Hull, Triangles };

  Kind kind = Kind::Box;
  Vec3 half;  ///< Half the box around a primitive.
  int axis = 1;
  MeshPtr mesh;
  uint64_t meshVersion = 0;
  bool operator==(const Form&) const = default;
};

/// A Bullet shape and what it points into. Shared with the body that uses it, which may outlive the collider.
struct Geometry {
  std::vector<Vec3> points;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> triangles;
  std::unique_ptr<btTriangleInfoMap> edges;
  std::unique_ptr<btCollisionShape> shape;
};

/// A collider's form, scaled and placed in the world. Geometry is made only when something needs it.
class Shape {
 public:
  Shape();
  ~Shape();

  void Update(const Object& object, Vec3 center, Form form);
  const Pose& pose() const { return _pose; }
  const Bounds& bounds() const { return _bounds; }
  /// About `pose`, scaled.
  const Bounds& localBounds() const { return _localBounds; }
  bool round() const { return _form.kind == Form::Kind::Sphere; }
  bool hollow() const { return _form.kind == Form::Kind::Triangles; }
  /// With `filled`, a hollow mesh gives its hull.
  const std::shared_ptr<Geometry>& geometry(bool filled);
  const btConvexShape& convex() { return static_cast<const btConvexShape&>(*geometry(true)->shape); }

  /// Both fill in the hit's point, normal and distance.
  std::optional<RayHit> Raycast(const Ray& ray, float maxDistance);
  std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance);
  bool Overlaps(const btConvexShape& other, const Pose& otherPose);
  Vec3 ClosestPoint(Vec3 point);

  /// Stands for the collider in the simulation while it has no `RigidBody`.
  std::unique_ptr<Body> staticBody;

 private:
  void Rescale();
  std::optional<RayHit> RaycastTriangles(const Ray& local, float maxDistance) const;

  Form _form;
  Vec3 _center;
  Vec3 _scale;
  std::optional<uint32_t> _transformVersion;
  Pose _pose;
  Bounds _meshBounds, _localBounds, _bounds;
  std::shared_ptr<Geometry> _filled, _hollow;
};

}  // namespace dawdle::solid
