#pragma once

#include "platform/ui/slider.h"

namespace dawdle {

/// Brings its object out (its tween "Out") while a list scrolls, and puts it away ("Back") a while after.
class SliderController : public Component {
 public:
  float hideTimer = 4;    ///< Seconds.
  Ref<Slider> scrollbar;  ///< 1 at the top of the list.

  void ActivateSlider();
  /// Out only near the top of the list.
  void ActivateDownButton() { ActivateIf(scrollbar->value() > 0.8f); }
  /// Out only near its end.
  void ActivateUpButton() { ActivateIf(scrollbar->value() < 0.2f); }
  void HideSlider();

 private:
  void ActivateIf(bool wanted);

  bool _isSliderActive = false;
};

}  // namespace dawdle
