// Vectors, rotations and small numeric helpers. Space is left-handed (+x right, +y up, +z away) and angles are degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// glm's own operators refuse `v * 2`; these accept any number.
namespace glm {
inline vec2 operator*(const vec2& v, float s) { return {v.x * s, v.y * s}; }
inline vec2 operator*(float s, const vec2& v) { return {v.x * s, v.y * s}; }
inline vec2 operator/(const vec2& v, float s) { return {v.x / s, v.y / s}; }
inline vec3 operator*(const vec3& v, float s) { return {v.x * s, v.y * s, v.z * s}; }
inline vec3 operator*(float s, const vec3& v) { return {v.x * s, v.y * s, v.z * s}; }
inline vec3 operator/(const vec3& v, float s) { return {v.x / s, v.y / s, v.z / s}; }
}  // namespace glm

namespace dawdle {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< Starts as no rotation. `q * v` turns a vector.
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTau = 2 * kPi;
inline constexpr float kInfinity = INFINITY;
inline constexpr Vec3 kRight{1, 0, 0}, kLeft{-1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0}, kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1}, kBack{0, 0, -1};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// Every Lerp clamps `t` to 0..1.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
inline Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }
/// Where `value` lies between `a` and `b`, clamped to 0..1.
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }
/// 0 at `edge0`, 1 at `edge1`, eased between them. The edges may come in either order.
constexpr float SmoothStep(float edge0, float edge1, float value) {
  const float t = InverseLerp(edge0, edge1, value);
  return t * t * (3 - 2 * t);
}

/// Wraps into 0..length.
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }
inline float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }
/// The shortest turn from one angle to another, -180..180.
inline float DeltaAngle(float from, float to) { return 180 - Repeat(180 - (to - from), 360); }
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
/// Zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) { return Length(v) > 1e-5f ? v / Length(v) : Vec2(0); }
inline Vec3 Normalized(Vec3 v) { return Length(v) > 1e-5f ? v / Length(v) : Vec3(0); }
inline Vec2 ClampLength(Vec2 v, float most) { return Length(v) > most ? Normalized(v) * most : v; }
inline Vec3 ClampLength(Vec3 v, float most) { return Length(v) > most ? Normalized(v) * most : v; }
inline float MoveTowards(float from, float to, float step) { return from + Clamp(to - from, -step, step); }
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  return Distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}
inline Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  return Distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}
/// A critically damped spring that gets there in about `smoothTime` seconds; `velocity` is its memory.
template <class T>
T SmoothDamp(T from, T to, T& velocity, float smoothTime, float deltaTime) {
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-omega * deltaTime);
  const T pull = (velocity + (from - to) * omega) * deltaTime;
  velocity = (velocity - pull * omega) * decay;
  return to + (from - to + pull) * decay;
}

/// The point `radius` from the origin, `degrees` anticlockwise from +x.
inline Vec2 Polar(float degrees, float radius = 1) {
  return Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees))) * radius;
}
/// Anticlockwise from +x, -180..180.
inline float AngleOf(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Points +z along `forward`, with +y as near `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  ///< Unit length.
  Vec3 At(float distance) const { return origin + direction * distance; }
  /// Where the ray's line meets a plane; its origin if it runs parallel.
  Vec3 OnPlane(Vec3 point, Vec3 normal) const;
};

/// An axis-aligned box. Starts empty.
struct Bounds {
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};
  bool empty() const { return min.x > max.x; }
  Vec3 center() const { return empty() ? Vec3(0) : (min + max) * 0.5f; }
  Vec3 size() const { return empty() ? Vec3(0) : max - min; }
  Vec3 extents() const { return size() * 0.5f; }
  void Include(Vec3 point) { min = glm::min(min, point), max = glm::max(max, point); }
  void Include(const Bounds& other) { min = glm::min(min, other.min), max = glm::max(max, other.max); }
  bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point && !empty(); }
  bool Intersects(const Bounds& other) const;
  Bounds Transformed(const Mat4& matrix) const;
};

struct Rect {
  Vec2 min;
  Vec2 max;
  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace dawdle
