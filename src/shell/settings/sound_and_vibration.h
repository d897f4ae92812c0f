// The two stored settings and the services that apply them.
#pragma once

#include <string>

#include "platform/scene/scene.h"

namespace dawdle {

/// The stored "Sound" and "Vibration": 0 or less, or missing, is on.
bool SoundOn();
bool VibrationOn();
/// Each stores the setting and applies it at once.
void SetSoundOn(bool on);
void SetVibrationOn(bool on);

/// The only road to the haptics. Its switch outlives the scene, so the pulses can be called anywhere.
class VibrationManager : public Component {
 public:
  static inline Ref<VibrationManager> instance;
  static inline bool _isVibrate = true;

  static void VibrateMedium();
  static void VibrateHeavy();
  static void SetVibrationState(bool on) { _isVibrate = on; }

 private:
  void OnWake() override;
};

inline void VibrateMedium() { VibrationManager::VibrateMedium(); }
inline void VibrateHeavy() { VibrationManager::VibrateHeavy(); }

/// The scene-wide mute. It works on the whole mix, so it also covers sources that are made later or outlive a scene,
/// and leaves each source's own `mute` to the games that have switches of their own.
class SoundController : public Component {
 public:
  static inline Ref<SoundController> Instance;

  static void SetAudioState(bool mute);
  static void SetAudioStateWithAudioSource(bool mute) { SetAudioState(mute); }

 private:
  void OnWake() override;
};

/// Names two volume parameters of the mix, and applies nothing.
class GameSoundManager : public Component {
 public:
  static inline Ref<GameSoundManager> Instance;
  std::string musicVolume, soundVolume;

  void SetGameSound() {}

 private:
  void OnWake() override { Instance = this; }
};

/// Adds a `SoundController` and a `VibrationManager`. Every registered scene has them already.
void AddSceneServices(Scene& scene);

}  // namespace dawdle
