#pragma once

#include "shell/shell.h"

namespace dawdle::tap_toys {

/// Two cords pulled by two screen sliders of 0 to 1. Each ticks as it comes out, and snaps back in when let go.
class Pull1Manager : public Component {
 public:
  Ref<Slider> slider2;
  Ref<Object> pull2Handle;  ///< Unused.
  Ref<Animator> pull2HandleAnim;
  bool isSlider2Reset = false;
  Ref<Slider> slider1;
  Ref<Object> pull1Handle;  ///< Unused.
  Ref<Animator> pull1HandleAnim;
  bool isSlider1Reset = false;
  bool isNonDebugMode = true;  ///< Hides the sliders' pictures, leaving only where they take a touch.
  Ref<AudioSource> pullSound, pullSound1;

  /// Bound to the value changes of `slider2` and `slider1`.
  void UpdateAnimZip(float value);
  void UpdateHandle1AnimZip(float value);
  /// Bound to the release of either slider, which is given by its object, "Slider1" or "Slider2".
  void OnSliderReleased(Ref<Object> slider);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Pull(float value, Ref<Animator> animator, const char* state);
};

}  // namespace dawdle::tap_toys
