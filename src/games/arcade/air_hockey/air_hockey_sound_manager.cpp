/*
 * Plays clips on short-lived copies of `audioSource`; hits of different kinds share `_lastHit`, so
 * one can silence another within 0.06 seconds.
 */
#include "games/arcade/air_hockey/air_hockey_sound_manager.h"

namespace dawdle::air_hockey {

void AirHockeySoundManager::OnStart() {
  if (SoundOn()) Get<AudioSource>()->Play();
}

void AirHockeySoundManager::PlayAny(const std::vector<AudioClip>& clips) const {
  constexpr double kHitGap = 0.06;
  // A negative `_lastHit` means no hit yet, so the first is heard even at time zero.
  if (clips.empty() || (_lastHit >= 0 && Time::Now() - _lastHit < kHitGap)) return;
  _lastHit = Time::Now();
  Play(Random::Pick(clips));
}

void AirHockeySoundManager::Play(const AudioClip& clip) const {
  if (!SoundOn()) return;
  const Ref<Object> voice = Spawn(audioSource);
  voice->Get<AudioSource>()->PlayOneShot(clip);
  Destroy(voice, 1);
}

}  // namespace dawdle::air_hockey
