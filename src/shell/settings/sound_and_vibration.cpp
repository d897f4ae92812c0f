/*
 * Keeps the two settings as integers in the store and passes them on to the audio output and the
 * haptics. The setters write the store first and then apply the change, while the two services
 * apply the stored values again as they wake with a scene.
 */
#include "shell/settings/sound_and_vibration.h"

#include "platform/audio/audio_output.h"
#include "platform/audio/haptics.h"
#include "platform/scene/frame.h"
#include "platform/storage/store.h"

namespace dawdle {
namespace {

constexpr const char* kSoundKey = "Sound";
constexpr const char* kVibrationKey = "Vibration";

// The switch is static and outlives its component, so shutdown puts it back to its initial value.
const Hook kForget(Phase::Shutdown, [] { VibrationManager::_isVibrate = true; });

}  // namespace

bool SoundOn() { return Store::GetInt(kSoundKey) <= 0; }
bool VibrationOn() { return Store::GetInt(kVibrationKey) <= 0; }

void SetSoundOn(bool on) {
  Store::SetInt(kSoundKey, on ? 0 : 1);
  // The argument means "mute", the opposite of `on`.
  SoundController::SetAudioState(!on);
}

void SetVibrationOn(bool on) {
  Store::SetInt(kVibrationKey, on ? 0 : 1);
  VibrationManager::SetVibrationState(on);
}

void VibrationManager::VibrateMedium() {
  if (_isVibrate) Haptics::Pulse(Haptics::Strength::Medium);
}

void VibrationManager::VibrateHeavy() {
  if (_isVibrate) Haptics::Pulse(Haptics::Strength::Heavy);
}

void VibrationManager::OnWake() {
  instance = this;
  // Pulses test this copy, not the store, so it has to be refreshed here and by `SetVibrationOn`.
  _isVibrate = VibrationOn();
}

void SoundController::SetAudioState(bool mute) { Audio::SetMuted(mute); }

void SoundController::OnWake() {
  Instance = this;
  SetAudioState(!SoundOn());
}

void AddSceneServices(Scene& scene) {
  const Ref<Object> services = scene.Create("Scene Services");
  services->Add<SoundController>();
  services->Add<VibrationManager>();
}

}  // namespace dawdle
