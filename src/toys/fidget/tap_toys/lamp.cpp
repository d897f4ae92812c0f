#include "toys/fidget/tap_toys/lamp.h"

#include "kit/sound/varied_source.h"

namespace dawdle::tap_toys {

// These read the setting themselves. A value that is negative or not a number counts as the default, on, as it does
// for the scene-wide mute.
void LampLights::OnLampOn() {
  VibrateMedium();
  if (SoundOn()) kit::PlayNewTake(lightOnAudioSource->object());
}

void LampLights::OnLampOff() {
  VibrateMedium();
  if (SoundOn()) kit::PlayNewTake(lightOffAudioSource->object());
}

}  // namespace dawdle::tap_toys
