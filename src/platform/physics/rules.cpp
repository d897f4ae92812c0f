/*
 * Keeps the settings of both physics worlds and the lists of what ignores what in one value,
 * `current`. Leaving a scene replaces it whole, so nothing set for one scene carries over to the
 * next. `MayMeet` reads the layer rows and collider pairs that the two ignore calls write.
 */
#include "platform/physics/rules.h"

#include <array>
#include <set>

#include "platform/physics/physics_2d.h"
#include "platform/physics/physics_3d.h"
#include "platform/scene/frame.h"

namespace dawdle {
namespace {

struct SceneSettings {
  Physics::Settings solid;
  Physics2D::Settings flat;
  std::array<uint32_t, 32> ignoredLayers{};
  std::set<std::pair<uint64_t, uint64_t>> ignoredPairs;
} current;

const Hook kReset(Phase::SceneLeft, [] { current = {}; });

std::pair<uint64_t, uint64_t> PairOf(const ColliderBase& a, const ColliderBase& b) {
  // Smaller id first, so that (7, 3) and (3, 7) are the same entry whichever collider asks.
  return {std::min(a.id(), b.id()), std::max(a.id(), b.id())};
}

}  // namespace

Physics::Settings& Physics::settings() { return current.solid; }
Physics2D::Settings& Physics2D::settings() { return current.flat; }

void Physics::IgnoreLayers(int a, int b, bool ignore) {
  // `at` throws for a layer outside 0 to 31, and both rows are fetched before either changes.
  uint32_t& rowA = current.ignoredLayers.at(a);
  uint32_t& rowB = current.ignoredLayers.at(b);
  // Both rows are kept in step: for layers 2 and 5, row 2 gets bit 5 and row 5 gets bit 2.
  rowA = ignore ? rowA | 1u << b : rowA & ~(1u << b);
  rowB = ignore ? rowB | 1u << a : rowB & ~(1u << a);
}

Bounds Physics::ColliderBounds(const Object& object) {
  Bounds bounds;
  for (const Ref<ColliderBase>& collider : object.GetAll<ColliderBase>()) {
    if (collider->enabled()) bounds.Include(collider->bounds());
  }
  return bounds;
}

void ColliderBase::IgnoreCollision(const ColliderBase& other, bool ignore) {
  if (ignore) {
    current.ignoredPairs.insert(PairOf(*this, other));
  } else {
    current.ignoredPairs.erase(PairOf(*this, other));
  }
}

bool rules::MayMeet(const ColliderBase& a, const ColliderBase& b) {
  // One row is enough because the table is symmetric. The mask keeps the index in range, so layer
  // 33 acts as layer 1.
  if (current.ignoredLayers[a.object()->layer & 31] >> (b.object()->layer & 31) & 1) return false;
  return !current.ignoredPairs.contains(PairOf(a, b));
}

// A root has depth 0, its child 1 and its grandchild 2.
int rules::Depth(const Object& object) { return object.parent() ? 1 + Depth(*object.parent()) : 0; }

}  // namespace dawdle
