// Solids described by their distance, negative inside: the clay that `Sculpt` blends and the stencils that paint.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/shapes/cache.h"
#include "kit/shapes/outline.h"

namespace dawdle::kit {

class Field {
 public:
  using Function = std::function<float(Vec3)>;

  /// One solid of a field. Mirroring and repeating make several, which a sculpt blends with each other.
  struct Lump {
    Function distance;
    Bounds bounds;
  };

  /// Any solid within `bounds`. `distance` must not overstate by much, and is called from several threads.
  /// `key` names it and lists the values that it captures.
  Field(const MeshKey& key, Bounds bounds, Function distance);

  Field At(Vec3 offset) const;
  /// By Euler degrees about the origin: turn first, then place with `At`.
  Field Turned(Vec3 degrees) const;
  Field Scaled(Vec3 factors) const;
  /// Itself and its mirror image in x.
  Field Mirrored() const;
  /// `count` copies, evenly turned about `axis` through the origin.
  Field Around(int count, Vec3 axis = kUp) const;
  /// Fatter, and rounder, by `distance`.
  Field Grown(float distance) const;
  /// Only a skin of `thickness` about its surface.
  Field Hollow(float thickness) const;
  /// With smooth random bumps of about `height`, about `spacing` apart: rock, dough, a crust.
  Field Bumpy(float height, float spacing) const;

  float operator()(Vec3 point) const;
  Bounds bounds() const;
  const std::vector<Lump>& lumps() const { return _lumps; }
  const std::string& key() const { return _key; }

 private:
  Field Copies(const std::vector<Mat4>& matrices) const;
  Field Reshaped(const MeshKey& change, float growth, const std::function<float(float, Vec3)>& reshape) const;

  std::vector<Lump> _lumps;
  std::string _key;
};

namespace sdf {

Field Sphere(Vec3 center, float radius);
Field Ellipsoid(Vec3 center, Vec3 radii);
Field Box(Vec3 center, Vec3 size, float round = 0.05f);
Field Capsule(Vec3 from, Vec3 to, float radius);
/// Two balls and the cone that joins them.
Field Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius);
/// A smooth tentacle, tail or finger through points given as (x, y, z, radius).
Field Limb(const std::vector<Vec4>& points);
/// About the y axis.
Field Cylinder(Vec3 center, float radius, float height, float round = 0.03f);
/// Lies on the floor.
Field Torus(Vec3 center, float radius, float tubeRadius);
/// The outline in x and y, centred in z.
Field Extrude(const Outline& loop, float thickness, float round = 0.03f);
/// A profile of (radius, y) points, from the axis to the axis, turned about y.
Field Lathe(const Outline& profile);
/// Everything on the side of `point` that `direction` leads to. To carve, intersect or paint with; never to add.
Field Beyond(Vec3 point, Vec3 direction);

}  // namespace sdf
}  // namespace dawdle::kit
