#include "toys/fidget/pop_it/bubble.h"

namespace dawdle::pop_it {
namespace {

constexpr int kSides = 22, kDomeRings = 5;
constexpr float kDomeRadius = 0.84f;

/// A bubble of radius 1 whose middle stands `height` out of the sheet. Every height gives the same vertices.
MeshPtr Dome(float height) {
  kit::Outline profile = {{1, 0}, {0.92f, 0.035f}};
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
  const MeshPtr unit = kit::Cached("PopItBubble", [] {
    // Under a soft light a hollow is easily taken for a dome, so it is also tinted deeper.
    const MeshPtr hollow = kit::Recolored(Dome(-0.7f), [](Vec3 p, Vec3) { return kWhite.Darker(0.14f * SmoothStep(0, 0.25f, p.z)); });
    return kit::WithBlendShape(Dome(0.72f), hollow);
  });
  return kit::Placed(unit, {.scale = radius});
}

kit::Outline BubbleHole(float radius, Vec2 center) {
  return kit::outline::Moved(kit::outline::Circle(0.96f * radius, 10), center);
}

}  // namespace dawdle::pop_it
