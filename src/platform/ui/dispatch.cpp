// Turns each frame's touches into the callbacks of controls.
#include "platform/input/input.h"
#include "platform/scene/frame.h"
#include "platform/ui/control.h"
#include "platform/ui/queries.h"

namespace dawdle {
namespace {

constexpr float kDragThreshold = 20;  ///< Logical pixels.

using Controls = std::vector<Ref<Control>>;

// What one touch slot remembers between frames. The lists can hold references that have gone
// empty, because callbacks may destroy controls.
struct Finger {
  PointerEvent event;
  Controls pressed, dragged, entered;
  bool overControl = false;  ///< As this frame began, before any callback changed the screen.
};

PerRun<std::array<Finger, Input::kMaxTouches>> fingers;
PerRun<Ref<Object>> selected;

Ref<Object> TopAt(Vec2 point) {
  const std::vector<Ref<Object>> hits = Ui::RaycastAll(point);
  return hits.empty() ? nullptr : hits.front();
}

/// The usable controls of an object and of those above it, nearest first.
Controls ControlsAbove(Ref<Object> object) {
  Controls found;
  for (; object; object = object->parent()) {
    for (const Ref<Control>& control : object->GetAll<Control>()) {
      if (control->usable()) found.push_back(control);
    }
  }
  return found;
}

/// The nearest object with a control, usable or not: a disabled button does not pass its taps on.
Ref<Object> PressTarget(Ref<Object> object) {
  for (; object; object = object->parent()) {
    // Tests enabled() and not usable(), so a control that is not interactable still ends the
    // search.
    if (std::ranges::any_of(object->GetAll<Control>(), [](const Ref<Control>& c) { return c->enabled(); })) break;
  }
  return object;
}

// Works on its own copy: drops dead controls and those of other objects, and keeps the order.
Controls Of(Controls controls, Ref<Object> object) {
  std::erase_if(controls, [&](const Ref<Control>& control) { return !control || control->object() != object; });
  return controls;
}

// Alive is for callbacks that close something, namely release, drag end and exit. They must arrive
// even if the control became unusable in between, or it would stay pressed.
enum class Reach { Usable, Alive };

// The list is taken by value, so callbacks may change the finger's own lists. Each control is
// checked just before its call, since an earlier callback may have destroyed or disabled it.
void Tell(Controls controls, void (Control::*callback)(const PointerEvent&), const PointerEvent& event,
          Reach reach = Reach::Usable) {
  for (const Ref<Control>& control : controls) {
    if (control && (reach == Reach::Alive || control->usable()))
      Guarded(control, [&] { ((*control).*callback)(event); });
  }
}

// Only differences are told. Moving from button A to button B in the same panel gives A an exit
// and B an enter, and a control on the panel hears nothing. An empty `over` makes the finger leave
// everything.
void Hover(Finger& finger, Ref<Object> over) {
  auto without = [](Controls all, const Controls& some) {
    std::erase_if(all, [&](const Ref<Control>& control) { return std::ranges::count(some, control); });
    return all;
  };
  const Controls before = std::exchange(finger.entered, ControlsAbove(over));
  Tell(without(before, finger.entered), &Control::OnExit, finger.event, Reach::Alive);
  Tell(without(finger.entered, before), &Control::OnEnter, finger.event);
}

void Press(Finger& finger) {
  const Controls above = ControlsAbove(finger.event.pressed);
  Ref<Object> target = PressTarget(finger.event.pressed);
  for (const Ref<Control>& control : above) {
    // There is no break, so all are asked and the outermost that accepts wins.
    if (control->InterceptsPress()) target = control->object();
  }
  selected = target;
  // Empty when the target has no usable control: the object is still selected, but nothing is
  // pressed or clicked.
  finger.pressed = Of(above, target);
  Tell(finger.pressed, &Control::OnPress, finger.event);
}

void TryBeginDrag(Finger& finger) {
  const Vec2 travel = finger.event.position - finger.event.pressPosition;
  Controls willing = ControlsAbove(finger.event.pressed);
  std::erase_if(willing, [&](const Ref<Control>& control) { return !control->WantsDrag(travel); });
  // The nearest willing control decides whether the threshold applies. Otherwise 19 pixels from
  // the press point are too few and 20 are enough.
  if (willing.empty() || (Length(travel) < kDragThreshold && !willing[0]->DragsAtOnce())) return;

  const Ref<Object> target = willing[0]->object();
  finger.dragged = Of(willing, target);
  finger.event.dragging = true;
  // The drag went to another object, so the press ends here. Emptying the list keeps Lift from
  // releasing or clicking those controls later.
  if (Of(finger.pressed, target).empty())
    Tell(std::exchange(finger.pressed, {}), &Control::OnRelease, finger.event, Reach::Alive);
  Tell(finger.dragged, &Control::OnDragBegin, finger.event);
}

void Lift(Finger& finger, bool cancelled) {
  const PointerEvent& event = finger.event;
  // Chosen before any release callback runs, since those may move or remove objects. The order is
  // then release, click, drag end, exit.
  Controls clicked;
  for (const Ref<Control>& control : finger.pressed) {
    if (!cancelled && !event.dragging && control && event.over && event.over->IsUnder(control->object()))
      clicked.push_back(control);
  }
  Tell(std::exchange(finger.pressed, {}), &Control::OnRelease, event, Reach::Alive);
  // Another finger may have pressed something else meanwhile.
  if (!clicked.empty() && clicked[0]) selected = clicked[0]->object();
  Tell(clicked, &Control::OnClick, event);
  Tell(std::exchange(finger.dragged, {}), &Control::OnDragEnd, event, Reach::Alive);
  Hover(finger, nullptr);
}

void Follow(const Touch& touch) {
  Finger& finger = fingers->at(touch.fingerId);
  const Ref<Object> over = TopAt(touch.position);
  // Replaces the whole slot, so nothing of the previous touch with this id survives.
  if (touch.began()) finger = {.event = {.finger = touch.fingerId, .pressPosition = touch.position, .pressed = over}};
  finger.event.position = touch.position;
  finger.event.delta = touch.delta;
  finger.event.over = over;
  // A running drag counts even where the finger is over nothing.
  finger.overControl = over || std::ranges::any_of(finger.dragged, [](const Ref<Control>& c) { return bool(c); });

  // Entering comes before the press, so a control hears OnEnter ahead of OnPress.
  Hover(finger, over);
  if (touch.began()) Press(finger);
  if (touch.delta != Vec2(0)) {
    // A drag that begins here also gets its first OnDragMove in the same frame.
    if (!finger.event.dragging) TryBeginDrag(finger);
    Tell(finger.dragged, &Control::OnDragMove, finger.event);
  }
  // Comes after the movement, so a touch that moves far and ends within one frame counts as a drag
  // and not as a click.
  if (touch.ended()) Lift(finger, touch.phase == TouchPhase::Canceled);
}

void TurnWheel(float notches) {
  for (const Ref<Control>& control : ControlsAbove(TopAt(Input::PointerPosition()))) {
    // Offered from the nearest outward until one uses it. The reference is tested because an
    // earlier OnWheel may have destroyed the control.
    if (control && control->OnWheel(notches)) return;
  }
}

void Dispatch() {
  // Done for every slot, because Follow visits only current touches and a lifted finger would
  // otherwise keep its old answer.
  for (Finger& finger : *fingers) finger.overControl = false;
  for (const Touch& touch : Input::Touches()) Follow(touch);
  if (Input::Wheel() != 0) TurnWheel(Input::Wheel());
}

const Hook kDispatch(Phase::Controls, Dispatch);

}  // namespace

bool Ui::PointerOverControl() {
  const int finger = Input::PointerFinger();
  // With no finger down there is no slot to ask, so the pointer's position is tested directly.
  return finger >= 0 ? PointerOverControl(finger) : bool(TopAt(Input::PointerPosition()));
}

bool Ui::PointerOverControl(int finger) {
  return finger >= 0 && finger < Input::kMaxTouches && (*fingers)[finger].overControl;
}

Ref<Object> Ui::Selected() { return *selected; }
void Ui::Select(Ref<Object> object) { selected = object; }

}  // namespace dawdle
