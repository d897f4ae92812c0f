#pragma once

#include <box2d/box2d.h>

#include <optional>
#include <variant>

#include "platform/physics/physics_2d.h"

namespace dawdle::flat {

class Body;

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// A place and a turn in the plane.
struct Pose {
  Vec2 position;
  float angle = 0;  ///< Radians anticlockwise.

  static Pose Of(const Object& object);
  b2Transform transform() const { return {ToBox2D(position), b2Rot(angle)}; }
  Vec2 ToWorld(Vec2 point) const { return FromBox2D(b2Mul(transform(), ToBox2D(point))); }
  Vec2 ToLocal(Vec2 point) const { return FromBox2D(b2MulT(transform(), ToBox2D(point))); }
  bool operator==(const Pose&) const = default;
};

/// The shortest turn from one angle to another, in radians.
inline float Turn(float from, float to) { return std::remainder(to - from, kTau); }

/// What a collider is, before its object's scale.
struct Form {
  enum class Kind { Box, Circle, Capsule, Polygon, Line, Loop };

  Kind kind = Kind::Box;
  Vec2 half;
  std::vector<Vec2> points;
  bool operator==(const Form&) const = default;
};

/// Box2D knows only small convex shapes, so a collider is made of several.
using Piece = std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>;
const b2Shape& AsShape(const Piece& piece);
Piece Circle(Vec2 center, float radius);
Piece Moved(Piece piece, const Pose& by);
/// Convex pieces that fill an outline. Slivers too thin for Box2D are left out.
std::vector<Piece> Fill(std::vector<Vec2> outline);

/// A collider's form, scaled and placed in the world.
class Shape {
 public:
  Shape();
  ~Shape();

  void Update(const Object& object, Vec2 offset, Form form);
  const Pose& pose() const { return _pose; }
  /// Flat, at z = 0.
  const Bounds& bounds() const { return _bounds; }
  /// About `pose`. Another pointer whenever they change.
  const std::shared_ptr<const std::vector<Piece>>& pieces() const { return _pieces; }

  bool Contains(Vec2 point) const;
  Vec2 ClosestPoint(Vec2 point) const;
  bool Overlaps(const std::vector<Piece>& other, const Pose& otherPose) const;
  /// Fills in the hit's point, normal and distance. `direction` is of unit length, or zero.
  std::optional<RayHit2D> Raycast(Vec2 origin, Vec2 direction, float maxDistance) const;

  /// Stands for the collider in the simulation while it has no `RigidBody2D`.
  std::unique_ptr<Body> staticBody;

 private:
  std::vector<Piece> MakePieces() const;

  Form _form;
  Vec2 _offset;
  Vec2 _xAxis, _yAxis;  ///< The object's, scaled, as seen from `_pose`.
  std::optional<uint32_t> _transformVersion;
  Pose _pose;
  Bounds _bounds;
  std::shared_ptr<const std::vector<Piece>> _pieces;
};

}  // namespace dawdle::flat
