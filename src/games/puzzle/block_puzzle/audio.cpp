/*
 * Keeps the sound and music switches, saves them and announces each change. Buttons call a toggle
 * on `AudioManager`, whose event then updates both the music and the button's own look.
 */
#include "games/puzzle/block_puzzle/audio.h"

#include "games/puzzle/block_puzzle/window_stack.h"

namespace dawdle::block_puzzle {
namespace {

// In spite of the names, 1 is off.
constexpr const char* kSoundKey = "isSoundEnabled";
constexpr const char* kMusicKey = "isMusicEnabled";

void Flip(bool& on, const char* key, const Event<bool>& changed) {
  // The flag changes before the event, so a listener that reads it sees the new value.
  on = !on;
  Store::SetInt(key, on ? 0 : 1);
  changed(on);
}

}  // namespace

void AudioManager::initAudioStatus() {
  isSoundEnabled = Store::GetInt(kSoundKey, 0, 0, 1) == 0;
  isMusicEnabled = Store::GetInt(kMusicKey, 0, 0, 1) == 0;
  // Both flags start as true, so only an off switch needs announcing.
  if (!isSoundEnabled) OnSoundStatusChangedEvent(false);
  if (!isMusicEnabled) OnMusicStatusChangedEvent(false);
}

void AudioManager::ToggleSoundStatus() { Flip(isSoundEnabled, kSoundKey, OnSoundStatusChangedEvent); }
void AudioManager::ToggleMusicStatus() { Flip(isMusicEnabled, kMusicKey, OnMusicStatusChangedEvent); }

void AudioManager::PlaySound(const AudioClip& clip) {
  if (isSoundEnabled && audioSource) audioSource->PlayOneShot(clip);
}

bool AcceptPress() {
  if (!InputManager::Instance()->canInput()) return false;
  AudioManager::Instance()->PlayButtonClickSound();
  return true;
}

void BackgroundMusic::OnEnable() {
  AudioManager::OnMusicStatusChangedEvent.Listen(this, [this](bool on) { on ? ResumeBGMusic() : PauseBGMusic(); });
}

void BackgroundMusic::OnStart() {
  After("StartBGMusic", 1, [this] { StartBGMusic(); });
}

void BackgroundMusic::StartBGMusic() {
  // The music may have been switched off, or already resumed, during the second's delay.
  if (!AudioManager::Instance()->isMusicEnabled || CurrentAudioSource->isPlaying()) return;
  CurrentAudioSource->loop = true;
  CurrentAudioSource->Play(BGMusicMain);
}

void BackgroundMusic::PauseBGMusic() {
  if (CurrentAudioSource->isPlaying()) CurrentAudioSource->Pause();
}

void AudioButton::OnEnable() {
  _changed.Listen(this, &AudioButton::Show);
  // Catches up with changes made while the button was disabled. The unary `*` binds before `.*`,
  // so this reads the member of the instance.
  Show(*AudioManager::Instance().*_isOn);
}

void AudioButton::OnStart() {
  button()->onClick.Listen(this, [this] {
    if (AcceptPress()) (*AudioManager::Instance().*_toggle)();
  });
}

}  // namespace dawdle::block_puzzle
