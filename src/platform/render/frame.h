// Everything that one picture of the world depends on, gathered without touching GL.
#pragma once

#include <optional>

#include "platform/render/drawable.h"

namespace dawdle::render {

inline constexpr int kShadowSize = 256;  ///< Texels along the shadow map's side.
// In shadow ranges: how far the map reaches each way along the light, and up to what height a thing darkens the floor.
inline constexpr float kShadowFar = 2;
inline constexpr float kContactHeight = 0.018f;
inline constexpr size_t kMostLamps = 3;

struct Entry : DrawItem {
  int sortingOrder = 0;
  Masking masking = Masking::None;
  int maskGroup = 0;
  float distance = 0;
};

/// What one camera draws, each list in drawing order.
struct View {
  Mat4 worldToView{1}, projection{1};
  std::vector<Entry> masks, opaque, blended;
};

struct LampState {
  Vec3 position, direction, color;
  float range, spotAngle;
};

struct FloorState {
  Vec3 point, normal;
  Color color;
  float shadow, contact;
};

struct Caster : DrawItem {
  bool bothSides = false;
};

struct Shadows {
  Mat4 worldToMap{1};  ///< x and y run 0..1 over the map; z is depth along the light, in ranges.
  float range = 1;
  float strength = 0;
  std::vector<Caster> casters;
  Rect area;  ///< The part of the map that the casters cover.
  std::optional<FloorState> floor;
  uint64_t hash = 0;
};

struct Frame {
  Color backdropTop, backdropBottom;
  TexturePtr backdropPicture;
  std::vector<View> views;
  Quat lightRotation;
  Vec3 keyColor{1}, ambient{1};  ///< Linear.
  std::vector<LampState> lamps;
  Shadows shadows;
  /// The part of the screen, 0..1, that holds anything; and whether any of it has edges to multisample.
  Rect covered{Vec2(1), Vec2(0)};
  bool hasEdges = false;
  uint64_t hash = 0;
};

struct LooseMesh {
  MeshPtr mesh;
  Mat4 localToWorld;
  Material material;
  int layer;
};

/// The result points into the scene and into `loose`: draw it before either changes.
Frame GatherFrame(const std::vector<LooseMesh>& loose);

}  // namespace dawdle::render
