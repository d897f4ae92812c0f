// What all of the activities' sound managers do. The named ones are in sound_managers.h.
#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/scene.h"

namespace dawdle {

/// Drives three sources: one effect at a time, a looping background effect, and music. It neither reads the "Sound"
/// setting nor fires pulses. Volume, pitch and loop stay as the last operation left them.
class SoundManagerBase : public Component {
 public:
  Ref<AudioSource> efxSource;
  Ref<AudioSource> efxBackgrondSource;
  float lowPitchRange = 0.95f;
  float highPitchRange = 1.05f;

  /// Gives it its sources, each on a child object.
  void CreateSources();

  // The effects source.

  /// At full volume, unless something is still playing.
  void PlaySingleAtEnd(const AudioClip& clip);
  void PlayMusicInDrag(const AudioClip& clip) { PlaySingleAtEnd(clip); }
  /// Without looping, unless something is still playing.
  void PlaySingleAtEndAndStop(const AudioClip& clip);
  void StopPlaySingle();
  /// Any of the clips, at a pitch within the range. Does nothing for an empty list.
  void RandomizeSfx(const std::vector<AudioClip>& clips);
  /// Stops the source after `t` seconds, whatever it is playing by then.
  void PlaySingleForSec(const AudioClip& clip, float t);
  void PlayMusicInLoop(bool loop) { efxSource->loop = loop; }
  /// Both stop the source and leave its volume at 0.
  void StopEfxWithVolume();
  void StopPlayingMusicWithVolume() { StopEfxWithVolume(); }
  /// Puts the volume back to 1, and leaves the source stopped.
  void PlayEfxWithVolume();

  // The background-effects source.

  void PlayMusicEfxBGInLoop(const AudioClip& clip);
  void StopPlayingEfxBGMusicWithVolume();
  void PlayBackgroundMusic(const AudioClip& clip) { efxBackgrondSource->Play(clip); }

  // The music source.

  void PlayBackgroundMusic() { PlayMusic(1); }
  void StopBackgroundMusic();
  /// Heard from the next play.
  void ChangeBackgroundMusic(const AudioClip& clip) { music()->clip = clip; }

  /// On an object of its own, which lasts for the clip's length at pitch 1.
  void PlayIndependentSoundRandomPitch(const AudioClip& clip, float minPitch, float maxPitch);

 protected:
  virtual Ref<AudioSource>& music() = 0;
  void PlayMusic(float volume);
  Ref<AudioSource> PlayOnTemporaryObject(const AudioClip& clip);

 private:
  Sequence StopClip(float t);
  Sequence destroyEfxIndependentGO(Ref<Object> temporary, float seconds);
};

class PlainSoundManager : public SoundManagerBase {
 public:
  Ref<AudioSource> musicSource;

  /// Once, at full volume, cutting the last effect.
  void PlaySingle(const AudioClip& clip);
  /// Overlaps everything else.
  void PlayIndependentSound(const AudioClip& clip) { PlayOnTemporaryObject(clip); }

 private:
  Ref<AudioSource>& music() override { return musicSource; }
};

/// Halves the music for as long as each effect lasts.
class DuckingSoundManager : public SoundManagerBase {
 public:
  Ref<AudioSource> BackgroundmusicSource;

  /// Once, at the source's volume, cutting the last effect.
  void PlaySingle(const AudioClip& clip);
  /// Overlaps everything else. Does nothing while the effects source's volume is 0.
  void PlayIndependentSound(const AudioClip& clip, float vol = 1);

 private:
  Ref<AudioSource>& music() override { return BackgroundmusicSource; }
  void ScaleMusic(float factor);
  Sequence PlaySingleIsEnded(float time);
};

enum class WakeRule {
  Assign,              ///< The last one to wake serves.
  KeepFirst,           ///< While one serves, another destroys its own object.
  KeepFirstForTheRun,  ///< The same, and the first outlives its scene.
};

/// Gives the class `Self` its own static `instance`.
template <class Self, WakeRule kRule, class Base = PlainSoundManager>
class NamedSoundManager : public Base {
 public:
  static inline Ref<Self> instance;

 private:
  void OnWake() override {
    if (kRule != WakeRule::Assign && instance) return DestroyNow(this->object());
    instance = static_cast<Self*>(this);
    if (kRule == WakeRule::KeepFirstForTheRun) this->object()->KeepAcrossScenes();
  }
};

/// Makes an object with a sound manager and its sources; the scene then sets the clips:
/// `AddSoundManager<SoundManagerFidget_9Korvel>(scene)->popSound = kit::sound::Variants(kit::sound::Pop);`
template <class Manager>
Ref<Manager> AddSoundManager(Parent parent, std::string name = "SoundManager") {
  Ref<Manager> manager;
  BuildWhole([&] {
    manager = parent.Create(std::move(name))->Add<Manager>();
    manager->CreateSources();
  });
  return manager;
}

}  // namespace dawdle
