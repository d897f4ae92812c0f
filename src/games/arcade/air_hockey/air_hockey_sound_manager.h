#pragma once

#include "shell/shell.h"

namespace dawdle::air_hockey {

/// The match's sounds. Its object's own audio source is the music.
class AirHockeySoundManager : public Component {
 public:
  static inline Ref<AirHockeySoundManager> Instance;

  std::vector<AudioClip> player1HitDisk, player2HitDisk, wallHit;
  AudioClip goalClip, goalUIClip, winnerClip, loserClip;
  Template audioSource;  ///< Copied for each sound, which it cuts off after a second.

  void PlayPlayer1Hit() const { PlayAny(player1HitDisk); }
  void PlayPlayer2Hit() const { PlayAny(player2HitDisk); }
  void PlayWallHit() const { PlayAny(wallHit); }
  void PlayGoalHit() const { Play(goalClip); }
  void PlayGoalUIHit() const { Play(goalUIClip); }
  void PlayWinnerHit() const { Play(winnerClip); }
  void PlayLoseHit() const { Play(loserClip); }

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  void PlayAny(const std::vector<AudioClip>& clips) const;
  void Play(const AudioClip& clip) const;

  /// When the last hit started: a paddle pinned against a wall touches it many times a second, and hits that close
  /// together are heard as one, but their one-shots pile up into a roar.
  mutable double _lastHit = -1;
};

}  // namespace dawdle::air_hockey
