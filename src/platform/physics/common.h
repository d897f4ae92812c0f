// What 3D and 2D physics share.
#pragma once

#include <cstdint>

#include "platform/core/math.h"
#include "platform/scene/object.h"

namespace dawdle {

enum class ForceMode {
  Force,           ///< Acts for the next step only, so add it on every step. Heavy bodies respond less.
  Acceleration,    ///< As `Force`, whatever the mass.
  Impulse,         ///< Changes the velocity at once by impulse / mass.
  VelocityChange,  ///< As `Impulse`, whatever the mass.
};

/// World axes that a body may not move along or turn about. Combine with `|`.
enum class Freeze : uint8_t {
  None = 0,
  PositionX = 1,
  PositionY = 2,
  PositionZ = 4,
  Position = 7,
  RotationX = 8,
  RotationY = 16,
  RotationZ = 32,
  Rotation = 56,
  All = 63,
};
constexpr Freeze operator|(Freeze a, Freeze b) { return Freeze(uint8_t(a) | uint8_t(b)); }
constexpr bool Has(Freeze set, Freeze axes) { return (uint8_t(set) & uint8_t(axes)) == uint8_t(axes); }

/// A hinge's motor. It is off while `maxTorque` is 0; at speed 0 it is a brake.
struct Motor {
  float speed = 0;  ///< Degrees a second.
  float maxTorque = 0;
  bool operator==(const Motor&) const = default;
};

/// How far a hinge may turn, in degrees from where it started. The ends may come in either order.
struct Limits {
  float min = 0;
  float max = 0;
  bool operator==(const Limits&) const = default;
};

/// Narrows what a ray, cast or overlap looks at.
struct Query {
  float maxDistance = kInfinity;  ///< Rays and casts only.
  uint32_t layers = ~0u;          ///< Bit n stands for layer n.
  bool triggers = true;
};

/// The base of every 3D and 2D collider. Any field of a collider, body or joint may be set at any time.
///
/// Contact, trigger and pointer callbacks go to the collider's object, and also to its body's object if that is
/// another. No exit is reported for a collider that was destroyed, hidden or disabled.
class ColliderBase : public BuiltIn {
 public:
  bool isTrigger = false;   ///< Reports overlaps, when either side has a body, and blocks nothing.
  bool ignoreRays = false;  ///< Rays and the pointer pass through it: for invisible walls and lids.
  float friction = 0.6f;    ///< Two surfaces use their geometric mean, so 0 slides on anything.
  float bounce = 0;         ///< 0 to 1. Two surfaces use the larger.

  /// The world box around it now.
  virtual Bounds bounds() = 0;
  /// Lets this pair pass through each other without callbacks.
  void IgnoreCollision(const ColliderBase& other, bool ignore = true);
};

}  // namespace dawdle
