#pragma once

#include "shell/shell.h"

namespace dawdle::tap_toys {

/// A receiver that lifts while it is held, with the dial tone in it, and drops back onto its cradle when let go.
class OnClickShake : public Component {
 public:
  Ref<Animator> receiverAnimator;  ///< With the triggers "UP" and "DOWN".
  Ref<AudioSource> receiverSound;  ///< Plays the two clips below as one-shots.
  Ref<AudioSource> toneSound;      ///< The dial tone.
  AudioClip receiverUpClip, receiverDownClip;
  /// Other takes of the two clips, taken in turn at random. Optional.
  std::vector<AudioClip> upVariants, downVariants;

  static inline const std::string Down = "DOWN", Up = "UP";

 private:
  void OnPointerDown() override;
  void OnPointerUp() override;
};

}  // namespace dawdle::tap_toys
