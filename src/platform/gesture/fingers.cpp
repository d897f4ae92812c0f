#include "platform/gesture/fingers.h"

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/scene/frame.h"
#include "platform/ui/queries.h"

namespace dawdle::gesture {
namespace {

PerRun<std::vector<Finger>> fingers;

void Track() {
  const std::vector<Finger> before = std::exchange(*fingers, {});
  for (const Touch& touch : Input::Touches()) {
    const auto known =
        std::ranges::find_if(before, [&](const Finger& old) { return old.id == touch.fingerId && !old.up; });
    Finger finger{.id = touch.fingerId,
                  .position = touch.position,
                  .startPosition = touch.position,
                  .startedOverControl = touch.began() && Ui::PointerOverControl(touch.fingerId)};
    if (!touch.began() && known != before.end()) {
      finger = *known;
      finger.age += Time::UnscaledDelta();
    }
    finger.lastPosition = std::exchange(finger.position, touch.position);
    finger.down = touch.began();
    finger.up = touch.ended();
    fingers->push_back(finger);
  }
}

void Announce() {
  for (size_t i = 0; i < fingers->size(); ++i) {
    const Finger finger = (*fingers)[i];
    if (finger.down) fingerDown(finger);
    if (!finger.up) continue;
    fingerUp(finger);
    if (finger.startedOverControl || Input::GetTouch(i).phase == TouchPhase::Canceled) continue;
    const bool travelled = Length(finger.travel()) >= kShortestSwipe;
    if (finger.age <= (travelled ? kLongestSwipe : kLongestTap)) (travelled ? fingerSwipe : fingerTap)(finger);
  }
}

// Tracking goes on while the scene is paused, so that no finger is left stale.
const Hook kTrack(Phase::Controls, Track, 1000);
// After the components have moved their objects, so that a listener that puts one back has the last word.
const Hook kAnnounce(Phase::Gestures, Announce, 1);

}  // namespace

std::span<const Finger> Fingers() { return *fingers; }

}  // namespace dawdle::gesture
