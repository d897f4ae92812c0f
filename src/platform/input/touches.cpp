/*
 * Turns a stream of finger events into one list of touches a frame, and a single pointer taken
 * from a finger or the hovering mouse. The finger functions only queue; each Input phase drops
 * ended touches, resets the others to stationary and applies queued events in order, as far as
 * each finger can show them. The rest wait for later frames. Touches and sources are parallel
 * lists, so they must grow and shrink together.
 */
#include <deque>
#include <vector>

#include "platform/core/per_run.h"
#include "platform/input/feed.h"
#include "platform/scene/frame.h"

namespace dawdle {
namespace {

struct FingerEvent {
  enum Kind { Down, Move, Up, Cancel } kind;
  int64_t source;
  Vec2 position;
};

struct State {
  std::deque<FingerEvent> queue;
  std::vector<Touch> touches;
  std::vector<int64_t> sources;  // One for each touch.
  bool multiTouch = true;
  int pointerFinger = -1;
  Vec2 pointer, pointerDelta, hover;
  bool hovered = false;
};

PerRun<State> state;

const Touch* PointerTouch() {
  const auto touch = std::ranges::find(state->touches, state->pointerFinger, &Touch::fingerId);
  return touch == state->touches.end() ? nullptr : &*touch;
}

void DropEnded(State& s) {
  // Backwards, so that erasing one does not skip the next.
  for (int i = static_cast<int>(s.touches.size()) - 1; i >= 0; --i) {
    Touch& touch = s.touches[i];
    if (touch.ended()) {
      // Cleared a frame after the end, so the release can still be matched to its finger.
      if (touch.fingerId == s.pointerFinger) s.pointerFinger = -1;
      s.touches.erase(s.touches.begin() + i);
      s.sources.erase(s.sources.begin() + i);
    } else {
      touch.phase = TouchPhase::Stationary;
      touch.delta = {};
    }
  }
}

void Begin(State& s, const FingerEvent& event) {
  // A press over the limit is dropped for good: its source is not stored, so Apply discards its
  // later moves and release.
  if (std::ssize(s.touches) >= (s.multiTouch ? Input::kMaxTouches : 1)) return;
  int id = 0;
  while (std::ranges::count(s.touches, id, &Touch::fingerId)) ++id;
  // Only a finger that comes down alone becomes the pointer. If it lifts while another stays down,
  // the role is not passed on.
  if (s.touches.empty()) s.pointerFinger = id;
  s.touches.push_back({.fingerId = id, .position = event.position});
  s.sources.push_back(event.source);
}

/// False if the event has to wait, because a finger is seen to do one thing a frame.
bool Apply(State& s, const FingerEvent& event) {
  const auto source = std::ranges::find(s.sources, event.source);
  if (source == s.sources.end()) {
    if (event.kind != FingerEvent::Down) return true;
    // After the only finger lifts, the next one is to be the pointer in its turn.
    if (s.touches.size() == 1 && s.touches[0].ended()) return false;
    Begin(s, event);
    return true;
  }
  Touch& touch = s.touches[source - s.sources.begin()];
  // If a press and a release arrive together, the first frame shows Began and the next shows
  // Ended.
  if (touch.began() || touch.ended()) return false;
  if (event.kind == FingerEvent::Move && event.position != touch.position) {
    // Moves in one frame add up: from x 10 to 12 to 15 gives a delta of 5. A release after them
    // changes the phase but keeps the delta.
    touch.delta += event.position - touch.position;
    touch.position = event.position;
    touch.phase = TouchPhase::Moved;
  }
  if (event.kind == FingerEvent::Up) touch.phase = TouchPhase::Ended;
  if (event.kind == FingerEvent::Cancel) touch.phase = TouchPhase::Canceled;
  return true;
}

void ReadTouches() {
  State& s = *state;
  DropEnded(s);
  // Fingers with an event left in the queue; their later events must wait too, to keep their
  // order.
  std::vector<int64_t> waiting;
  bool releaseWaits = false;
  // Suppose A's press, A's release and B's press arrive together. Frame 1 begins A, and the
  // waiting release holds back B. Frame 2 ends A, and Apply still refuses B. Frame 3 drops A and
  // begins B as the pointer.
  std::erase_if(s.queue, [&](const FingerEvent& event) {
    // A press that came after a release must not overtake it, or it would count as a second finger.
    const bool held = std::ranges::count(waiting, event.source) || (releaseWaits && event.kind == FingerEvent::Down);
    if (!held && Apply(s, event)) return true;
    waiting.push_back(event.source);
    releaseWaits |= event.kind == FingerEvent::Up;
    return false;
  });
  s.pointerDelta = {};
  if (const Touch* touch = PointerTouch()) {
    s.pointer = touch->position;
    s.pointerDelta = touch->delta;
  } else if (s.hovered) {
    s.pointerDelta = s.hover - s.pointer;
    s.pointer = s.hover;
  }
  // Cleared even when a finger was the pointer, so an old hover cannot move it later.
  s.hovered = false;
}

const Hook kRead(Phase::Input, ReadTouches);

}  // namespace

void feed::FingerDown(int64_t source, Vec2 position) { state->queue.push_back({FingerEvent::Down, source, position}); }
void feed::FingerMove(int64_t source, Vec2 position) { state->queue.push_back({FingerEvent::Move, source, position}); }
void feed::FingerUp(int64_t source) { state->queue.push_back({FingerEvent::Up, source}); }
void feed::Hover(Vec2 position) { state->hover = position, state->hovered = true; }

void feed::CancelTouches() {
  // Events still queued are dropped, so a finger whose press was waiting never appears. Listed
  // touches end as Canceled in the next Input phase.
  state->queue.clear();
  for (const int64_t source : state->sources) state->queue.push_back({FingerEvent::Cancel, source});
}

std::span<const Touch> Input::Touches() { return state->touches; }
const Touch& Input::GetTouch(int index) { return state->touches.at(index); }
void Input::SetMultiTouch(bool on) { state->multiTouch = on; }
bool Input::MultiTouch() { return state->multiTouch; }
bool Input::PointerDown() { return PointerTouch() && PointerTouch()->began(); }
bool Input::PointerHeld() { return PointerTouch() && !PointerTouch()->ended(); }
bool Input::PointerUp() { return PointerTouch() && PointerTouch()->ended(); }
Vec2 Input::PointerPosition() { return state->pointer; }
int Input::PointerFinger() { return state->pointerFinger; }
float Input::MouseX() { return state->pointerDelta.x * 0.1f; }
float Input::MouseY() { return state->pointerDelta.y * 0.1f; }

}  // namespace dawdle
