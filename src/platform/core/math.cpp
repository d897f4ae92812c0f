/*
 * Works out angles, rotations, where a ray meets a plane, and box tests. The rotations build on
 * each other: LookRotation falls back on FromToRotation, which takes its turn from Angle and
 * AngleAxis. Vectors too short to have a direction are caught by length tests.
 */
#include "platform/core/math.h"

namespace dawdle {

// atan2 needs no unit vectors and stays accurate near 0 and 180, where acos would lose digits.
float Angle(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(glm::cross(a, b)), glm::dot(a, b))); }

float Angle(Quat a, Quat b) {
  const Quat between = glm::conjugate(a) * b;
  // q and -q are the same rotation; abs picks the shorter turn, so the result is 0..180. A
  // quaternion holds half the angle, hence the 2.
  return Degrees(2 * std::atan2(Length(Vec3(between.x, between.y, between.z)), std::abs(between.w)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return Length(axis) > 1e-5f ? glm::angleAxis(Radians(degrees), Normalized(axis)) : Quat();
}

Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // The cosine of the tilt, near zero when forward points straight up or down.
  const double level = std::hypot(m[2].x, m[2].z);
  // Looking straight up or down, y and z turn about the same axis: y takes it all.
  const bool locked = level < 1e-5;
  const glm::dvec3 radians(std::atan2(-m[2].y, level),
                           locked ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z),
                           locked ? 0 : std::atan2(m[0].y, m[1].y));
  Vec3 degrees(glm::degrees(radians));
  for (int axis = 0; axis < 3; ++axis) {
    // Rounding noise below zero must not read back as 360.
    degrees[axis] = degrees[axis] < -1e-4f ? degrees[axis] + 360 : std::max(degrees[axis], 0.f);
  }
  return degrees;
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  Vec3 axis = glm::cross(Normalized(from), Normalized(to));
  // Parallel vectors have no cross product to turn about. From up to down, the axis becomes up x
  // right = -z, and the turn is 180.
  if (Length(axis) <= 1e-5f) axis = glm::cross(from, std::abs(Normalized(from).y) < 0.9f ? kUp : kRight);
  return AngleAxis(Angle(from, to), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  const Vec3 x = Normalized(glm::cross(up, z));
  if (x == Vec3(0)) return FromToRotation(kForward, z);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vec3 Ray::OnPlane(Vec3 point, Vec3 normal) const {
  const float approach = glm::dot(direction, normal);
  return std::abs(approach) < 1e-6f ? origin : At(glm::dot(point - origin, normal) / approach);
}

bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // center() and extents() are zero for an empty box, so without this it would turn into a point.
  if (empty()) return {};
  const Vec3 middle(matrix * Vec4(center(), 1));
  Vec3 reach;
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * extents()[axis];
  return {middle - reach, middle + reach};
}

}  // namespace dawdle
