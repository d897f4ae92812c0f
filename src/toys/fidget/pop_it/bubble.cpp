#include "toys/fidget/pop_it/bubble.h"

namespace dawdle::pop_it {
namespace {

constexpr int kSides = 24, kDomeRings = 4;
constexpr float kDomeRadius = 0.87f;

/// A bubble of radius 1 whose middle stands `height` out of the sheet. Every height gives the same vertices.
MeshPtr Dome(float height) {
  kit::Outline profile = {{1, 0}, {0.94f, 0.025f}};
  for (const Vec2 point : kit::outline::Arc(1, 0, 90, kDomeRings)) profile.push_back(point * Vec2(kDomeRadius, height));
  const int rings = profile.size() - 1;
  auto point = [&](float around, float inwards) {
    const Vec2 ring = profile[std::lround(inwards * rings)];
    return Vec3(Polar(360 * around, ring.x), -ring.y);
  };
  return kit::Occluded(kit::Surface(point, kSides, rings), {.extraTriangles = 0});
}

}  // namespace

MeshPtr BubbleMesh(float radius) {
  const MeshPtr unit = kit::Cached("PopItBubble", [] { return kit::WithBlendShape(Dome(0.72f), Dome(-0.65f)); });
  return kit::Placed(unit, {.scale = radius});
}

kit::Outline BubbleHole(float radius, Vec2 center) {
  return kit::outline::Moved(kit::outline::Circle(0.98f * radius, 12), center);
}

}  // namespace dawdle::pop_it
