#pragma once

#include "shell/shell.h"

namespace dawdle::tap_toys {

/// A corrugated tube whose two halves are stretched by two sliders of 0 to 100, through its blend shapes 0 and 1.
class PipeActivity : public Component {
 public:
  Ref<Object> pipe;
  /// 1 once each slider has reached 100, and 0 again once it is back at 0. Nothing reads them.
  int countUp = 0, countdown = 0;
  /// Takes for the object "Popout" to play in turn at random. Optional.
  std::vector<AudioClip> popTakes;

  /// Bound to the value changes of the two sliders; each is given its slider's object.
  void ChangeSliderUp(Ref<Object> slider);
  void ChangeSliderDown(Ref<Object> slider);

 private:
  void Stretch(Ref<Object> slider, int shape, int& count);
};

}  // namespace dawdle::tap_toys
