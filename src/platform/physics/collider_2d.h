// 2D colliders, in the x-y plane. Sizes are in the object's own space and follow its scale, mirrored or not. A size
// left at 0 is fitted to the sprite or mesh that the object shows (else it is 1).
#pragma once

#include <memory>
#include <vector>

#include "platform/physics/common.h"

namespace dawdle {

class RigidBody2D;
namespace flat {
class Shape;
struct Form;
}  // namespace flat

/// Belongs to the nearest `RigidBody2D` at or above its object; without one it is static.
class Collider2D : public ColliderBase {
 public:
  Vec2 offset;

  Collider2D();
  ~Collider2D() override;
  Ref<RigidBody2D> body() const;
  Bounds bounds() override;
  bool Contains(Vec2 worldPoint);
  /// The nearest world point in or on it.
  Vec2 ClosestPoint(Vec2 point);
  /// For the physics engine: the shape as it is placed now.
  flat::Shape& shape();

 protected:
  /// The box to fit, in the object's space. Moves `offset` to its middle. Zero while there is no picture.
  Vec2 FitToPicture();

 private:
  virtual flat::Form Describe() = 0;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<flat::Shape> _shape;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size;
  explicit BoxCollider2D(Vec2 size = {}, Vec2 offset = {}) : size(size) { this->offset = offset; }

 private:
  flat::Form Describe() override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius;
  explicit CircleCollider2D(float radius = 0, Vec2 offset = {}) : radius(radius) { this->offset = offset; }

 private:
  flat::Form Describe() override;
};

/// A box with its two short sides rounded off.
class CapsuleCollider2D : public Collider2D {
 public:
  Vec2 size;
  explicit CapsuleCollider2D(Vec2 size = {}, Vec2 offset = {}) : size(size) { this->offset = offset; }

 private:
  flat::Form Describe() override;
};

/// A filled outline, convex or not, running either way round. It must not cross itself.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;
  explicit PolygonCollider2D(std::vector<Vec2> points = {}) : points(std::move(points)) {}

 private:
  flat::Form Describe() override;
};

/// A thin line, solid from both sides: the walls of a room or a table. Two of them never collide.
class EdgeCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;
  bool closed;
  explicit EdgeCollider2D(std::vector<Vec2> points = {}, bool closed = false)
      : points(std::move(points)), closed(closed) {}

 private:
  flat::Form Describe() override;
};

}  // namespace dawdle
