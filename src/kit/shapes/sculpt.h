#pragma once

#include <optional>

#include "kit/shapes/assembly.h"
#include "kit/shapes/field.h"

namespace dawdle::kit {

struct SculptOptions {
  int triangles = 4000;        ///< About how many; the edges of colours add some. Time grows in step with it.
  bool even = false;           ///< Triangles of one size, for a mesh that will be dented or bent.
  float detail = 1;            ///< Raise it if something thinner than about 1/40 of the whole comes out ragged.
  float occlusion = 1;         ///< Strength of the baked shading; 0 skips it.
  std::optional<float> floor;  ///< The height of the ground that it stands on.
};

/// A place on a surface.
struct Spot {
  Vec3 point;
  Vec3 normal;
  /// Euler degrees that turn a piece's front (-z) outwards and keep it upright.
  Vec3 turn() const { return ToEuler(LookRotation(-normal)); }
};

/// Models creatures, hands and food like clay. Steps apply in order; `blend` is the width of the fillet.
///
///   kit::Sculpt duck(kit::kYellow);
///   duck.Add(sdf::Ellipsoid({0, 0.6f, 0}, {0.8f, 0.6f, 1}))
///       .Add(sdf::Sphere({0, 1.4f, -0.5f}, 0.5f), 0.2f)
///       .Add(sdf::Ellipsoid({0, 1.3f, -1}, {0.25f, 0.08f, 0.25f}), 0.05f, kit::kOrange);
///   const kit::Spot eye = duck.Front(0.22f, 1.55f);
class Sculpt {
 public:
  explicit Sculpt(Color color = kWhite) : _color(color) {}

  /// Without a colour, in the sculpt's own.
  Sculpt& Add(Field field, float blend = 0.1f, std::optional<Color> color = {});
  /// `color` paints the cut.
  Sculpt& Carve(Field field, float blend = 0.05f, std::optional<Color> color = {});
  /// Keeps only what is inside `field`.
  Sculpt& Intersect(Field field, float blend = 0.05f, std::optional<Color> color = {});
  /// Colours what is inside `field`, fading over `softness` (0 is crisp). The colour's alpha is its strength.
  Sculpt& Paint(Field field, Color color, float softness = 0);

  /// With normals, vertex colours, occlusion and UVs projected from the front. Cached.
  MeshPtr Build(const SculptOptions& options = {}) const;

  /// Where a ray first meets the surface, or else passes closest to it: the place for an eye or a button.
  Spot Hit(Vec3 from, Vec3 direction) const;
  /// What an unrotated camera sees at x, y.
  Spot Front(float x, float y) const { return Hit({x, y, bounds().min.z - 1}, kForward); }
  /// What is seen from above at x, z.
  Spot Top(float x, float z) const { return Hit({x, bounds().max.y + 1, z}, kDown); }
  /// A line drawn on the front, for a `Tube` to follow: a mouth, a seam.
  Path OnFront(const Outline& line) const;

  float Distance(Vec3 point) const { return DistanceAfter(_steps.size(), point); }
  /// Roomy rather than tight.
  Bounds bounds() const;

 private:
  enum class Action { Add, Carve, Intersect, Paint };
  struct Step {
    Action action;
    Field field;
    float blend;
    std::optional<Color> color;
  };

  float DistanceAfter(size_t steps, Vec3 point) const;
  void ApplyColors(Mesh& mesh) const;
  MeshKey key() const;

  Color _color;
  std::vector<Step> _steps;
};

}  // namespace dawdle::kit
