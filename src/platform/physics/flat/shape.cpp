/*
 * Turns a collider's form into Box2D pieces and answers geometric queries about them. `Update` has
 * to run before the queries, which read the pieces, pose and bounds that it stores. Scale is built
 * into the pieces while position and turn stay in the pose, so an object that only moves keeps its
 * pieces and gets new bounds.
 */
#include "platform/physics/flat/shape.h"

#include <box2d/b2_distance.h>

#include "platform/physics/flat/body.h"
#include "platform/physics/rules.h"

namespace dawdle::flat {
namespace {

using Kind = Form::Kind;

std::vector<Piece> Edges(const std::vector<Vec2>& points, bool closed) {
  std::vector<Piece> pieces;
  // Four points make 3 edges when open and 4 when closed. Adding on the left, rather than
  // subtracting from the unsigned size, keeps an empty list from wrapping round.
  for (size_t i = 0; i + (closed ? 0 : 1) < points.size(); ++i) {
    const Vec2 from = points[i], to = points[(i + 1) % points.size()];
    if (Distance(from, to) < 1e-4f) continue;
    b2EdgeShape edge;
    edge.SetTwoSided(ToBox2D(from), ToBox2D(to));
    pieces.push_back(edge);
  }
  return pieces;
}

/// `along` and `across` reach from its middle to its sides.
std::vector<Piece> Capsule(Vec2 center, Vec2 along, Vec2 across) {
  // The longer half becomes the shaft, so a capsule wider than it is tall lies on its side.
  if (Length(along) < Length(across)) std::swap(along, across);
  const float radius = Length(across);
  // The round ends add the radius back: halves of 1 and 0.25 give a shaft of 0.75 and a reach of
  // 1. With equal halves the shaft vanishes, `Fill` returns nothing and two coinciding circles
  // remain.
  const Vec2 shaft = Normalized(along) * (Length(along) - radius);
  const Vec2 side = Normalized(across) * std::max(radius - b2_polygonRadius, 0.f);  // Polygons wear a skin.
  auto pieces = Fill({center - shaft - side, center + shaft - side, center + shaft + side, center - shaft + side});
  pieces.push_back(Circle(center - shaft, radius));
  pieces.push_back(Circle(center + shaft, radius));
  return pieces;
}

}  // namespace

Pose Pose::Of(const Object& object) {
  const Vec3 right = object.right();
  return {Vec2(object.position()), std::atan2(right.y, right.x)};
}

Shape::Shape() = default;
Shape::~Shape() = default;

void Shape::Update(const Object& object, Vec2 offset, Form form) {
  // The version is empty until the first call, which must build pieces even for a default form.
  const bool reformed = form != _form || offset != _offset || !_transformVersion;
  if (!reformed && object.transformVersion() == _transformVersion) return;

  _form = std::move(form);
  _offset = offset;
  _transformVersion = object.transformVersion();
  _pose = Pose::Of(object);
  const Pose turn{.angle = _pose.angle};
  // Seen from the pose, the axes carry scale but no turn: at scale 2 the x axis is (2, 0) however
  // the object is turned in the plane.
  const Vec2 xAxis = turn.ToLocal(Vec2(object.matrix()[0])), yAxis = turn.ToLocal(Vec2(object.matrix()[1]));
  if (reformed || !rules::Close(xAxis, _xAxis) || !rules::Close(yAxis, _yAxis)) {
    _xAxis = xAxis;
    _yAxis = yAxis;
    // A new vector, not a change in place, because bodies share the old one and a new pointer
    // signals the change.
    _pieces = std::make_shared<const std::vector<Piece>>(MakePieces());
  }

  _bounds = {};
  for (const Piece& piece : *_pieces) {
    b2AABB box;
    AsShape(piece).ComputeAABB(&box, _pose.transform(), 0);
    // Box2D's box for a polygon includes its skin, which is taken off again here.
    const float skin = std::holds_alternative<b2PolygonShape>(piece) ? b2_polygonRadius : 0;
    _bounds.Include(Vec3(FromBox2D(box.lowerBound) + skin, 0));
    _bounds.Include(Vec3(FromBox2D(box.upperBound) - skin, 0));
  }
}

std::vector<Piece> Shape::MakePieces() const {
  const Vec2 center = _xAxis * _offset.x + _yAxis * _offset.y;
  const Vec2 x = _xAxis * _form.half.x, y = _yAxis * _form.half.y;
  // A circle cannot become an ellipse, so the larger scale wins: radius 1 at scale (2, 1) becomes
  // 2.
  if (_form.kind == Kind::Circle) return {Circle(center, std::max(Length(x), Length(y)))};
  if (_form.kind == Kind::Capsule) return Capsule(center, x, y);
  if (_form.kind == Kind::Box) return Fill({center - x - y, center + x - y, center + x + y, center - x + y});
  std::vector<Vec2> points;
  for (const Vec2& point : _form.points) points.push_back(center + _xAxis * point.x + _yAxis * point.y);
  return _form.kind == Kind::Polygon ? Fill(points) : Edges(points, _form.kind == Kind::Loop);
}

bool Shape::Contains(Vec2 point) const {
  // The bounds rule out distant points cheaply. Edges have no inside, so a line or a loop contains
  // nothing.
  return _bounds.Contains(Vec3(point, 0)) && std::ranges::any_of(*_pieces, [&](const Piece& piece) {
           return AsShape(piece).TestPoint(_pose.transform(), ToBox2D(point));
         });
}

Vec2 Shape::ClosestPoint(Vec2 point) const {
  if (Contains(point)) return point;
  const b2Vec2 probe = ToBox2D(point);
  Vec2 closest = _pose.position;
  float least = kInfinity;
  for (const Piece& piece : *_pieces) {
    b2DistanceInput input{.transformA = _pose.transform(), .transformB = Pose().transform()};
    input.proxyA.Set(&AsShape(piece), 0);
    input.proxyB.Set(&probe, 1, 0);
    // A circle's radius is its size, but a polygon's or an edge's is only skin and would shift the
    // point.
    input.useRadii = std::holds_alternative<b2CircleShape>(piece);
    // The count in the cache must be zero on a first call.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    if (output.distance < least) least = output.distance, closest = FromBox2D(output.pointA);
  }
  return closest;
}

bool Shape::Overlaps(const std::vector<Piece>& other, const Pose& otherPose) const {
  const b2Transform place = _pose.transform(), otherPlace = otherPose.transform();
  for (const Piece& a : *_pieces) {
    for (const Piece& b : other) {
      if (b2TestOverlap(&AsShape(a), 0, &AsShape(b), 0, place, otherPlace)) return true;
    }
  }
  return false;
}

std::optional<RayHit2D> Shape::Raycast(Vec2 origin, Vec2 direction, float maxDistance) const {
  // A ray that starts inside hits at once, at distance 0, facing back along the ray.
  if (Contains(origin)) return RayHit2D{.point = origin, .normal = -direction};
  if (direction == Vec2(0) || maxDistance <= 0 || _pieces->empty()) return {};
  // Nothing in the bounds lies farther off than this, so an infinite `maxDistance` still gives a
  // finite end point. With the centre 10 away and a size of (6, 8), the reach is at most 20.
  const float reach = std::min(maxDistance, Distance(origin, Vec2(_bounds.center())) + Length(_bounds.size()));
  b2RayCastInput input{ToBox2D(origin), ToBox2D(origin + direction * reach), 1};
  std::optional<RayHit2D> hit;
  for (const Piece& piece : *_pieces) {
    b2RayCastOutput output;
    if (!AsShape(piece).RayCast(&output, input, _pose.transform(), 0)) continue;
    // Later pieces now report only hits at least as near, so the last one kept is the nearest.
    input.maxFraction = output.fraction;
    const float distance = output.fraction * reach;
    hit = RayHit2D{.point = origin + direction * distance, .normal = FromBox2D(output.normal), .distance = distance};
  }
  return hit;
}

}  // namespace dawdle::flat
