// One sound manager for each activity that has one. Put it in the scene with `AddSoundManager<T>(scene)` and reach it
// through `T::instance`.
#pragma once

#include "shell/sound/sound_manager.h"

namespace dawdle {

/// Has an effects source only, and never cuts a sound short.
class SoundManagerDialActivity : public Component {
 public:
  static inline Ref<SoundManagerDialActivity> Instance;
  Ref<AudioSource> efxSource;
  std::vector<AudioClip> popSound;
  AudioClip dialStart, dialBackward, pickUp, holdDown;
  /// Takes of the wound pawl's tick and of the return's ratchet: each new one becomes `dialStart` or `dialBackward`.
  std::vector<AudioClip> dialStartTakes, dialBackwardTakes;

  void CreateSources();
  /// Dropped while something is still playing.
  void PlaySingle(const AudioClip& clip);
  void StopPlaySingle();

 private:
  void OnWake() override { Instance = this; }
};

struct SoundManagerFidget_9Korvel : NamedSoundManager<SoundManagerFidget_9Korvel, WakeRule::Assign> {
  std::vector<AudioClip> popSound;
};

struct SoundManagerFidget_9Korvel1 : NamedSoundManager<SoundManagerFidget_9Korvel1, WakeRule::KeepFirst> {
  std::vector<AudioClip> popSound;
};

struct SoundManagerFidget_9Dallom : NamedSoundManager<SoundManagerFidget_9Dallom, WakeRule::KeepFirst> {
  AudioClip bigbtn, click, joystick, gear;
};

template <class Self>
struct FidgetSoundManager : NamedSoundManager<Self, WakeRule::KeepFirst> {
  AudioClip click, tick, slide, squeeze, sprinkle;
};

struct SoundManagerFidget_BarPress : FidgetSoundManager<SoundManagerFidget_BarPress> {};
struct SoundManagerFidget_CirclePuzzle : FidgetSoundManager<SoundManagerFidget_CirclePuzzle> {};
struct SoundManagerFidget_PaperThrow : FidgetSoundManager<SoundManagerFidget_PaperThrow> {};

struct SoundManager_ClockCutter : FidgetSoundManager<SoundManager_ClockCutter> {
  std::vector<AudioClip> sounds;
};

struct SoundManagerXylophone : NamedSoundManager<SoundManagerXylophone, WakeRule::KeepFirst> {
  AudioClip BG, click;
  std::vector<AudioClip> cheeringSounds;
  AudioClip xylophone1, xylophone2, xylophone3, xylophone4, xylophone5, xylophone6, xylophone7, xylophone8;

  /// Does nothing for an empty list.
  void PlayCheeringSound();
};

struct dallomsounds : NamedSoundManager<dallomsounds, WakeRule::KeepFirst> {
  AudioClip staplesound;
};

struct FoodCutterSoundManager : NamedSoundManager<FoodCutterSoundManager, WakeRule::Assign, DuckingSoundManager> {
  AudioClip foodCutterSound, sliceSound;

  using DuckingSoundManager::PlayBackgroundMusic;
  /// Plays the music source.
  void PlayBackgroundMusic(float volume) { PlayMusic(volume); }
};

struct SawSoundManager : NamedSoundManager<SawSoundManager, WakeRule::KeepFirstForTheRun, DuckingSoundManager> {
  AudioClip sawSound, woodSound;
};

/// These four heed the "Sound" setting themselves, and all but the loop's start fire a medium pulse either way.
struct SoundManager_Orvek : NamedSoundManager<SoundManager_Orvek, WakeRule::Assign, DuckingSoundManager> {
  struct Guns {
    std::string gunName;
    AudioClip gunReloadSound, Sound;
  };

  std::vector<Guns> gunSounds;
  std::vector<AudioClip> bombBlastSounds, bombDropSounds, buddyHitSounds, buddyDialogues;
  AudioClip buzzSawRotatingSound, buzzSawHittingSound, chainHitSound, ninjaWeaponSound;

  /// A second pulse comes with the sound.
  void PlaySingle(const AudioClip& clip);
  /// `vol` from 0 to 1.
  void PlayIndependentSound(const AudioClip& clip, float vol = 1);
  void PlayMusicEfxBGInLoop(const AudioClip& clip);
  void StopPlayingEfxBGMusicWithVolume();
};

}  // namespace dawdle
