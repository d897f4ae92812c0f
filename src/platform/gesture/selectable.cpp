/*
 * Runs the gesture components in three stages a frame, so that selection is settled before movers
 * read it, and easing and constraints come last. Fingers that have just come down are first
 * matched to objects by ray, and the selectables share the answers. A selectable that is hit holds
 * its finger until it lifts, and the object's other gestures follow that finger through
 * OwnFingers.
 */
#include "platform/gesture/selectable.h"

#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/frame.h"

namespace dawdle::gesture {
namespace {

// Components join in their constructor; RunAll removes those that no longer exist.
std::vector<Ref<Gesture>> gestures;

const Hook kRun(Phase::Gestures, Gesture::RunAll);

struct Touched {
  Ref<Selectable> selectable;
  Vec3 point;
};

Touched Pick(Vec2 screenPosition) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  for (const RayHit& hit : Physics::RaycastAll(camera->ScreenPointToRay(screenPosition))) {
    if (const auto selectable = hit.object->GetInParent<Selectable>()) return {selectable, hit.point};
    // A trigger without a selectable lets the search go on to the next hit; a solid collider ends
    // the 3D search.
    if (!hit.collider->isTrigger) break;
  }
  for (const RayHit2D& hit : Physics2D::RaycastAll(Vec2(camera->ScreenToPlane(screenPosition)))) {
    const auto selectable = hit.object->GetInParent<Selectable>();
    // A 2D hit has no depth, so the object's own is used.
    if (selectable) return {selectable, Vec3(hit.point, hit.object->position().z)};
  }
  return {};
}

/// What each finger that came down in this frame is on, found once for all the selectables.
std::vector<std::pair<int, Touched>> touched;

}  // namespace

Gesture::Gesture(Stage stage) : _stage(stage) { gestures.emplace_back(this); }

void Gesture::RunAll() {
  std::erase_if(gestures, [](Ref<Gesture> gesture) { return !gesture; });
  touched.clear();
  for (const Finger& finger : Fingers()) {
    if (finger.down && !finger.startedOverControl && !gestures.empty())
      touched.emplace_back(finger.id, Pick(finger.position));
  }
  for (Stage stage : {Stage::Select, Stage::Follow, Stage::Settle}) {
    // Goes by index and copies the Ref, because a Run may create gestures and make the vector
    // grow.
    for (size_t i = 0; i < gestures.size(); ++i) {
      const Ref<Gesture> gesture = gestures[i];
      if (gesture && gesture->_stage == stage && gesture->running()) Guarded(gesture, [&] { gesture->Run(); });
    }
  }
}

std::vector<Finger> Gesture::OwnFingers() const {
  const Ref<Selectable> selectable = Get<Selectable>();
  std::vector<Finger> own;
  if (selectable && !selectable->selected()) return own;
  // -1 accepts any finger, either for want of a selectable or because it was selected by Select.
  const int holder = selectable ? selectable->finger() : -1;
  for (const Finger& finger : Fingers()) {
    if (!finger.up && !finger.startedOverControl && (holder < 0 || finger.id == holder)) own.push_back(finger);
  }
  return own;
}

void Selectable::Select() {
  _finger = -1;
  if (!std::exchange(_selected, true)) onSelect();
}

void Selectable::Deselect() {
  _finger = -1;
  if (std::exchange(_selected, false)) onDeselect();
}

void Selectable::Run() {
  // Ids are used again, so a finger with this id that has just come down is a new one and does not
  // keep the hold.
  auto holds = [this](const Finger& finger) { return finger.id == _finger && !finger.up && !finger.down; };
  if (_finger >= 0 && std::ranges::none_of(Fingers(), holds)) Deselect();
  for (const auto& [finger, on] : touched) {
    // Once selected, further fingers on the object are ignored; of two in one frame, the first
    // listed wins.
    if (_selected || on.selectable.get() != this) continue;
    _selected = true;
    _finger = finger;
    _grip = object()->ToLocal(on.point);
    onSelect();
  }
}

}  // namespace dawdle::gesture
