#pragma once

#include <vector>

#include "platform/animation/curve.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace dawdle {

/// One number, or two between which each particle draws its own.
struct Range {
  constexpr Range(float value = 0) : min(value), max(value) {}
  constexpr Range(float min, float max) : min(min), max(max) {}
  constexpr Range operator*(float factor) const { return {min * factor, max * factor}; }
  float min, max;
};

/// Seconds, world units and degrees. Any field may be changed at any time; those of a particle's birth affect only
/// new ones.
struct ParticleSettings {
  // When.
  bool playOnEnable = true;
  float duration = 0;  ///< How long it emits at `rate`.
  bool loop = false;   ///< Emits until stopped, with the bursts again every `duration` (if that is not 0).
  float rate = 0;      ///< Particles a second.
  struct Burst {
    float time;
    int count;
  };
  std::vector<Burst> bursts;
  int maxParticles = 500;
  bool destroyWhenDone = false;  ///< Destroys the object once it has played and the last particle is gone.

  // Where and which way, along the object's axes. Its own x scale, but not its parents', scales the whole effect.
  enum class Shape { Sphere, Box, Ring };
  Shape shape = Shape::Sphere;
  Vec3 extents;  ///< Radii or half sizes; 0 is a point. A ring lies across `direction` and has the radius `extents.x`.
  Vec3 direction = kUp;
  Range spread{0, 25};  ///< The angle from `direction`: {0, 180} is every way, {90, 90} a flat circle.
  bool flat = false;    ///< Keeps positions and directions in the object's xy plane, for 2D scenes.
  bool local = false;   ///< Particles move with the object instead of being left behind.

  // At birth.
  Range lifetime = 1;
  Range speed = 2;
  Range size = 0.2f;  ///< Width; for a mesh, its scale.
  Range rotation = 0;
  Range spin = 0;
  std::vector<Color> colors{kWhite};  ///< Each particle takes one.

  // Through life. The curves run over 0..1 and multiply; an empty one is 1.
  Vec3 gravity;     ///< An acceleration in the world.
  float drag = 0;   ///< Speed decays by e to the minus this each second, so a fall settles at gravity / drag.
  float sway = 0;   ///< The speed of a fluttering from side to side.
  float orbit = 0;  ///< Degrees a second round the object's `direction`; for `local` particles.
  Curve<float> sizeOverLife;
  Curve<float> alphaOverLife;
  Curve<Color> colorOverLife;

  // Collisions.
  /// Bounces off solid colliders, 3D (2D if `flat`), and calls `OnParticleCollision` on both objects. Costs a ray for
  /// each particle in each frame.
  bool collide = false;
  uint32_t collisionLayers = ~0u;
  float floor = -kInfinity;  ///< The world height of a free floor that needs no collider.
  float bounce = 0.3f;
  float lifeLostOnHit = 0;  ///< A share of the lifetime; 1 ends the particle.

  // Look.
  enum class Facing {
    Camera,
    Velocity,  ///< Faces the camera with its height along its way, longer by `stretch`.
    Tumbling,  ///< Turns about a random axis, like a scrap of paper. Meshes always do.
    Ground,    ///< Lies in the xz plane.
  };
  Facing facing = Facing::Camera;
  float aspect = 1;       ///< Height over width.
  float stretch = 0.04f;  ///< Seconds of travel that a `Velocity` particle shows.
  Sprite sprite;          ///< Empty draws plain rectangles.
  MeshPtr mesh;           ///< Drawn instead of a sprite. Keep it to a few dozen triangles.
  /// Its colour multiplies the particles'. For meshes give a lit, opaque one and shrink them instead of fading.
  Material material{.lit = false, .blend = Blend::Alpha, .doubleSided = true};
  int sortingOrder = 100;  ///< Read when the system is made; later, set the system's own.
};

}  // namespace dawdle
