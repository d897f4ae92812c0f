// 3D colliders. Sizes are in the object's own space and follow its scale. A size left at 0 is fitted to the mesh that
// the object shows (else to its children's meshes, else it is 1), so `Add<BoxCollider>()` is usually all it takes.
#pragma once

#include <memory>

#include "platform/physics/common.h"
#include "platform/render/mesh.h"

namespace dawdle {

class RigidBody;
namespace solid {
class Shape;
struct Form;
}  // namespace solid

/// Belongs to the nearest `RigidBody` at or above its object; without one it is static. A static collider may still
/// be moved: it shoves bodies aside without flinging them.
class Collider : public ColliderBase {
 public:
  Vec3 center;

  Collider();
  ~Collider() override;
  Ref<RigidBody> body() const;
  Bounds bounds() override;
  /// The nearest world point in or on it. A mesh collider answers for its convex hull.
  Vec3 ClosestPoint(Vec3 point);
  /// For the physics engine: the shape as it is placed now.
  solid::Shape& shape();

 protected:
  /// The box to fit, in the object's space. Moves `center` to its middle. Zero while there is no mesh.
  Vec3 FitToMesh();

 private:
  virtual solid::Form Describe() = 0;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<solid::Shape> _shape;
};

class BoxCollider : public Collider {
 public:
  Vec3 size;
  explicit BoxCollider(Vec3 size = {}, Vec3 center = {}) : size(size) { this->center = center; }

 private:
  solid::Form Describe() override;
};

/// Stays round: it takes the largest of the object's three scales.
class SphereCollider : public Collider {
 public:
  float radius;
  explicit SphereCollider(float radius = 0, Vec3 center = {}) : radius(radius) { this->center = center; }

 private:
  solid::Form Describe() override;
};

enum class LongAxis { X, Y, Z };

/// When fitted it lies along the mesh's longest side.
class CapsuleCollider : public Collider {
 public:
  float radius;
  float height;  ///< From tip to tip.
  LongAxis axis;
  explicit CapsuleCollider(float radius = 0, float height = 0, LongAxis axis = LongAxis::Y)
      : radius(radius), height(height), axis(axis) {}

 private:
  solid::Form Describe() override;
};

/// Perfectly round, for pucks, coins and posts.
class CylinderCollider : public Collider {
 public:
  float radius;
  float height;
  LongAxis axis;
  explicit CylinderCollider(float radius = 0, float height = 0, LongAxis axis = LongAxis::Y)
      : radius(radius), height(height), axis(axis) {}

 private:
  solid::Form Describe() override;
};

/// A mesh's own triangles, hit from either side; blend shapes are not applied. It is a hollow shell, and on a body
/// that is not kinematic it acts as its convex hull.
class MeshCollider : public Collider {
 public:
  MeshPtr mesh;  ///< Empty follows the object's `MeshRenderer`. Edits announced by `Mesh::Changed` are followed.
  bool convex = false;
  explicit MeshCollider(MeshPtr mesh = {}) : mesh(std::move(mesh)) {}

 private:
  solid::Form Describe() override;
};

/// The shrink-wrap of a mesh, simplified.
class ConvexCollider : public MeshCollider {
 public:
  explicit ConvexCollider(MeshPtr mesh = {}) : MeshCollider(std::move(mesh)) { convex = true; }
};

}  // namespace dawdle
