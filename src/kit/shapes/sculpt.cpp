/*
 * Records modelling steps and evaluates them on demand as one signed distance, negative inside.
 * `DistanceAfter` folds the steps in order, and meshing, colouring and ray casting all rest on it.
 * `Build` contours the surface where that distance is zero, then adds colours, UVs and occlusion
 * in that order. Adding a step changes the key, so the next `Build` does not get the earlier mesh.
 */
#include "kit/shapes/sculpt.h"

#include <span>

#include "kit/shapes/contour.h"
#include "kit/shapes/mesh_tools.h"

namespace dawdle::kit {
namespace {

constexpr float kNothing = 1e6f;  // The distance to a sculpt before anything is added.

float DistanceOutside(const Bounds& box, Vec3 point) {
  return Length(glm::max(glm::max(box.min - point, point - box.max), 0.f));
}

}  // namespace

Sculpt& Sculpt::Add(Field field, float blend, std::optional<Color> color) {
  // The colour is settled here, so an uncoloured lump covers earlier paint with the sculpt's own.
  // `Carve` and `Intersect` keep an empty colour, which leaves the surface as it was painted.
  _steps.push_back({Action::Add, std::move(field), blend, color.value_or(_color)});
  return *this;
}

Sculpt& Sculpt::Carve(Field field, float blend, std::optional<Color> color) {
  _steps.push_back({Action::Carve, std::move(field), blend, color});
  return *this;
}

Sculpt& Sculpt::Intersect(Field field, float blend, std::optional<Color> color) {
  _steps.push_back({Action::Intersect, std::move(field), blend, color});
  return *this;
}

Sculpt& Sculpt::Paint(Field field, Color color, float softness) {
  // The softness travels in the `blend` slot.
  _steps.push_back({Action::Paint, std::move(field), softness, color});
  return *this;
}

float Sculpt::DistanceAfter(size_t steps, Vec3 point) const {
  float distance = kNothing;
  for (const auto& [action, field, blend, color] : std::span(_steps).first(steps)) {
    if (action == Action::Paint) continue;
    if (action == Action::Intersect) {
      // Needs the whole field even far away, since everything outside it has to go.
      distance = SmoothMax(distance, field(point), blend);
      continue;
    }
    // Carving is adding to the air. Most lumps are too far off to matter, which their bounds tell cheaply.
    const float sign = action == Action::Add ? 1 : -1;
    for (const Field::Lump& lump : field.lumps()) {
      const float least = DistanceOutside(lump.bounds, point);
      // `SmoothMin` returns its first value unchanged once the second is larger by `blend`, so
      // skipping alters nothing. At a distance of 0.3 and a blend of 0.1, boxes 0.4 away or more
      // drop out.
      if (least > 0 && least >= sign * distance + blend) continue;
      const float own = least > 0 ? std::max(lump.distance(point), least) : lump.distance(point);
      // For a cut, -0.5 in the clay and -0.2 in the tool give -min(0.5, -0.2) = 0.2, which is air.
      distance = sign * SmoothMin(sign * distance, own, blend);
    }
  }
  return distance;
}

Bounds Sculpt::bounds() const {
  Bounds box;
  for (const Step& step : _steps) {
    const Bounds own = step.field.bounds();
    // One blend lowers a distance by at most a quarter of its width, so half leaves room. Carving
    // only removes and needs no part here.
    if (step.action == Action::Add) box.Include(Bounds{own.min - step.blend / 2, own.max + step.blend / 2});
    if (step.action == Action::Intersect) box = {glm::max(box.min, own.min), glm::min(box.max, own.max)};
    // Boxes that do not overlap leave nothing, and a later `Add` starts afresh.
    if (glm::any(glm::greaterThan(box.min, box.max))) box = {};
  }
  return box;
}

MeshKey Sculpt::key() const {
  MeshKey key("kit::Sculpt", _color);
  for (const auto& [action, field, blend, color] : _steps) {
    // Whatever affects shape or colour must be added here, in step order.
    key.Add(action), key.Add(field.key()), key.Add(blend), key.Add(color.value_or(kClear));
  }
  return key;
}

void Sculpt::ApplyColors(Mesh& mesh) const {
  const Color first = _steps[0].color.value_or(_color);
  mesh.colors.assign(mesh.positions.size(), first);
  bool plain = true;
  for (size_t i = 1; i < _steps.size(); ++i) {
    const Step& step = _steps[i];
    // Until another colour appears, painting the first one again would only cut triangles for
    // nothing.
    if (!step.color || (plain && *step.color == first)) continue;
    plain = false;
    // A step colours the surface wherever it, and not what was there before, decides the shape.
    auto region = [&](Vec3 p) {
      const float own = step.field(p);
      if (step.action == Action::Paint) return own;
      const float before = DistanceAfter(i, p);
      // Negative where the step wins. A cut wins where -own exceeds `before`, which is where their
      // sum is below zero.
      return step.action == Action::Add ? own - before : step.action == Action::Carve ? own + before : before - own;
    };
    detail::PaintRegion(mesh, region, *step.color, step.action == Action::Paint ? step.blend : step.blend * 0.3f);
  }
}

MeshPtr Sculpt::Build(const SculptOptions& options) const {
  const auto& [triangles, even, fineness, occlusion, floor] = options;
  return Cached({"kit::Sculpt::Build", key().bytes(), triangles, even, fineness, occlusion, floor.value_or(-kInfinity)},
                [&] {
                  Mesh mesh = detail::Contour([this](Vec3 p) { return Distance(p); }, bounds(), options);
                  // Also covers a sculpt without steps, whose first step `ApplyColors` would
                  // otherwise read.
                  if (mesh.indices.empty()) return Share({});
                  ApplyColors(mesh);
                  const Bounds box = mesh.bounds();
                  // Comes after the colours, whose cuts add vertices that need UVs too.
                  for (const Vec3& position : mesh.positions) mesh.uvs.emplace_back((position - box.min) / box.size());
                  if (options.occlusion <= 0) return Share(std::move(mesh));
                  return Occluded(Share(std::move(mesh)), {options.occlusion, options.floor, 0});
                });
}

Spot Sculpt::Hit(Vec3 from, Vec3 direction) const {
  const float size = Length(bounds().size());
  const Field::Function distance = [this](Vec3 p) { return Distance(p); };
  // From inside, the ray finds its way out.
  const float sign = Distance(from) < 0 ? -1 : 1, limit = dawdle::Distance(from, bounds().center()) + size;
  const Ray ray{from, Normalized(direction)};
  Vec3 best = from;
  float nearest = kInfinity;
  for (float travelled = 0; travelled < limit && nearest > size * 1e-4f;) {
    const float gap = sign * Distance(ray.At(travelled));
    if (gap < nearest) nearest = gap, best = ray.At(travelled);
    // Going 70% of the way allows for distances that come out too large, as `SmoothMax` can make
    // them. The least step keeps the ray moving where it grazes the surface.
    travelled += std::max(gap * 0.7f, size * 1e-4f);
  }
  const Vec3 normal = detail::Gradient(distance, best, size * 0.002f);
  // Slides a near miss onto the surface: 0.1 outside moves 0.1 inwards, against the normal.
  return {best - normal * Distance(best), normal};
}

Path Sculpt::OnFront(const Outline& line) const {
  Path points;
  // Each point gets its own ray, and one that misses lands on the surface near where it passed
  // closest.
  for (const Vec2 point : line) points.push_back(Front(point.x, point.y).point);
  return points;
}

}  // namespace dawdle::kit
