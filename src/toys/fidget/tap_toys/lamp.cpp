#include "toys/fidget/tap_toys/lamp.h"

namespace dawdle::tap_toys {

// These read the setting themselves. A value that is negative or not a number counts as the default, on, as it does
// for the scene-wide mute.
void LampLights::OnLampOn() {
  VibrateMedium();
  if (SoundOn()) lightOnAudioSource->Play();
}

void LampLights::OnLampOff() {
  VibrateMedium();
  if (SoundOn()) lightOffAudioSource->Play();
}

}  // namespace dawdle::tap_toys
