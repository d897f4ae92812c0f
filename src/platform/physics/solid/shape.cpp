/*
 * Turns a collider's form and its object's transform into a Bullet shape, a pose and bounds.
 * Update follows the object and calls Rescale only when the form or scale has changed, which drops
 * the built geometry. The geometry function builds it again on demand, as triangles, a hull or a
 * primitive. A body shares the geometry it uses, so a dropped one lives on until that body
 * assembles anew.
 */
#include "platform/physics/solid/shape.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include <map>

#include "platform/physics/rules.h"
#include "platform/physics/solid/body.h"

namespace dawdle::solid {
namespace {

using Kind = Form::Kind;

constexpr float kLeastHalf = 1e-3f;
constexpr float kMostMargin = 0.02f;
constexpr float kHullMargin = 0.003f;  ///< Unlike a box's, a hull's margin lies outside it.
constexpr size_t kFewPoints = 48;
constexpr size_t kHullsKept = 256;

/// A few points that span about the same hull as the mesh.
const std::vector<Vec3>& HullPoints(const Mesh& mesh) {
  // Keyed by version alone, so two different meshes must not share one. Points are kept unscaled
  // and serve colliders of any scale.
  static std::map<uint64_t, std::vector<Vec3>> hulls;
  if (mesh.positions.size() <= kFewPoints) return mesh.positions;
  if (const auto found = hulls.find(mesh.version); found != hulls.end()) return found->second;
  // Ends the references handed out earlier, so a caller has to use the points before asking for
  // others.
  if (hulls.size() >= kHullsKept) hulls.clear();

  // Squeezed into a cube first, so that a flat or long mesh is sampled as evenly as a round one.
  const Vec3 size = glm::max(mesh.bounds().size(), kLeastHalf);
  btConvexHullShape all;
  all.setMargin(0);
  for (const Vec3& point : mesh.positions) all.addPoint(ToBullet(point / size), false);
  btShapeHull hull(&all);
  std::vector<Vec3>& points = hulls[mesh.version];
  if (!hull.buildHull(0, 1)) return points = mesh.positions;
  for (int i = 0; i < hull.numVertices(); ++i) points.push_back(FromBullet(hull.getVertexPointer()[i]) * size);
  return points;
}

std::unique_ptr<btCollisionShape> MakeHull(const Mesh& mesh, Vec3 scale) {
  auto hull = std::make_unique<btConvexHullShape>();
  for (const Vec3& point : HullPoints(mesh)) hull->addPoint(ToBullet(point * scale), false);
  hull->setMargin(kHullMargin);
  // The points were added without updating the box. It includes the margin, so that has to be set
  // first.
  hull->recalcLocalAabb();
  return hull;
}

std::unique_ptr<btCollisionShape> MakeTriangles(Geometry& geometry, const Mesh& mesh, Vec3 scale) {
  for (const Vec3& point : mesh.positions) geometry.points.push_back(point * scale);
  geometry.indices.assign(mesh.indices.begin(), mesh.indices.end());
  // Bullet keeps pointers into `points` and `indices` instead of copying them, so neither may be
  // resized while the shape lives.
  geometry.triangles = std::make_unique<btTriangleIndexVertexArray>(
      mesh.triangleCount(), geometry.indices.data(), int{3 * sizeof(int)}, static_cast<int>(geometry.points.size()),
      &geometry.points[0].x, int{sizeof(Vec3)});
  auto shape = std::make_unique<btBvhTriangleMeshShape>(geometry.triangles.get(), true);
  // Knowing its neighbours keeps a triangle's edge from tripping what rolls over it.
  geometry.edges = std::make_unique<btTriangleInfoMap>();
  btGenerateInternalEdgeInfo(shape.get(), geometry.edges.get());
  return shape;
}

std::unique_ptr<btCollisionShape> MakePrimitive(Kind kind, Vec3 half, int axis) {
  if (kind == Kind::Sphere) return std::make_unique<btSphereShape>(half.x);
  if (kind == Kind::Capsule) {
    // Bullet leaves the round ends out of a capsule's height: a half length of 1 and a radius of
    // 0.25 give a shaft of 1.5.
    const float radius = half[(axis + 1) % 3], shaft = 2 * (half[axis] - radius);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, shaft);
    if (axis == 1) return std::make_unique<btCapsuleShape>(radius, shaft);
    return std::make_unique<btCapsuleShapeZ>(radius, shaft);
  }
  std::unique_ptr<btCollisionShape> shape;
  if (kind != Kind::Cylinder) {
    shape = std::make_unique<btBoxShape>(ToBullet(half));
  } else if (axis == 0) {
    shape = std::make_unique<btCylinderShapeX>(ToBullet(half));
  } else if (axis == 1) {
    shape = std::make_unique<btCylinderShape>(ToBullet(half));
  } else {
    shape = std::make_unique<btCylinderShapeZ>(ToBullet(half));
  }
  // A thin shape gets a thinner margin: 0.01 for a half size of 0.05, but 0.02 for one of 1.
  shape->setMargin(std::min(kMostMargin, Smallest(half) * 0.2f));
  return shape;
}

/// Round things stay round, at the larger scale.
Vec3 ScaledHalf(const Form& form, Vec3 scale) {
  Vec3 half = glm::max(glm::abs(form.half * scale), kLeastHalf);
  if (form.kind == Kind::Sphere) return Vec3(Largest(half));
  if (form.kind == Kind::Box) return half;
  const int across = (form.axis + 1) % 3, other = (form.axis + 2) % 3;
  // A capsule along y with halves (0.5, 1, 0.5), scaled by (2, 1, 3), becomes (1.5, 1, 1.5). Its
  // length is then raised to 1.5, so that the shaft cannot turn negative.
  half[across] = half[other] = std::max(half[across], half[other]);
  if (form.kind == Kind::Capsule) half[form.axis] = std::max(half[form.axis], half[across]);
  return half;
}

}  // namespace

Shape::Shape() = default;
Shape::~Shape() = default;

void Shape::Update(const Object& object, Vec3 center, Form form) {
  const bool reformed = form != _form || !_transformVersion;
  if (!reformed && center == _center && object.transformVersion() == _transformVersion) return;

  // Has to come before `_form` is replaced, as it compares the old version with the new.
  if (form.mesh && form.meshVersion != _form.meshVersion) _meshBounds = form.mesh->bounds();
  _form = std::move(form);
  _center = center;
  _transformVersion = object.transformVersion();
  // `_scale` stays as it was last built, so small changes add up until they count. Moving and
  // turning keep the geometry, and Body::Assemble then finds nothing new.
  if (const Vec3 scale = object.worldScale(); reformed || !rules::Close(scale, _scale)) {
    _scale = scale;
    Rescale();
  }
  _pose = {object.ToWorld(center), object.rotation()};
  Mat4 matrix = round() ? Mat4(1) : glm::mat4_cast(_pose.rotation);
  matrix[3] = Vec4(_pose.position, 1);
  _bounds = _localBounds.Transformed(matrix);
}

void Shape::Rescale() {
  _filled = _hollow = nullptr;
  _localBounds = {};
  _localBounds.Include(_form.mesh ? _meshBounds.min * _scale : -ScaledHalf(_form, _scale));
  // Both corners are included one by one because a negative scale may swap them.
  _localBounds.Include(_form.mesh ? _meshBounds.max * _scale : ScaledHalf(_form, _scale));
}

const std::shared_ptr<Geometry>& Shape::geometry(bool filled) {
  const bool triangles = hollow() && !filled;
  // A shape that is not hollow uses the same slot either way, so its body keeps the geometry when
  // it turns from dynamic to kinematic.
  std::shared_ptr<Geometry>& geometry = triangles ? _hollow : _filled;
  if (geometry) return geometry;
  geometry = std::make_shared<Geometry>();
  if (triangles) {
    geometry->shape = MakeTriangles(*geometry, *_form.mesh, _scale);
  } else if (_form.mesh) {
    geometry->shape = MakeHull(*_form.mesh, _scale);
  } else {
    // Without a mesh the bounds lie evenly about 0, so their upper corner is the half size.
    geometry->shape = MakePrimitive(_form.kind, _localBounds.max, _form.axis);
  }
  return geometry;
}

}  // namespace dawdle::solid
