/*
 * Slides a scroll aid in when it is activated and back out once no activation has come for
 * hideTimer seconds.
 */
#include "shell/menu/favourites/slider_controller.h"

#include "platform/animation/tween.h"

namespace dawdle {

void SliderController::ActivateSlider() {
  CancelCalls("HideSlider");
  // Repeated calls while scrolling only renew the timer; the slide does not start over.
  if (!std::exchange(_isSliderActive, true)) Tween::Restart(object(), "Out");
  After("HideSlider", hideTimer, [this] { HideSlider(); });
}

void SliderController::ActivateIf(bool wanted) {
  if (wanted) return ActivateSlider();
  CancelCalls("HideSlider");
  HideSlider();
}

void SliderController::HideSlider() {
  if (std::exchange(_isSliderActive, false)) Tween::Restart(object(), "Back");
}

}  // namespace dawdle
