#pragma once

#include "shell/shell.h"

namespace dawdle::octopus {

/// Turns the octopus to its other mood when it is tapped. The sound is its own object's audio source.
class octupuscontroller : public Component {
 public:
  Ref<Object> octupus;           ///< Has a box collider, and an animator with the states "happy" and "sad".
  bool happy = true;             ///< The next tap shows the happy side.
  Ref<Object> happyimg, sadimg;  ///< Shown with each side.

 private:
  void OnUpdate() override;
  Sequence IgnoreTapsWhileTurning();
};

}  // namespace dawdle::octopus
