/*
 * Turns the sizes set on a 3D collider into a Form and brings the collider's one Shape up to date
 * with it. Queries go through `shape`, which calls the subclass's Describe each time, so changed
 * fields and transforms are picked up on the next call. Describe also writes: a size of 0 is
 * replaced by one fitted to the mesh and `center` moves with it, after which the fitted size
 * stays.
 */
#include "platform/physics/collider.h"

#include "platform/physics/roster.h"
#include "platform/physics/solid/body.h"
#include "platform/physics/solid/shape.h"
#include "platform/render/mesh_renderer.h"

namespace dawdle {
namespace {

using solid::Form;

float OrUnit(float length) { return length != 0 ? length : 1; }

// `half` holds the radius across and half the height along the axis: radius 0.5 and height 2 along
// Y give (0.5, 1, 0.5).
Form Upright(Form::Kind kind, float radius, float height, LongAxis axis) {
  Form form{.kind = kind, .half = Vec3(OrUnit(2 * radius) / 2), .axis = static_cast<int>(axis)};
  form.half[form.axis] = OrUnit(height) / 2;
  return form;
}

/// Fills in whichever of `radius` and `height` is 0.
void FitUpright(Vec3 size, LongAxis axis, float& radius, float& height) {
  const int along = static_cast<int>(axis);
  // The remainders pick the two other axes: along Y, which is 1, they are 2 and 0.
  if (radius == 0) radius = std::max(size[(along + 1) % 3], size[(along + 2) % 3]) / 2;
  if (height == 0) height = size[along];
}

}  // namespace

Collider::Collider() : _shape(std::make_unique<solid::Shape>()) {}
Collider::~Collider() { Roster<Collider>::Remove(this); }

Ref<RigidBody> Collider::body() const { return object()->GetInParent<RigidBody>(); }
Bounds Collider::bounds() { return shape().bounds(); }
Vec3 Collider::ClosestPoint(Vec3 point) { return shape().ClosestPoint(point); }

solid::Shape& Collider::shape() {
  Form form = Describe();  // First, since fitting moves the centre.
  _shape->Update(*object(), center, std::move(form));
  return *_shape;
}

Vec3 Collider::FitToMesh() {
  Bounds box;
  if (const auto own = Get<MeshRenderer>(); own && own->mesh) {
    box = own->mesh->bounds();
  } else {
    for (const auto& part : object()->GetAllInChildren<MeshRenderer>()) {
      Mat4 toOwn(1);  // By local transforms, because the object itself may be about to grow from scale 0.
      // Climbs from the part to this object, putting each parent's transform on the left, so the
      // part's own applies first.
      for (Ref<Object> step = part->object(); step != object(); step = step->parent()) {
        const Mat4 turned = glm::translate(Mat4(1), step->localPosition()) * glm::mat4_cast(step->localRotation());
        toOwn = glm::scale(turned, step->localScale()) * toOwn;
      }
      if (part->mesh) box.Include(part->mesh->bounds().Transformed(toOwn));
    }
  }
  // Nothing to fit yet: `center` stays and the size remains 0, so the next Describe tries again.
  if (box.empty()) return {};
  center += box.center();
  // A flat mesh must not yield a 0, which means "not fitted yet": a cylinder standing on a flat
  // sheet would be fitted again at each call, and `center` would drift every time.
  return glm::max(box.size(), 1e-3f);
}

// Called for its side effect: sizes left at 0 are fitted on waking if there is a mesh.
void Collider::OnWake() { Describe(); }
void Collider::OnEnable() { Roster<Collider>::Add(this); }

void Collider::OnDisable() {
  Roster<Collider>::Remove(this);
  _shape->staticBody = nullptr;
}

Form BoxCollider::Describe() {
  if (size == Vec3(0)) size = FitToMesh();
  return {.kind = Form::Kind::Box, .half = (size == Vec3(0) ? Vec3(1) : size) / 2};
}

Form SphereCollider::Describe() {
  if (radius == 0) radius = solid::Largest(FitToMesh()) / 2;
  return {.kind = Form::Kind::Sphere, .half = Vec3(OrUnit(2 * radius) / 2)};
}

Form CapsuleCollider::Describe() {
  if (radius == 0 || height == 0) {
    const Vec3 size = FitToMesh();
    // A mesh of (1, 2, 5) is longest along Z, so the axis becomes Z, the radius 1 and the height
    // 5. Where Y ties for longest, the axis stays as set, as it does when a radius was given.
    if (radius == 0 && size.y < solid::Largest(size)) axis = size.x > size.z ? LongAxis::X : LongAxis::Z;
    FitUpright(size, axis, radius, height);
  }
  return Upright(Form::Kind::Capsule, radius, height, axis);
}

Form CylinderCollider::Describe() {
  if (radius == 0 || height == 0) FitUpright(FitToMesh(), axis, radius, height);
  return Upright(Form::Kind::Cylinder, radius, height, axis);
}

Form MeshCollider::Describe() {
  MeshPtr used = mesh;
  if (const auto renderer = used ? nullptr : Get<MeshRenderer>()) used = renderer->mesh;
  if (!used || used->triangleCount() == 0) return {};  // A speck.
  return {.kind = convex ? Form::Kind::Hull : Form::Kind::Triangles, .mesh = used, .meshVersion = used->version};
}

}  // namespace dawdle
