/*
 * Gathers the cameras, lights, shadow casters and drawables of the scene into one `Frame` and
 * hashes it, so that equal pictures can be recognized. The first camera in drawing order sets the
 * backdrop and the lights, and each camera then adds a view. The views share one set of shadows,
 * one covered area and one edge flag. Hashing comes last, when the lists are complete and sorted.
 */
#include "platform/render/frame.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/render/hasher.h"
#include "platform/render/light.h"
#include "platform/scene/object.h"

namespace dawdle::render {
namespace {

// Whatever in a material affects the picture must be hashed here, or changing it leaves the
// frame's hash as it was. Textures count by version, with 0 for none, so their pixels need not be
// read.
void HashMaterial(Hasher& hash, const Material& m) {
  hash.Add(m.color, m.lit, m.gloss, m.specular, m.metallic, m.translucency, m.sheen, m.emission, m.decal);
  hash.Add(m.texture ? m.texture->version() : 0, m.textureScale, m.textureOffset, m.grain, m.grainScale);
  hash.Add(m.grainStrength, m.blend, m.cutoff, m.doubleSided, m.depthTest, m.shader.get());
  for (const auto& [name, property] : m.properties) {
    hash.AddBytes(name.data(), name.size());
    std::visit(
        [&]<class T>(const T& value) {
          if constexpr (std::is_same_v<T, TexturePtr>) {
            hash.Add(value ? value->version() : 0);
          } else {
            hash.Add(value);
          }
        },
        property);
  }
}

// Needs `shadows.hash` to be set already, as the casters enter only through it. Sorting order and
// distance are not added themselves, but the sequence of the entries reflects them.
uint64_t HashFrame(const Frame& frame) {
  Hasher hash;
  hash.Add(frame.backdropTop, frame.backdropBottom, frame.backdropPicture ? frame.backdropPicture->version() : 0);
  hash.Add(frame.lightRotation, frame.keyColor, frame.ambient, frame.shadows.hash);
  for (const LampState& lamp : frame.lamps) hash.Add(lamp);
  for (const View& view : frame.views) {
    hash.Add(view.worldToView, view.projection);
    for (const auto* entries : {&view.masks, &view.opaque, &view.blended}) {
      for (const Entry& e : *entries) {
        hash.Add(e.mesh.get(), e.mesh->version, e.localToWorld, e.submesh, e.tint, e.receiveShadows, e.masking,
                 e.maskGroup);
        HashMaterial(hash, *e.material);
      }
    }
  }
  return hash.value();
}

uint64_t HashShadows(const Shadows& shadows) {
  // Without casters the map's matrix, strength and floor make no difference, so they must not
  // alter the hash.
  if (shadows.casters.empty()) return 0;
  Hasher hash;
  hash.Add(shadows.worldToMap, shadows.strength);
  if (shadows.floor) hash.Add(*shadows.floor);
  for (const Caster& c : shadows.casters)
    hash.Add(c.mesh.get(), c.mesh->version, c.localToWorld, c.submesh, c.bothSides);
  return hash.value();
}

/// Depth counts from the plane through `point` that faces `normal`, so that surfaces parallel to it have no spread of
/// depth and show even the shadow of a coin.
Mat4 WorldToMap(const KeyLight& light, float range, Vec3 point, Vec3 normal) {
  // The inverse turns world directions into the light's own axes, where z runs along the light.
  const Quat inverse = glm::inverse(light.object()->rotation());
  // The map moves by whole texels, so that shadows do not crawl as it follows the camera.
  const float step = range / kShadowSize;
  // With a range of 25.6 a texel is 0.1 wide, so a light at 3.14 counts as being at 3.1.
  const Vec3 origin = glm::round(inverse * light.object()->position() / step) * step;
  // Puts the light's position at the middle of the map, (0.5, 0.5), with one range spanning its
  // whole width.
  const Mat4 scale = glm::scale(glm::translate(Mat4(1), Vec3(0.5f, 0.5f, 0)), Vec3(1 / range));
  const Mat4 toMap = glm::translate(scale, -origin) * glm::mat4_cast(inverse);
  const float facing = glm::dot(normal, light.object()->forward());
  // Within about 12 degrees of edge-on to the light, dividing by `facing` would stretch depth too
  // much, so plain depth along the light is kept.
  if (facing > -0.2f) return toMap;
  // Only the depth row changes, so shadows stay where they were in x and y. With `facing` -0.5 and
  // range 10, a point 1 above the plane gets depth 1 / (-0.5 * 10) = -0.2: it is 2 units from the
  // plane along the light, or 0.2 ranges.
  return glm::row(toMap, 2, Vec4(normal, -glm::dot(normal, point)) / (facing * range));
}

// Only the first running floor and key light count. Without a key light the light turns with the
// camera and the strength stays 0, so nothing casts. The floor comes first because the map
// measures depth from its plane.
void GatherLights(Frame& frame, const Camera& camera) {
  frame.lightRotation = camera.object()->rotation() * LookRotation(KeyLight::kUsualDirection);
  if (const auto floors = ShadowFloor::Running(); !floors.empty()) {
    const ShadowFloor& floor = *floors[0];
    frame.shadows.floor = {floor.object()->position(), floor.object()->up(), floor.color, floor.shadow, floor.contact};
  }
  if (const auto lights = KeyLight::Running(); !lights.empty()) {
    const KeyLight& light = *lights[0];
    frame.lightRotation = light.object()->rotation();
    frame.keyColor = Vec3(light.color.Linear()) * light.intensity;
    frame.ambient = light.ambient.Linear();
    frame.shadows.strength = light.shadowRange > 0 ? Clamp01(light.shadowStrength) : 0;
    // `WorldToMap` divides by the range, so it must not reach zero even when shadows are off.
    frame.shadows.range = std::max(light.shadowRange, 1e-3f);
    const auto& floor = frame.shadows.floor;
    frame.shadows.worldToMap = WorldToMap(light, frame.shadows.range, floor ? floor->point : light.object()->position(),
                                          floor ? floor->normal : -camera.object()->forward());
  }
  for (const Lamp* lamp : Lamp::Running()) {
    // Lamps that give no light are passed over and take none of the `kMostLamps` places.
    if (frame.lamps.size() == kMostLamps || lamp->intensity <= 0 || lamp->range <= 0) continue;
    frame.lamps.push_back({lamp->object()->position(), lamp->object()->forward(),
                           Vec3(lamp->color.Linear()) * lamp->intensity, lamp->range, lamp->spotAngle});
  }
}

// Grows `covered` by the box's eight corners as they fall on the screen. To start empty, pass min
// 1 and max 0, which the first corner replaces.
void Cover(Rect& covered, const Bounds& box, const Mat4& boxToClip) {
  for (int i = 0; i < 8; ++i) {
    const Vec4 clip = boxToClip * Vec4(glm::mix(box.min, box.max, glm::bvec3(i & 1, i & 2, i & 4)), 1);
    // A corner level with the eye or behind it has no usable place on the screen, so the whole
    // screen is taken. The negated test catches NaN too.
    if (!(clip.w > 1e-4f)) {
      covered = {Vec2(0), Vec2(1)};
      return;
    }
    const Vec2 point = glm::clamp(Vec2(clip) / clip.w * 0.5f + 0.5f, 0.f, 1.f);
    covered = {glm::min(covered.min, point), glm::max(covered.max, point)};
  }
}

Rect Union(const Rect& a, const Rect& b) {
  // An inverted or NaN rectangle holds nothing and must not widen the other.
  if (!(b.min.x <= b.max.x && b.min.y <= b.max.y)) return a;
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// Where on the screen, from 0 to 1, a drawable may show: within the box that turns with it, if it has one, and
/// within the ball around it.
Rect CoverOf(const Drawable& drawable, const Bounds& box, const View& view) {
  const Mat4 worldToClip = view.projection * view.worldToView;
  Rect boxed{Vec2(1), Vec2(0)};
  const Bounds own = drawable.ownBounds();
  if (own.empty()) {
    Cover(boxed, box, worldToClip);
    return boxed;
  }
  const Mat4& toWorld = drawable.object()->matrix();
  Cover(boxed, own, worldToClip * toWorld);
  // The longest axis of the matrix decides, so an uneven scale still fits: reach 0.5 under a scale
  // of (1, 3, 1) becomes 1.5.
  const float reach =
      drawable.ownReach() * std::max({Length(Vec3(toWorld[0])), Length(Vec3(toWorld[1])), Length(Vec3(toWorld[2]))});
  if (!(reach < kInfinity)) return boxed;
  const Vec3 centre(view.worldToView * toWorld * Vec4(own.center(), 1));
  Rect balled{Vec2(1), Vec2(0)};
  // The box around the ball is lined up with the view, not the world, so only the projection is
  // still to be applied.
  Cover(balled, {centre - reach, centre + reach}, view.projection);
  // The drawable lies within both areas, so their overlap is enough.
  return {glm::max(boxed.min, balled.min), glm::min(boxed.max, balled.max)};
}

/// Whether its contact shadow depends on its underside. That of a small thing can go by its top.
bool NeedsUnderside(const Shadows& shadows, const Bounds& box) {
  if (!shadows.floor) return false;
  // `middle` is the height of the box's centre above the floor and `half` its half height. At
  // range 10, `reach` is 0.18: a box 1 high on the floor has its bottom at 0 and half 0.5 > 0.045,
  // so it needs its underside. A coin 0.04 thick has half 0.02 and does not.
  const float middle = glm::dot(box.center() - shadows.floor->point, shadows.floor->normal);
  const float half = glm::dot(box.extents(), glm::abs(shadows.floor->normal));
  const float reach = kContactHeight * shadows.range;
  return middle - half < reach && half > reach / 4;
}

bool IsDrawable(const DrawItem& item) {
  if (!item.mesh || !item.material || item.mesh->indices.empty()) return false;
  // A material with a shader of its own is kept even at alpha 0, but a tint of alpha 0 drops any
  // item.
  return item.tint.a > 0 && (item.material->color.a > 0 || item.material->shader);
}

void File(Frame& frame, View& view, Entry entry) {
  frame.hasEdges |= entry.smoothEdges;
  // With a cutoff, a tint of alpha 0.5 alone leaves the entry among the opaque ones; without one
  // it is blended. Masks go to their own list either way.
  const bool blended = entry.material->transparent() || (entry.tint.a < 1 && entry.material->cutoff <= 0);
  (entry.masking == Masking::Mask ? view.masks : blended ? view.blended : view.opaque).push_back(std::move(entry));
}

void GatherView(Frame& frame, const Camera& camera, uint32_t layersDone, const std::vector<LooseMesh>& loose) {
  View& view = frame.views.emplace_back(View{camera.viewMatrix(), camera.projectionMatrix()});
  const Mat4 worldToClip = view.projection * view.worldToView;
  const Frustum frustum(worldToClip);
  Shadows& shadows = frame.shadows;
  auto distanceOf = [&](Vec3 point) { return (view.worldToView * Vec4(point, 1)).z; };

  std::vector<DrawItem> items;
  for (Drawable* drawable : Drawable::Running()) {
    const int layer = drawable->object()->layer;
    if (!camera.Shows(layer)) continue;
    const Bounds box = drawable->bounds();
    if (box.empty()) continue;
    const bool seen = frustum.Intersects(box);
    // The casters are shared by all views. A layer that an earlier camera showed has cast already
    // and must not be added twice.
    const bool mayCast =
        shadows.strength > 0 && !(layersDone >> (layer & 31) & 1) && drawable->masking == Masking::None;
    const Bounds inMap = mayCast ? box.Transformed(shadows.worldToMap) : Bounds();
    const bool casts = mayCast && inMap.Intersects({Vec3(0, 0, -kShadowFar), Vec3(1, 1, kShadowFar)});
    // A thing out of view can still throw its shadow into it, so it is dropped only if it does
    // neither.
    if (!seen && !casts) continue;

    items.clear();
    Guarded(drawable, [&] { drawable->Collect(camera, items); });
    const Rect covers = seen ? CoverOf(*drawable, box, view) : Rect();
    for (DrawItem& item : items) {
      if (!IsDrawable(item)) continue;
      if (casts && item.castShadows) {
        // Copies the item, and so must come before the move into `File` below.
        shadows.casters.push_back({item, item.material->doubleSided || NeedsUnderside(shadows, box)});
        shadows.area = {glm::min(shadows.area.min, Vec2(inMap.min)), glm::max(shadows.area.max, Vec2(inMap.max))};
      }
      if (!seen) continue;
      frame.covered = Union(frame.covered, covers);
      // Bounds do not tell where displaced vertices end up, so the whole screen counts as covered.
      if (item.material->shader && !item.material->shader->displace.empty()) frame.covered = {Vec2(0), Vec2(1)};
      File(frame, view,
           {std::move(item), drawable->sortingOrder, drawable->masking, drawable->maskGroup & 7,
            distanceOf(box.center())});
    }
  }
  for (const LooseMesh& draw : loose) {
    // Loose meshes have no bounds here: they are not culled, cast no shadow and count as covering
    // the whole screen. The entry points at the material inside `loose`.
    const DrawItem item{draw.mesh, &draw.material, draw.localToWorld};
    if (!camera.Shows(draw.layer) || !IsDrawable(item)) continue;
    frame.covered = {Vec2(0), Vec2(1)};
    File(frame, view, {item, 0, Masking::None, 0, distanceOf(draw.localToWorld[3])});
  }

  // Near things first, so that the depth test spares the shading of what they hide.
  std::ranges::stable_sort(view.opaque, {}, &Entry::distance);
  // Negating the distance puts far things first within an order. Distances 5.0001 and 5.0002 both
  // give -5000, so the two keep the order in which they were gathered.
  std::ranges::stable_sort(view.blended, {}, [](const Entry& e) {
    return std::pair(e.sortingOrder, -std::round(e.distance * 1000));  // Rounding noise must not reorder a flat pile.
  });
}

}  // namespace

Frame GatherFrame(const std::vector<LooseMesh>& loose) {
  Frame frame{.backdropTop = Camera::kUsualTop, .backdropBottom = Camera::kUsualBottom};
  // Starts inverted, so that the first caster's area replaces it.
  frame.shadows.area = {Vec2(1), Vec2(0)};
  uint32_t layersDone = 0;
  for (const Ref<Camera>& camera : Camera::All()) {
    if (frame.views.empty()) {
      frame.backdropTop = camera->backdropTop;
      frame.backdropBottom = camera->backdropBottom;
      frame.backdropPicture = camera->backdropPicture;
      GatherLights(frame, *camera);
    }
    GatherView(frame, *camera, layersDone, loose);
    // Set only after the view is gathered, or the camera's own layers would cast nothing.
    layersDone |= camera->layerMask;
  }
  // Must precede `HashFrame`, which reads it.
  frame.shadows.hash = HashShadows(frame.shadows);
  frame.hash = HashFrame(frame);
  return frame;
}

}  // namespace dawdle::render
