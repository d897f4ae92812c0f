/*
 * Derives a button's drawn scale from the time of its last press or release, and keeps toggles in
 * step with their group. Touch callbacks only adjust the finger count and restart the motion;
 * dip() does the rest on demand.
 */
#include "platform/ui/button.h"

#include "platform/core/time.h"

namespace dawdle {

float Button::dip() const {
  // Worked out from the clock, so that a screen full of buttons has nothing to do each frame.
  const float seconds = pressed() ? 0.06f : 0.14f;
  // Falls from 1 to 0 and is squared below, so halfway through only a quarter of the change
  // remains.
  const float left = 1 - Clamp01((Time::RealNow() - _changedAt + Time::kStep) / seconds);
  return Lerp(pressed() ? pressedScale : 1.f, _dipFrom, left * left);
}

void Button::Retarget(int fingers) {
  // Read before the time and the finger count change, since dip() uses both. A release in
  // mid-press then starts from the scale on show.
  _dipFrom = dip();
  _changedAt = Time::RealNow();
  _fingers = std::max(fingers, 0);
}

void Button::OnPress(const PointerEvent&) { Retarget(_fingers + 1); }
void Button::OnRelease(const PointerEvent&) { Retarget(_fingers - 1); }
void Button::OnClick(const PointerEvent&) { onClick(); }

void Button::OnDisable() {
  _fingers = 0;
  _dipFrom = 1;
}

void Toggle::SetOn(bool on, bool notify) {
  if (on == _on) return;
  _on = on;
  if (_group && on) {
    // The group points to this toggle before the other is switched off, so the other's SetOn
    // doesn't clear the group's choice.
    if (const Ref<Toggle> other = std::exchange(_group->_current, this)) other->SetOn(false, notify);
  } else if (_group && _group->_current.get() == this) {
    _group->_current = nullptr;
  }
  ShowState();
  if (notify) onChanged(on);
}

void Toggle::Join(Ref<ToggleGroup> group) {
  const bool wasOn = _on;
  // Switching off first frees the old group's place; switching on again after the change takes the
  // place in the new one.
  SetOn(false, false);
  _group = group;
  SetOn(wasOn, false);
}

void Toggle::OnClick(const PointerEvent& event) {
  if (!_on || !_group || _group->allowNone) SetOn(!_on);
  Button::OnClick(event);
}

void Toggle::ShowState() {
  if (whenOn) whenOn->SetActive(_on);
  if (whenOff) whenOff->SetActive(!_on);
}

}  // namespace dawdle
