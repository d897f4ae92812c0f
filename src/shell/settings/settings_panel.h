#pragma once

#include "platform/scene/scene.h"
#include "platform/ui/place.h"

namespace dawdle {

/// The settings panel inside an activity.
class SettingsController : public Component {
 public:
  Ref<Object> soundOn, soundOff, vibrationOn, vibrationOff;  ///< Of each pair, the one for the present state is shown.
  Ref<Object> settingPanel;                                  ///< Open at local y 0, closed at 400.

  void SoundOnFunction() { SwitchSound(true); }
  void SoundOffFunction() { SwitchSound(false); }
  void VibrationOnFunction() { SwitchVibration(true); }
  void VibrationOffFunction() { SwitchVibration(false); }
  void SettingButtonForOpen();

 private:
  void OnStart() override;
  void SwitchSound(bool on);
  void SwitchVibration(bool on);
  void ShowSettings();

  bool _click = true;  ///< The next press opens the panel.
};

/// The button "Settings" and, sliding out from under it, "SoundOn" or "SoundOff" and "VibrationOn" or "VibrationOff".
Ref<SettingsController> AddSettingsPanel(Parent parent, const Place& button);

}  // namespace dawdle
