/*
 * Turns the fields of a 2D collider into a Form and updates its one Shape from it whenever the
 * shape is asked for. As the queries go through `shape`, edits to sizes or points show on the next
 * call. Box, circle and capsule replace a size of 0 by that of the sprite or mesh, and this also
 * moves `offset`.
 */
#include "platform/physics/collider_2d.h"

#include "platform/physics/flat/body.h"
#include "platform/physics/roster.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace dawdle {
namespace {

using flat::Form;

// Falls back to the unit size when both sides are 0; a single 0 is kept.
Vec2 HalfOrUnit(Vec2 size) { return (size == Vec2(0) ? Vec2(1) : size) / 2; }

}  // namespace

Collider2D::Collider2D() : _shape(std::make_unique<flat::Shape>()) {}
Collider2D::~Collider2D() { Roster<Collider2D>::Remove(this); }

Ref<RigidBody2D> Collider2D::body() const { return object()->GetInParent<RigidBody2D>(); }
bool Collider2D::Contains(Vec2 worldPoint) { return shape().Contains(worldPoint); }
Vec2 Collider2D::ClosestPoint(Vec2 point) { return shape().ClosestPoint(point); }

Bounds Collider2D::bounds() {
  Bounds box = shape().bounds();
  // The shape is flat, so its box takes its depth from the object.
  if (!box.empty()) box.min.z = box.max.z = object()->position().z;
  return box;
}

flat::Shape& Collider2D::shape() {
  Form form = Describe();  // First, since fitting moves the offset.
  _shape->Update(*object(), offset, std::move(form));
  return *_shape;
}

Vec2 Collider2D::FitToPicture() {
  if (const auto picture = Get<SpriteRenderer>(); picture && picture->sprite) {
    const Vec2 size = picture->sprite.size(), flip(picture->flipX ? -1 : 1, picture->flipY ? -1 : 1);
    // The sprite's middle lies away from the object by however far the pivot is off centre. A 2 by
    // 1 sprite with pivot (0, 0) moves the offset by (1, 0.5), or by (-1, 0.5) when flipped in x.
    offset += (Vec2(0.5f) - picture->sprite.pivot) * size * flip;
    return size;
  }
  const auto model = Get<MeshRenderer>();
  const Bounds box = model && model->mesh ? model->mesh->bounds() : Bounds();
  offset += Vec2(box.center());
  return Vec2(box.size());
}

void Collider2D::OnWake() { Describe(); }
void Collider2D::OnEnable() { Roster<Collider2D>::Add(this); }

void Collider2D::OnDisable() {
  Roster<Collider2D>::Remove(this);
  _shape->staticBody = nullptr;
}

Form BoxCollider2D::Describe() {
  if (size == Vec2(0)) size = FitToPicture();
  return {.kind = Form::Kind::Box, .half = HalfOrUnit(size)};
}

Form CircleCollider2D::Describe() {
  if (radius == 0) {
    const Vec2 size = FitToPicture();
    // The circle encloses the longer side: a 2 by 1 picture gives radius 1. With no picture the
    // radius stays 0, and the form gets a half size of 0.5.
    radius = std::max(size.x, size.y) / 2;
  }
  return {.kind = Form::Kind::Circle, .half = HalfOrUnit(Vec2(2 * radius))};
}

Form CapsuleCollider2D::Describe() {
  if (size == Vec2(0)) size = FitToPicture();
  return {.kind = Form::Kind::Capsule, .half = HalfOrUnit(size)};
}

Form PolygonCollider2D::Describe() { return {.kind = Form::Kind::Polygon, .points = points}; }
Form EdgeCollider2D::Describe() { return {.kind = closed ? Form::Kind::Loop : Form::Kind::Line, .points = points}; }

}  // namespace dawdle
