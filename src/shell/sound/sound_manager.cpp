/*
 * Plays effects, looping background effects and music on three sources that are reused, plus
 * one-shot sounds on objects of their own. `CreateSources` must run before anything that plays.
 * Because the sources keep their volume, loop and pitch between calls, several methods set these
 * again before playing. Timed work, such as stopping a clip or bringing the music back, runs in
 * sequences that wait and then act.
 */
#include "shell/sound/sound_manager.h"

#include "platform/animation/tween.h"
#include "platform/core/random.h"

namespace dawdle {
namespace {

constexpr float kDuckSeconds = 0.1f;

void StopAtVolume(AudioSource& source, float volume) {
  source.volume = volume;
  source.Stop();
}

}  // namespace

void SoundManagerBase::CreateSources() {
  efxSource = object()->Create("EffectsSource")->Add<AudioSource>();
  efxBackgrondSource = object()->Create("BackgroundSource")->Add<AudioSource>();
  // `music()` is virtual and returns a reference, so this fills the field that the derived class
  // owns.
  music() = object()->Create("MusicSource")->Add<AudioSource>();
  music()->loop = true;
}

void SoundManagerBase::PlaySingleAtEnd(const AudioClip& clip) {
  if (efxSource->isPlaying()) return;
  // `StopEfxWithVolume` leaves the volume at 0, and without this line the clip would then play
  // unheard.
  efxSource->volume = 1;
  efxSource->Play(clip);
}

void SoundManagerBase::PlaySingleAtEndAndStop(const AudioClip& clip) {
  if (efxSource->isPlaying()) return;
  efxSource->loop = false;
  efxSource->Play(clip);
}

void SoundManagerBase::StopPlaySingle() {
  if (!efxSource) return;  // Toys call this as their scene is taken down.
  efxSource->Stop();
  efxSource->loop = false;
}

void SoundManagerBase::RandomizeSfx(const std::vector<AudioClip>& clips) {
  if (clips.empty()) return;
  efxSource->Play(Random::Pick(clips));
  efxSource->pitch = Random::Float(lowPitchRange, highPitchRange);
}

void SoundManagerBase::PlaySingleForSec(const AudioClip& clip, float t) {
  // Calling this before `Play` does not cut the new clip, since `StopClip` waits `t` seconds
  // before it stops the source.
  StopClip(t);
  efxSource->Play(clip);
}

Sequence SoundManagerBase::StopClip(float t) {
  co_await Seconds(t);
  StopPlaySingle();
}

void SoundManagerBase::StopEfxWithVolume() { StopAtVolume(*efxSource, 0); }
void SoundManagerBase::PlayEfxWithVolume() { StopAtVolume(*efxSource, 1); }
void SoundManagerBase::StopPlayingEfxBGMusicWithVolume() { StopAtVolume(*efxBackgrondSource, 0); }
void SoundManagerBase::StopBackgroundMusic() { StopAtVolume(*music(), 0); }

void SoundManagerBase::PlayMusicEfxBGInLoop(const AudioClip& clip) {
  efxBackgrondSource->volume = 1;
  efxBackgrondSource->loop = true;
  efxBackgrondSource->Play(clip);
}

void SoundManagerBase::PlayMusic(float volume) {
  // Out-of-range volumes are clamped, so 1.5 plays at 1. The clip is whichever one the source
  // holds, as set by `ChangeBackgroundMusic`.
  music()->volume = Clamp01(volume);
  music()->Play();
}

void SoundManagerBase::PlayIndependentSoundRandomPitch(const AudioClip& clip, float minPitch, float maxPitch) {
  PlayOnTemporaryObject(clip)->pitch = Random::Float(minPitch, maxPitch);
}

// Each call makes a new object, so these sounds can overlap. The caller may still adjust the
// returned source, which `destroyEfxIndependentGO` removes after the clip's length.
Ref<AudioSource> SoundManagerBase::PlayOnTemporaryObject(const AudioClip& clip) {
  const auto source = Scene::Active().Create("OneShot")->Add<AudioSource>(clip);
  source->playOnWake = true;  // For when it is made inside a template, and so wakes a little later.
  source->Play();
  destroyEfxIndependentGO(source->object(), clip.length());
  return source;
}

Sequence SoundManagerBase::destroyEfxIndependentGO(Ref<Object> temporary, float seconds) {
  co_await Seconds(seconds);
  Destroy(temporary);
}

void PlainSoundManager::PlaySingle(const AudioClip& clip) {
  efxSource->loop = false;
  efxSource->volume = 1;
  efxSource->Play(clip);
}

// Lowers the music, books its return for when the clip's length has passed, and plays. The effects
// source keeps its volume, unlike in `PlainSoundManager`.
void DuckingSoundManager::PlaySingle(const AudioClip& clip) {
  efxSource->loop = false;
  ScaleMusic(0.5f);
  PlaySingleIsEnded(clip.length());
  efxSource->Play(clip);
}

void DuckingSoundManager::PlayIndependentSound(const AudioClip& clip, float vol) {
  // The effects source's volume doubles as a switch: after `StopEfxWithVolume` these sounds are
  // skipped too, until the volume is raised again.
  if (efxSource->volume != 0) PlayOnTemporaryObject(clip)->volume = Clamp01(vol);
}

Sequence DuckingSoundManager::PlaySingleIsEnded(float time) {
  co_await Seconds(time);
  ScaleMusic(2);
}

// Works from the volume at the moment of the call, so halving and doubling have to come in pairs.
// Music at 0.8 goes to 0.4 and back to 0.8; a second effect during the first takes it to 0.2, then
// 0.4, then 0.8, if each 0.1 second slide has finished before the next.
void DuckingSoundManager::ScaleMusic(float factor) {
  // The source itself keeps the volume within 0..1.
  Tween::Field(BackgroundmusicSource, &AudioSource::volume, BackgroundmusicSource->volume * factor, kDuckSeconds)
      .Ease(Ease::Linear);
}

}  // namespace dawdle
