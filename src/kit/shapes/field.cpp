/*
 * Describes solids as functions that give the distance to their surface, negative inside. A field
 * is a list of lumps, each a function with a box around it, plus a key that records how the field
 * was made. The `sdf` makers supply a single lump; the modifiers return a new field with wrapped
 * functions, adjusted boxes and a longer key. Evaluating a field takes the least distance of its
 * lumps, so together they form a union.
 */
#include "kit/shapes/field.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/noise.hpp>

#include "kit/shapes/mesh_tools.h"

namespace dawdle::kit {
namespace {

Bounds Spanning(Vec3 center, Vec3 half) { return {center - half, center + half}; }

Bounds OutlineBounds(const Outline& loop) {
  Bounds box;
  for (const Vec2 point : loop) box.Include({point, 0});
  return box;
}

/// The distance to where two slabs cross at right angles, given the distance to each; the edge is rounded.
float Crossed(float first, float second, float round) {
  // The slabs are drawn in by `round` and the result is grown by it again, so flat sides stay in
  // place and only the edge recedes. With a rounding of 1, the former sharp edge (0, 0) is now
  // 0.41 outside.
  const Vec2 outside = Vec2(first, second) + round;
  return Length(glm::max(outside, 0.f)) + std::min(std::max(outside.x, outside.y), 0.f) - round;
}

/// Two balls (x, y, z, radius) and the cone that touches both.
class RoundCone {
 public:
  RoundCone(Vec4 from, Vec4 to) : _start(from), _radius(from.w), _length(Distance(Vec3(from), Vec3(to))) {
    // Without this, the length could be zero or the root below that of a negative number. With
    // `_length` at 0, the distance reduces to that of a plain ball.
    if (_length <= std::abs(to.w - from.w)) {  // One ball swallows the other.
      const Vec4 larger = to.w > from.w ? to : from;
      _start = larger, _radius = larger.w, _length = 0;
      return;
    }
    _axis = (Vec3(to) - _start) / _length;
    _growth = (to.w - from.w) / _length;
    // `_growth` is the sine of the angle at which the side leans, and this is its tangent. Radii 1
    // and 4 at a distance of 5 give 0.6 and 0.75.
    _slant = _growth / std::sqrt(1 - _growth * _growth);
  }

  float operator()(Vec3 point) const {
    const Vec3 offset = point - _start;
    // Rounding can make the difference slightly negative for points on the axis, and its root
    // would then not be a number.
    const float along = glm::dot(offset, _axis), asideSquared = std::max(glm::dot(offset, offset) - along * along, 0.f);
    // The nearest ball isn't straight across but shifted towards the thicker end. With the slant
    // of 0.75 above, a point 1 along and 2 aside belongs to the ball at 2.5, whose radius is also
    // 2.5, so it lies exactly on the surface.
    const float nearest = Clamp(along + std::sqrt(asideSquared) * _slant, 0, _length);
    return std::sqrt(asideSquared + (along - nearest) * (along - nearest)) - _radius - _growth * nearest;
  }

 private:
  Vec3 _start, _axis;
  float _radius, _length, _growth = 0, _slant = 0;
};

}  // namespace

Field::Field(const MeshKey& key, Bounds bounds, Function distance)
    : _lumps{{std::move(distance), bounds}}, _key(key.bytes()) {}

Field Field::Copies(const std::vector<Mat4>& matrices) const {
  Field copies = *this;
  copies._key += MeshKey("Copies", matrices).bytes();
  copies._lumps.clear();
  for (const Mat4& matrix : matrices) {
    // Distances shrink by the least of the scales, which never overstates them.
    const float scale = std::min({Length(Vec3(matrix[0])), Length(Vec3(matrix[1])), Length(Vec3(matrix[2]))});
    // Points are taken back into the lump's own space, so each matrix must be invertible; a scale
    // of zero on an axis is not allowed.
    const glm::mat4x3 inverse(glm::inverse(matrix));
    // Each matrix repeats all lumps: two lumps under three matrices make six, and each one adds to
    // the cost of evaluating the field. The function is copied into the closure, which may outlive
    // this field.
    for (const Lump& lump : _lumps) {
      copies._lumps.push_back({[=, inner = lump.distance](Vec3 p) { return inner(inverse * Vec4(p, 1)) * scale; },
                               lump.bounds.Transformed(matrix)});
    }
  }
  return copies;
}

Field Field::Reshaped(const MeshKey& change, float growth, const std::function<float(float, Vec3)>& reshape) const {
  Field reshaped = *this;
  reshaped._key += change.bytes();
  for (Lump& lump : reshaped._lumps) {
    // A shrinking change keeps the old box, which is then larger than needed but still holds the
    // solid.
    lump = {[reshape, inner = lump.distance](Vec3 p) { return reshape(inner(p), p); },
            Spanning(lump.bounds.center(), lump.bounds.extents() + std::max(growth, 0.f))};
  }
  return reshaped;
}

Field Field::At(Vec3 offset) const { return Copies({glm::translate(Mat4(1), offset)}); }
Field Field::Turned(Vec3 degrees) const { return Copies({glm::mat4_cast(Euler(degrees))}); }
Field Field::Scaled(Vec3 factors) const { return Copies({glm::scale(Mat4(1), factors)}); }
// The identity matrix keeps the original beside its mirror image.
Field Field::Mirrored() const { return Copies({Mat4(1), glm::scale(Mat4(1), Vec3(-1, 1, 1))}); }

Field Field::Around(int count, Vec3 axis) const {
  std::vector<Mat4> matrices;
  for (int i = 0; i < count; ++i) matrices.push_back(glm::mat4_cast(AngleAxis(360.f * i / count, axis)));
  return Copies(matrices);
}

Field Field::Grown(float distance) const {
  return Reshaped({"Grown", distance}, distance, [=](float d, Vec3) { return d - distance; });
}

Field Field::Hollow(float thickness) const {
  // The shell is centred on the old surface: a thickness of 0.2 fills from 0.1 inside to 0.1
  // outside. The box therefore grows by only half the thickness.
  return Reshaped({"Hollow", thickness}, thickness / 2, [=](float d, Vec3) { return std::abs(d) - thickness / 2; });
}

Field Field::Bumpy(float height, float spacing) const {
  return Reshaped({"Bumpy", height, spacing}, height,
                  [=](float d, Vec3 p) { return d + height * glm::perlin(p / spacing); });
}

float Field::operator()(Vec3 point) const {
  // A field without lumps is infinitely far from everywhere, so it is empty.
  float nearest = kInfinity;
  for (const Lump& lump : _lumps) nearest = std::min(nearest, lump.distance(point));
  return nearest;
}

Bounds Field::bounds() const {
  Bounds box;
  for (const Lump& lump : _lumps) box.Include(lump.bounds);
  return box;
}

Field sdf::Sphere(Vec3 center, float radius) {
  return {
      {"Sphere", center, radius}, Spanning(center, Vec3(radius)), [=](Vec3 p) { return Distance(p, center) - radius; }};
}

Field sdf::Ellipsoid(Vec3 center, Vec3 radii) {
  return {{"Ellipsoid", center, radii}, Spanning(center, radii), [=](Vec3 p) {
            const Vec3 unit = (p - center) / radii;
            const float level = Length(unit);
            // An estimate, exact along the axes: with radii (2, 1, 1), a point 4 along x gives 2 *
            // (2 - 1) / 1 = 2. At the centre it would divide zero by zero, so the least radius
            // stands in, which is the true depth there.
            return level < 1e-4f ? -std::min({radii.x, radii.y, radii.z}) : level * (level - 1) / Length(unit / radii);
          }};
}

Field sdf::Box(Vec3 center, Vec3 size, float round) {
  // A larger rounding would leave the core with a negative size. It is cut before the key is made,
  // so roundings that end up the same share one key.
  round = std::min({round, size.x / 2, size.y / 2, size.z / 2});
  return {{"Box", center, size, round}, Spanning(center, size / 2), [=](Vec3 p) {
            const Vec3 outside = glm::abs(p - center) - size / 2 + round;
            return Length(glm::max(outside, 0.f)) + std::min(detail::Longest(outside), 0.f) - round;
          }};
}

Field sdf::Capsule(Vec3 from, Vec3 to, float radius) { return Capsule(from, to, radius, radius); }

Field sdf::Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius) {
  return Limb({{from, fromRadius}, {to, toRadius}});
}

Field sdf::Limb(const std::vector<Vec4>& points) {
  const std::vector<Vec4> balls = detail::SplineThrough(points, false, 5);
  std::vector<RoundCone> links;
  Bounds bounds;
  for (size_t i = 0; i < balls.size(); ++i) {
    bounds.Include(Spanning(balls[i], Vec3(balls[i].w)));
    // Neighbouring balls are joined in pairs, so five balls make four links. A lone ball is linked
    // to itself, which `RoundCone` treats as a plain ball.
    if (i > 0 || balls.size() == 1) links.emplace_back(balls[i > 0 ? i - 1 : 0], balls[i]);
  }
  return {{"Limb", points}, bounds, [links](Vec3 p) {
            float nearest = kInfinity;
            for (const RoundCone& link : links) nearest = std::min(nearest, link(p));
            return nearest;
          }};
}

Field sdf::Cylinder(Vec3 center, float radius, float height, float round) {
  round = std::min({round, radius, height / 2});
  return {{"Cylinder", center, radius, height, round}, Spanning(center, {radius, height / 2, radius}), [=](Vec3 p) {
            p -= center;
            return Crossed(Length(Vec2(p.x, p.z)) - radius, std::abs(p.y) - height / 2, round);
          }};
}

Field sdf::Torus(Vec3 center, float radius, float tubeRadius) {
  return {{"Torus", center, radius, tubeRadius}, Spanning(center, Vec3(radius, 0, radius) + tubeRadius), [=](Vec3 p) {
            p -= center;
            // First the distance to the ring's centre line, then to the tube around it: with radii
            // 3 and 1, a point 5 out along x is 5 - 3 - 1 = 1 away.
            return Length(Vec2(Length(Vec2(p.x, p.z)) - radius, p.y)) - tubeRadius;
          }};
}

Field sdf::Extrude(const Outline& loop, float thickness, float round) {
  round = std::min(round, thickness / 2);
  const Bounds flat = OutlineBounds(loop);
  return {{"Extrude", loop, thickness, round},
          Spanning(flat.center(), flat.extents() + Vec3(0, 0, thickness / 2)),
          [=](Vec3 p) { return Crossed(outline::SignedDistance(loop, p), std::abs(p.z) - thickness / 2, round); }};
}

Field sdf::Lathe(const Outline& profile) {
  // The profile is only half of the section. Mirroring it keeps the axis from counting as a
  // surface, which would make points near it seem shallow.
  const Outline section = outline::Mirrored(profile);
  const Bounds flat = OutlineBounds(section);
  return {{"Lathe", profile}, Spanning(flat.center(), flat.extents() + Vec3(0, 0, flat.max.x)), [=](Vec3 p) {
            return outline::SignedDistance(section, {Length(Vec2(p.x, p.z)), p.y});
          }};
}

Field sdf::Beyond(Vec3 point, Vec3 direction) {
  // The solid is the endless half of space that `direction` points into, so the box is merely a
  // large cube around `point`. The direction may have any length but zero.
  return {{"Beyond", point, direction}, Spanning(point, Vec3(1000)), [=, unit = Normalized(direction)](Vec3 p) {
            return glm::dot(point - p, unit);
          }};
}

}  // namespace dawdle::kit
