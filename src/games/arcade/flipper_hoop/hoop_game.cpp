/*
 * Runs the round: the held pointer drives the flipper's motor, and the ball's triggers lead to a
 * score or a reset. A score starts generateNewPota through gameManager::Instance, and three delays
 * of one second then run together: the old hoop goes, the next one is hung and the ball returns to
 * its start.
 */
#include "games/arcade/flipper_hoop/hoop_game.h"

#include "kit/sound/varied_source.h"

namespace dawdle::flipper_hoop {

void gameManager::OnStart() {
  points->Show("Points : {}", point);
  HangHoop();
}

Sequence gameManager::generateNewPota() {
  co_await Seconds(1);
  // Read after the wait. At 99 points a hoop is still hung and the count reaches 100; the next
  // score brings the trophy instead.
  if (point >= 100) {
    if (trophy && !trophy->active()) {
      trophy->SetActive(true);
      Tween::Scale(trophy, 1, 0.6f).From(Vec3(0.2f)).Ease(Ease::OutBack);
      kit::effects::ScreenConfetti();
    }
    co_return;
  }
  HangHoop();
  pointAdd();
}

void ball::OnTriggerEnter2D(Ref<Collider2D> other) {
  const std::string& tag = other->object()->tag;
  if (tag == "end") {
    VibrateHeavy();
    ResetSoon();
  } else if (tag == "Target" && Get<RigidBody2D>()->velocity.y < -0.1f) {
    // The scored hoop stays for another second, so its trigger is switched off first to keep it
    // from counting twice.
    other->SetEnabled(false);
    object()->child(0)->Get<ParticleSystem>()->Play();
    gameManager::Instance->generateNewPota();
    VibrateMedium();
    if (SoundOn()) gameManager::Instance->Get<AudioSource>()->Play();
    Destroy(other->object(), 1);
    ResetSoon();
  }
}

void ball::OnCollisionEnter2D(const Collision2D& collision) {
  if (collision.object->tag == "Player" || !SoundOn()) return;
  Get<AudioSource>()->volume = Clamp(collision.speed() / 6, 0.1f, 1);
  kit::PlayTake(object());
}

void ball::ResetSoon() {
  Get<TrailRenderer>()->SetEnabled(false);
  // A ball that scores goes on to reach the bottom; a second reset would snatch it from the next throw.
  if (!HasCall("resetBallPosition")) After("resetBallPosition", 1, [this] { resetBallPosition(); });
}

void ball::resetBallPosition() {
  object()->SetPosition(startPos);
  Get<RigidBody2D>()->Stop();
  Get<TrailRenderer>()->SetEnabled(true);
}

void playerController::OnUpdate() {
  if (InputBlocked()) return;
  if (Input::PointerDown() && SoundOn()) {
    // A new take cuts the last, as the flipper's own click would.
    if (const Ref<kit::Takes> takes = Get<kit::Takes>()) Get<AudioSource>()->clip = Random::Pick(takes->clips);
    Get<AudioSource>()->Play();
  }
  // Past this tilt neither branch runs while the pointer is held, so the motor keeps pushing
  // upwards and only the vibration stops.
  if (Input::PointerHeld() && object()->rotation().z > -0.5f) {
    motor = {-motorSpeed, torque};
    VibrateMedium();
  } else if (Input::PointerUp()) {
    motor = {motorSpeed, torque};
  }
  Get<HingeJoint2D>()->motor = motor;
}

void FlipperSnap::OnStep() {
  const float speed = Get<HingeJoint2D>()->motor.speed;
  if (speed >= 0 || Get<HingeJoint2D>()->angle() < -1) return;
  const Vec2 arm = object()->DirectionToWorld({Get<Collider2D>()->offset, 0});
  Get<RigidBody2D>()->angularVelocity = speed;
  // The centre must move with the spin about the pivot: at rest, -260 degrees a second gives about
  // 4.3 units a second upwards.
  Get<RigidBody2D>()->velocity = Vec2(-arm.y, arm.x) * Radians(speed);
}

void MainMenuManager::OnStart() {
  level = std::max(Store::GetInt("lastLevel"), 1);
  levelTxt->Show("LVL {}", level);
}

}  // namespace dawdle::flipper_hoop
