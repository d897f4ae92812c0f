#pragma once

#include "shell/shell.h"

namespace dawdle::tower_stacking {

struct Sound {
  AudioClip clip;
  std::vector<AudioClip> takes;  ///< Optional: played in place of `clip`, one at random each time.
  int simultaneousPlayCount = 0;
};

/// The game's music and effects, each with a stored switch of its own.
class SoundManager : public Component {
 public:
  enum class PlayingState { Playing, Paused, Stopped };

  static inline Ref<SoundManager> Instance;
  static inline Event<bool> MusicStatusChanged, SoundStatusChanged;

  int maxSimultaneousSounds = 7;
  Sound background, button, coin, gameOver, tick, rewarded, unlock, score, drop, wrong, Cheer;
  std::vector<Sound> musicNote;  ///< Seven, for perfect landings in a row.
  Ref<AudioSource> bgmSource, sfxSource;
  Ref<AudioSource> specialSfxSource;  ///< Optional.

  /// `sound` is one of the fields above. With `autoScaleVolume`, overlapping plays grow quieter.
  void PlaySound(Sound& sound, bool isSpecialSound = false, bool autoScaleVolume = true, float maxVolumeScale = 1);
  void PlayMusic(const Sound& music, bool loop);
  void PauseMusic();
  void ResumeMusic();
  void StopMusic();

  static bool IsMusicOff();
  static bool IsSoundOff();
  void SetMusicOn(bool isOn);
  void SetSoundOn(bool isOn);
  void ToggleMusic();
  void ToggleSound() { SetSoundOn(IsSoundOff()); }

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  Sequence CRPlaySound(Sound* sound, bool isSpecialSound, bool autoScaleVolume, float maxVolumeScale);

  PlayingState _musicState = PlayingState::Stopped;
};

/// `Play(&SoundManager::tick)`.
inline void Play(Sound SoundManager::*sound) { SoundManager::Instance->PlaySound(*SoundManager::Instance.*sound); }

}  // namespace dawdle::tower_stacking
