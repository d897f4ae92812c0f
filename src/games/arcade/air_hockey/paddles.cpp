/*
 * Answers the paddles' collisions and steers the computer's. In each late update outside goal
 * breaks and matches won on goals, `Aim` sets a target and a speed, and the body moves one step
 * that way.
 */
#include "games/arcade/air_hockey/paddles.h"

#include "games/arcade/air_hockey/air_hockey_sound_manager.h"

namespace dawdle::air_hockey {

void PlayerControllerAirHockey::OnCollisionEnter(const Collision& collision) {
  if (collision.object->tag == "Disk") return AirHockeySoundManager::Instance->PlayPlayer1Hit();
  VibrateHeavy();
  diskController->StrikeWall(collision);
}

void AIController::OnCollisionEnter(const Collision& collision) {
  if (collision.object->tag == "Disk") return AirHockeySoundManager::Instance->PlayPlayer2Hit();
  disk->Get<DiskController>()->StrikeWall(collision);
}

void AIController::OnLateUpdate() {
  const auto match = disk->Get<DiskController>();
  if (match->isGoal || match->gameOver) return;
  const float speed = Aim();
  // Starts from the clamped position, so a paddle knocked out of its area comes back in.
  Vec3 start = boundarie.Clamp(object()->position());
  start.y = kComputerHome.y;
  Get<RigidBody>()->MovePosition(MoveTowards(start, targetPos, speed * Time::kStep));
}

float AIController::Aim() {
  const Vec3 puck = disk->position();
  if (puck.z >= 0) {
    opponentSide = true;
    targetPos = boundarie.Clamp({puck.x, 0, puck.z});
    return Random::Float(4, 10);
  }
  // True just once after the puck leaves, so the offset holds until the next visit instead of
  // jittering.
  if (std::exchange(opponentSide, false)) diskOffset = Random::Float(-1, 1);
  targetPos = {Clamp(puck.x + diskOffset, boundarie.xMin, boundarie.xMax), 0, kComputerHome.z};
  return Random::Float(1, 3);
}

}  // namespace dawdle::air_hockey
