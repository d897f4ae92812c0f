#pragma once

#include "games/arcade/air_hockey/disk_controller.h"
#include "games/arcade/air_hockey/rink.h"

namespace dawdle::air_hockey {

/// The sound and feel of the player's paddle. A drag gesture moves it.
class PlayerControllerAirHockey : public Component {
 public:
  Ref<DiskController> diskController;
  Boundaries boundaries;

 private:
  void OnCollisionEnter(const Collision& collision) override;
};

/// The computer's paddle: it chases the puck in its own half, and otherwise guards its goal a little off the mark.
class AIController : public Component {
 public:
  Ref<Object> disk;
  AIBoundarie boundarie;
  bool opponentSide = true;  ///< The puck was last seen in the computer's half.
  float diskOffset = 0;      ///< How far off it guards, drawn anew each time the puck leaves.
  Vec3 targetPos;

 private:
  void OnLateUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

  /// Sets `targetPos`, and returns the speed at which to go there.
  float Aim();
};

}  // namespace dawdle::air_hockey
