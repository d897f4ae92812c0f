// The game's own switches for sound and music, beneath the app's.
#pragma once

#include "games/puzzle/block_puzzle/singleton.h"

namespace dawdle::block_puzzle {

class AudioManager : public Singleton<AudioManager> {
 public:
  /// With true for on.
  static inline Event<bool> OnSoundStatusChangedEvent, OnMusicStatusChangedEvent;
  bool isSoundEnabled = true, isMusicEnabled = true;
  Ref<AudioSource> audioSource;
  AudioClip clickSound, gameOverSound;

  void initAudioStatus();
  void ToggleSoundStatus();
  void ToggleMusicStatus();
  void PlaySound(const AudioClip& clip);
  void PlayButtonClickSound() { PlaySound(clickSound); }
  void PlayGameOverSound() { PlaySound(gameOverSound); }

 private:
  void OnEnable() override { initAudioStatus(); }
};

/// How every button begins: false while the input gate is shut, and otherwise a click.
bool AcceptPress();

/// Needs an audio source on its object.
class BackgroundMusic : public Singleton<BackgroundMusic> {
 public:
  AudioClip BGMusicMain;
  Ref<AudioSource> CurrentAudioSource;

  void StartBGMusic();
  void PauseBGMusic();
  void ResumeBGMusic() { CurrentAudioSource->PlayIfIdle(); }

 private:
  void OnChosen() override { CurrentAudioSource = Get<AudioSource>(); }
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { AudioManager::OnMusicStatusChangedEvent.Remove(this); }
};

/// A button that flips one of the two switches and shows how it stands.
class AudioButton : public Component {
 public:
  /// Of its image, so that an off switch looks off at a glance and not only by its symbol.
  Color onColor = kit::kAccent, offColor = kit::kMutedInk.Lighter(0.2f);

 protected:
  AudioButton(Event<bool>& changed, bool AudioManager::*isOn, void (AudioManager::*toggle)())
      : _changed(changed), _isOn(isOn), _toggle(toggle) {}

 private:
  virtual Ref<Button> button() const = 0;
  virtual void Show(bool on) = 0;

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { _changed.Remove(this); }

  Event<bool>& _changed;
  bool AudioManager::*_isOn;
  void (AudioManager::*_toggle)();
};

class SoundButton : public AudioButton {
 public:
  Ref<Button> btnSound;
  Ref<Image> btnSoundImage;
  Sprite soundOnSprite, soundOffSprite;

  SoundButton()
      : AudioButton(AudioManager::OnSoundStatusChangedEvent, &AudioManager::isSoundEnabled,
                    &AudioManager::ToggleSoundStatus) {}

 private:
  Ref<Button> button() const override { return btnSound; }
  void Show(bool on) override {
    btnSoundImage->sprite = on ? soundOnSprite : soundOffSprite;
    btnSoundImage->color = on ? onColor : offColor;
  }
};

class MusicButton : public AudioButton {
 public:
  Ref<Button> btnMusic;
  Ref<Image> btnMusicImage;
  Sprite musicOnSprite, musicOffSprite;

  MusicButton()
      : AudioButton(AudioManager::OnMusicStatusChangedEvent, &AudioManager::isMusicEnabled,
                    &AudioManager::ToggleMusicStatus) {}

 private:
  Ref<Button> button() const override { return btnMusic; }
  void Show(bool on) override {
    btnMusicImage->sprite = on ? musicOnSprite : musicOffSprite;
    btnMusicImage->color = on ? onColor : offColor;
  }
};

}  // namespace dawdle::block_puzzle
