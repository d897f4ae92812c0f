/*
 * Lifts the paddles by touch and turns the ball's contacts into points, pins and sounds. The
 * manager places the first pin when it starts. When the ball enters a "Finish" trigger,
 * BallController asks the manager, through Instance, for the next pin and a point with its effect,
 * then destroys the old pin.
 */
#include "games/arcade/pinball_2d/pinball.h"

namespace dawdle::pinball_2d {

void PinballManager::OnStart() {
  Instance = this;
  SpawnPin();
}

void PinballManager::OnUpdate() {
  if (InputBlockedOrPanelOpen()) return;
  for (const Touch& touch : Input::Touches()) {
    if (touch.began()) {
      // Entry 0 is the right paddle, so the list needs two entries in that order.
      const HingeJointPaddle& paddle = hingeJointPaddles.at(touch.position.x > Screen::kWidth / 2 ? 0 : 1);
      paddle.hingeJoint2D->motor.speed = paddle.motorSpeed.x;
      if (SoundOn()) kit::PlaySound(Random::Pick(paddleSounds), {.volume = 0.6f});
    } else if (touch.ended()) {
      for (const HingeJointPaddle& paddle : hingeJointPaddles) paddle.hingeJoint2D->motor.speed = paddle.motorSpeed.y;
    }
  }
}

void PinballManager::SpawnParticle(Ref<Object> particleTransform) {
  score->Show("{0}", ++_scoreAmount);
  Spawn(particle, particleTransform->position());
}

void BallController::Play(const AudioClip& clip) {
  if (SoundOn()) audioSource->PlayOneShot(clip);
}

void BallController::OnTriggerEnter2D(Ref<Collider2D> other) {
  const Ref<Object> thing = other->object();
  if (thing->tag == "Finish") {
    PinballManager::Instance->SpawnPin();
    PinballManager::Instance->SpawnParticle(thing);
    Play(bonusSound);
    Destroy(thing);
  } else if (thing->tag == "box") {
    // Speed is cleared along with the move, or the ball would leave the origin still falling;
    // clearing the trail avoids a streak across the table.
    Get<RigidBody2D>()->Stop();
    object()->SetPosition({});
    Get<TrailRenderer>()->Clear();
    Play(outSound);
  }
}

void BallController::OnCollisionEnter2D(const Collision2D& collision) {
  if (collision.object->tag == "Pop") Play(Random::Pick(hitClip));
}

void PinballHurdle::OnCollisionEnter2D(const Collision2D& collision) {
  if (collision.object->tag == "Player") Tween::RestartAfresh(object());
}

}  // namespace dawdle::pinball_2d
