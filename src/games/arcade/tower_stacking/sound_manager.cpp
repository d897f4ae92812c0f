/*
 * Plays the game's music and effects and stores whether each is switched on. Effects go through a
 * coroutine that counts the overlapping plays of a Sound, while music follows a small state
 * machine in which pausing needs Playing and resuming needs Paused. The switches mute the sources
 * and tell listeners of changes.
 */
#include "games/arcade/tower_stacking/sound_manager.h"

namespace dawdle::tower_stacking {
namespace {

constexpr const char *kMusicKey = "MusicPreference", *kSoundKey = "SoundPreference";

bool SwitchedOn(const char* key) { return Store::GetInt(key, 1) != 0; }

void Switch(const char* key, bool on, const Event<bool>& changed) {
  // A key that was never stored counts as on. Listeners hear only real changes: the calls from
  // OnStart repeat the stored value and raise no event.
  const bool wasOn = SwitchedOn(key);
  Store::SetInt(key, on);
  if (wasOn != on) changed(on);
}

}  // namespace

void SoundManager::OnStart() {
  SetMusicOn(!IsMusicOff());
  SetSoundOn(!IsSoundOff());
}

void SoundManager::PlaySound(Sound& sound, bool isSpecialSound, bool autoScaleVolume, float maxVolumeScale) {
  VibrateMedium();
  CRPlaySound(&sound, isSpecialSound, autoScaleVolume, maxVolumeScale);
}

Sequence SoundManager::CRPlaySound(Sound* sound, bool isSpecialSound, bool autoScaleVolume, float maxVolumeScale) {
  if (sound->simultaneousPlayCount >= maxSimultaneousSounds) co_return;
  // With autoScaleVolume, the third overlapping play gets a third of the volume. The count stays
  // raised for 70% of the length of `clip`, whichever take is played, and the Sound must outlive
  // that wait because it is reached by pointer.
  const int plays = ++sound->simultaneousPlayCount;
  const Ref<AudioSource> source = isSpecialSound && specialSfxSource ? specialSfxSource : sfxSource;
  const AudioClip& clip = sound->takes.empty() ? sound->clip : Random::Pick(sound->takes);
  source->PlayOneShot(clip, maxVolumeScale / (autoScaleVolume ? plays : 1));
  co_await Seconds(0.7f * sound->clip.length());
  --sound->simultaneousPlayCount;
}

void SoundManager::PlayMusic(const Sound& music, bool loop) {
  bgmSource->loop = loop;
  bgmSource->Play(music.clip);
  _musicState = PlayingState::Playing;
}

void SoundManager::PauseMusic() {
  if (_musicState != PlayingState::Playing) return;
  bgmSource->Pause();
  _musicState = PlayingState::Paused;
}

void SoundManager::ResumeMusic() {
  if (_musicState != PlayingState::Paused) return;
  bgmSource->Resume();
  _musicState = PlayingState::Playing;
}

void SoundManager::StopMusic() {
  bgmSource->Stop();
  _musicState = PlayingState::Stopped;
}

bool SoundManager::IsMusicOff() { return !SwitchedOn(kMusicKey); }
bool SoundManager::IsSoundOff() { return !SwitchedOn(kSoundKey); }

void SoundManager::SetMusicOn(bool isOn) {
  bgmSource->mute = !isOn;
  Switch(kMusicKey, isOn, MusicStatusChanged);
}

void SoundManager::SetSoundOn(bool isOn) {
  sfxSource->mute = !isOn;
  if (specialSfxSource) specialSfxSource->mute = !isOn;
  Switch(kSoundKey, isOn, SoundStatusChanged);
}

void SoundManager::ToggleMusic() {
  const bool on = IsMusicOff();
  SetMusicOn(on);
  on ? ResumeMusic() : PauseMusic();
}

}  // namespace dawdle::tower_stacking
