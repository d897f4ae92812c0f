// Pointer callbacks on 3D and 2D colliders.
#include "platform/input/input.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/physics_3d.h"
#include "platform/physics/rules.h"
#include "platform/render/camera.h"
#include "platform/scene/frame.h"
#include "platform/ui/queries.h"

namespace dawdle {
namespace {

// What the pointer did up to the last update. `over` drives enter and exit, `pressed` keeps the
// collider that the button went down on until release, and an empty `position` means no update has
// run since the scene was reset.
struct PointerState {
  Ref<ColliderBase> over;
  Ref<ColliderBase> pressed;
  std::optional<Vec2> position;
} pointer;

// Finds what the pointer is on, or nothing while it is over a UI control or there is no main
// camera. The camera's layer mask limits the search to layers it draws. On equal distance the 3D
// collider wins.
Ref<ColliderBase> ColliderAt(Vec2 position) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || Ui::PointerOverControl()) return {};
  const Query query{.layers = camera->layerMask};
  const auto solid = Physics::Pick(position, query);
  const auto flat = Physics2D::Pick(position, query);
  if (flat && (!solid || flat->distance < solid->distance)) return flat->collider;
  return solid ? solid->collider : nullptr;
}

// A collider is of one kind, so the cast to the other comes back empty and `rules::Tell` ignores
// it.
void Tell(Ref<ColliderBase> collider, void (Component::*callback)()) {
  rules::Tell(collider.As<Collider>(), callback);
  rules::Tell(collider.As<Collider2D>(), callback);
}

/// Several colliders on one object are one thing to the pointer.
bool SameObject(Ref<ColliderBase> a, Ref<ColliderBase> b) { return a && b && a->object() == b->object(); }

void Update() {
  const Vec2 position = Input::PointerPosition();
  // With no earlier position `value_or` yields the present one, so the first update does not count
  // as a move.
  const bool moved = std::exchange(pointer.position, position).value_or(position) != position;
  // An idle pointer over nothing skips the picking. `PointerUp` is tested so that a release still
  // gets through.
  if (!moved && !pointer.over && !Input::PointerHeld() && !Input::PointerUp()) return;

  const Ref<ColliderBase> over = ColliderAt(position);
  const Ref<ColliderBase> before = std::exchange(pointer.over, over);
  if (!SameObject(over, before)) {
    Tell(before, &Component::OnPointerExit);
    Tell(over, &Component::OnPointerEnter);
  }
  if (Input::PointerDown()) {
    pointer.pressed = over;
    Tell(over, &Component::OnPointerDown);
  } else if (Input::PointerHeld()) {
    // Drags go to the collider that was pressed, even after the pointer has left it.
    Tell(pointer.pressed, &Component::OnPointerDrag);
  } else if (const Ref<ColliderBase> pressed = std::exchange(pointer.pressed, {})) {
    // A click needs the release to be over the object that was pressed, and comes before
    // `OnPointerUp`, which is sent either way. The exchange above has already cleared `pressed`,
    // so each press ends once.
    if (SameObject(pressed, over)) Tell(pressed, &Component::OnPointerClick);
    Tell(pressed, &Component::OnPointerUp);
  }
  Tell(over, &Component::OnPointerOver);
}

const Hook kUpdate(Phase::Pointer, Update);
const Hook kReset(Phase::SceneLeft, [] { pointer = {}; });

}  // namespace
}  // namespace dawdle
