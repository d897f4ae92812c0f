/*
 * Turns a finger's place along a track into a value between `min` and `max`, and shows it through
 * the anchors of a fill and a handle. Presses and drags both end in SetValue, while the late
 * update moves the parts again in case the range or direction was changed.
 */
#include "platform/ui/slider.h"

namespace dawdle {

int Slider::axis() const { return direction == SlideDirection::Upwards || direction == SlideDirection::Downwards; }
bool Slider::reversed() const {
  return direction == SlideDirection::Leftwards || direction == SlideDirection::Downwards;
}

void Slider::SetValue(float wanted, bool notify) {
  if (std::isnan(wanted)) return;
  const float before = value();
  _value = Clamp(wholeNumbers ? std::round(wanted) : wanted, min, max);
  // The parts move before the event, so listeners find them in their new place.
  MoveParts();
  if (notify && _value != before) onChanged(_value);
}

float Slider::FractionAt(Vec2 screenPoint) const {
  Ref<UiRect> track = handle ? handle->object()->parent()->Get<UiRect>() : nullptr;
  if (!track) track = rect();
  const Rect area = track->localRect();
  const float along = (track->ToLocal(screenPoint) - area.min)[axis()] / std::max(area.size()[axis()], 1e-3f);
  return reversed() ? 1 - along : along;
}

void Slider::OnPress(const PointerEvent& event) {
  // Gripping the handle off its centre keeps that distance, so it does not jump: at 0.5 with the
  // finger at 0.53 the grip is -0.03. A press elsewhere moves the value there at once.
  _grip = handle && handle->Contains(event.position) ? fraction() - FractionAt(event.position) : 0;
  if (_grip == 0) OnDragMove(event);
}

void Slider::OnDragMove(const PointerEvent& event) { SetValue(Lerp(min, max, FractionAt(event.position) + _grip)); }

void Slider::MoveParts() {
  const float along = reversed() ? 1 - fraction() : fraction();
  // Runs in each late update, so places are only set when the shown fraction has changed.
  if ((!fill && !handle) || std::exchange(_shown, along) == along) return;
  auto span = [&](Ref<UiRect> part, float from, float to) {
    Place place = part->place();
    place.anchorMin[axis()] = from;
    place.anchorMax[axis()] = to;
    part->SetPlace(place);
  };
  if (fill) span(fill, reversed() ? along : 0, reversed() ? 1 : along);
  if (handle) span(handle, along, along);
}

}  // namespace dawdle
