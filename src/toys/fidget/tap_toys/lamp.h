#pragma once

#include "shell/shell.h"

namespace dawdle::tap_toys {

/// What the lamp's switch does besides the light itself: a pulse, and a click for on and another for off.
class LampLights : public Component {
 public:
  Ref<Object> lightsObj;  ///< Unused.
  Ref<AudioSource> lightOnAudioSource, lightOffAudioSource;
  bool check = false;  ///< Unused.

  void OnLampOn();
  void OnLampOff();
};

}  // namespace dawdle::tap_toys
