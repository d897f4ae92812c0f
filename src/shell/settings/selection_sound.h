/*
 * Flips the stored sound or vibration setting at a press and shows the result as an icon. The icon
 * is chosen by reading the setting back after the change, so no copy of the state is kept here.
 */
#pragma once

#include <string>

#include "platform/ui/text.h"
#include "shell/settings/sound_and_vibration.h"

namespace dawdle {

/// A menu's sound and vibration toggles.
class SelectionSound : public Component {
 public:
  std::string soundOff = Icon("volume_off"), soundOn = Icon("volume_up");
  std::string vibrationOff = Icon("mobile_off"), vibrationOn = Icon("vibration");
  Ref<Text> soundImage, vibrationImage;

  void OnSoundButtonClicked() {
    SetSoundOn(!SoundOn());
    CheckSound();
  }
  void OnVibrationButtonClicked() {
    SetVibrationOn(!VibrationOn());
    CheckVibration();
  }
  void CheckSound() { soundImage->text = SoundOn() ? soundOn : soundOff; }
  void CheckVibration() { vibrationImage->text = VibrationOn() ? vibrationOn : vibrationOff; }

 private:
  // Both texts must be assigned before this runs, because the checks write through them.
  void OnWake() override {
    CheckSound();
    CheckVibration();
  }
};

}  // namespace dawdle
