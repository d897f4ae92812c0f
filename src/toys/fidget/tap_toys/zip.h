#pragma once

#include "shell/shell.h"

namespace dawdle::tap_toys {

/// Opens the zip as far as its slider says, 0 closed to 1 open, with a zipping sound while it moves.
class Zip1Manager : public Component {
 public:
  Ref<Animator> anim;  ///< With the state "zip_anim", posed by its normalised time.
  AudioClip ClipSmall;
  Ref<AudioSource> AClip;  ///< Its own object's, taken on the first frame.

  /// Bound to the zip slider's value changes.
  void UpdateAnimZip(float value);

 private:
  void OnStart() override;
};

}  // namespace dawdle::tap_toys
