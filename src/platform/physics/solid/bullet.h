/*
 * Converts between the engine's vectors, quaternions and poses and Bullet's, and offers small
 * helpers for poses and boxes that the solid bodies, links and shapes share.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/core/math.h"

namespace dawdle::solid {

/// A place and a turn, without scale.
struct Pose {
  Vec3 position;
  Quat rotation;

  Vec3 ToWorld(Vec3 point) const { return position + rotation * point; }
  // The conjugate undoes a rotation only while the quaternion has unit length.
  Vec3 ToLocal(Vec3 point) const { return glm::conjugate(rotation) * (point - position); }
  Pose ToLocal(const Pose& pose) const { return {ToLocal(pose.position), glm::conjugate(rotation) * pose.rotation}; }
  bool operator==(const Pose&) const = default;
};

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const Pose& pose) { return btTransform(ToBullet(pose.rotation), ToBullet(pose.position)); }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// The engine's quaternion is built with w first, Bullet's with w last; mixing them up compiles but
// gives another rotation.
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline Pose FromBullet(const btTransform& t) { return {FromBullet(t.getOrigin()), FromBullet(t.getRotation())}; }

inline float Smallest(Vec3 v) { return std::min({v.x, v.y, v.z}); }
inline float Largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }
inline Bounds Grown(const Bounds& box, float by) { return {box.min - by, box.max + by}; }

}  // namespace dawdle::solid
