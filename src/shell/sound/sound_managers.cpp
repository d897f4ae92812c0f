/*
 * Holds the activity-specific playing rules that differ from the shared sound managers. The dial's
 * manager stands alone with one source and drops a sound while another plays. The
 * `SoundManager_Orvek` methods add pulses and a check of the sound setting, then hand over to
 * `DuckingSoundManager`.
 */
#include "shell/sound/sound_managers.h"

#include "platform/core/random.h"
#include "shell/settings/sound_and_vibration.h"

namespace dawdle {

void SoundManagerDialActivity::CreateSources() { efxSource = object()->Create("EffectsSource")->Add<AudioSource>(); }

void SoundManagerDialActivity::PlaySingle(const AudioClip& clip) {
  if (efxSource->isPlaying()) return;
  efxSource->loop = false;
  efxSource->volume = 1;
  efxSource->Play(clip);
}

void SoundManagerDialActivity::StopPlaySingle() {
  efxSource->Stop();
  efxSource->loop = false;
}

void SoundManagerXylophone::PlayCheeringSound() {
  if (!cheeringSounds.empty()) PlayIndependentSound(Random::Pick(cheeringSounds));
}

// Hides the base's method and does not override it, so the pulses and the check apply only to
// calls made through this type.
void SoundManager_Orvek::PlaySingle(const AudioClip& clip) {
  VibrateMedium();
  if (!SoundOn()) return;
  VibrateMedium();
  // The qualifier is needed: a plain `PlaySingle` would call this method again without end.
  DuckingSoundManager::PlaySingle(clip);
}

void SoundManager_Orvek::PlayIndependentSound(const AudioClip& clip, float volume) {
  VibrateMedium();
  if (SoundOn()) DuckingSoundManager::PlayIndependentSound(clip, volume);
}

void SoundManager_Orvek::PlayMusicEfxBGInLoop(const AudioClip& clip) {
  if (SoundOn()) DuckingSoundManager::PlayMusicEfxBGInLoop(clip);
}

void SoundManager_Orvek::StopPlayingEfxBGMusicWithVolume() {
  VibrateMedium();
  if (SoundOn() && efxBackgrondSource) DuckingSoundManager::StopPlayingEfxBGMusicWithVolume();
}

}  // namespace dawdle
