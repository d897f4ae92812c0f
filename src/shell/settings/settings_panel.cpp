/*
 * Builds the settings panel and runs its slide and its four state buttons. A press on a state
 * button goes through one of the controller's Switch methods, which store the setting and then
 * show the button that matches it. The panel hangs in a clipping slot below the "Settings" button,
 * and each press of that button slides it into or out of view.
 */
#include "shell/settings/settings_panel.h"

#include "kit/widgets/widgets.h"
#include "platform/engine.h"
#include "shell/settings/sound_and_vibration.h"

namespace dawdle {
namespace {

constexpr float kClosedY = 400;

// Makes one button of an on/off pair, in accent colours for "on" and muted ones for "off". `press`
// is what a click does, so it has to be the switch to the opposite state.
Ref<Object> StateButton(Ref<SettingsController> controller, const char* name, float y, const char* icon, bool on,
                        void (SettingsController::*press)()) {
  const kit::ButtonStyle style{.color = on ? kit::kAccent : kit::kTrack, .ink = on ? kWhite : kit::kInk};
  const auto button = kit::RoundButton(controller->settingPanel, name, Place::Center({0, y}), icon, {}, style);
  button->onClick.Listen(controller, press);
  return button->object();
}

}  // namespace

void SettingsController::OnStart() {
  // This one takes a mute flag, hence the negation; the vibration call below takes "on" as it is.
  SoundController::SetAudioState(!SoundOn());
  VibrationManager::SetVibrationState(VibrationOn());
  ShowSettings();
}

void SettingsController::SwitchSound(bool on) {
  SetSoundOn(on);
  ShowSettings();
}

void SettingsController::SwitchVibration(bool on) {
  SetVibrationOn(on);
  ShowSettings();
}

// Reads the settings afresh, so it can follow any change; exactly one button of each pair ends up
// active.
void SettingsController::ShowSettings() {
  soundOn->SetActive(SoundOn());
  soundOff->SetActive(!SoundOn());
  vibrationOn->SetActive(VibrationOn());
  vibrationOff->SetActive(!VibrationOn());
}

void SettingsController::SettingButtonForOpen() {
  // Read once and captured, so that the slide and its completion agree on the direction. `_click`
  // flips only when the slide ends, so a second press during it heads for the same end again.
  const bool opening = _click;
  settingPanel->SetActive(true);
  Tween::Kill(settingPanel);
  // In real time, so that the settings can be reached from a paused game.
  Tween::LocalY(settingPanel, opening ? 0 : kClosedY, 1).Ease(Ease::OutQuart).Unscaled().OnComplete([this, opening] {
    _click = !opening;
    // After closing, the panel is switched off; after opening, this leaves it on.
    settingPanel->SetActive(opening);
  });
}

Ref<SettingsController> AddSettingsPanel(Parent parent, const Place& button) {
  // The slot reaches from the button's middle downwards, and hides the part of the panel that is above it.
  const Vec2 slotSize(220, 480);
  Place slotPlace = button;
  // A slot 480 high, moved down by 240, has its top edge at the button's middle. The panel is 302
  // high: centred at 400 its lower edge is at 249, just above the slot's top at 240, and at 0 it
  // fits inside.
  slotPlace.position.y -= slotSize.y / 2;
  slotPlace.size = slotSize;
  const Ref<Object> slot = kit::Panel(parent, "Settings Slot", slotPlace);
  slot->Add<UiClip>();

  const auto controller = slot->Add<SettingsController>();
  controller->settingPanel =
      kit::Card(slot, "Settings Panel", Place::Center({0, kClosedY}, {154, 302}), kWhite, kFullyRound)->object();
  // Matches the initial `_click`, which makes the first press an opening one.
  controller->settingPanel->SetActive(false);
  using Panel = SettingsController;
  controller->soundOn = StateButton(controller, "SoundOn", 74, "volume_up", true, &Panel::SoundOffFunction);
  controller->soundOff = StateButton(controller, "SoundOff", 74, "volume_off", false, &Panel::SoundOnFunction);
  controller->vibrationOn =
      StateButton(controller, "VibrationOn", -74, "vibration", true, &Panel::VibrationOffFunction);
  controller->vibrationOff =
      StateButton(controller, "VibrationOff", -74, "mobile_off", false, &Panel::VibrationOnFunction);

  kit::RoundButton(parent, "Settings", button, "settings")->onClick.Listen(controller, &Panel::SettingButtonForOpen);
  return controller;
}

}  // namespace dawdle
