#pragma once

#include "shell/shell.h"

namespace dawdle::air_hockey {

/// Keeps the puck in play: slow enough to follow, inside the rails, and never at rest out of everyone's reach.
class AirCushion : public Component {
 public:
  float topSpeed = 20;
  float idleSpeed = 3.5f;  ///< Below this, a puck by the computer's rails drifts back toward the player.
  float drift = 4;         ///< Units a second, each second.

 private:
  void OnStep() override;
};

}  // namespace dawdle::air_hockey
