/*
 * Runs the racking of the balls and then the break. While balls are loose, a held pointer carries
 * one over the table; after its release it falls, and on touching a free slot it locks itself
 * there and reports to the controller. The fifteenth report unfreezes the pack and starts a timed
 * sequence that brings in the white ball and lifts the triangle. A tap on the white then strikes
 * it once, and a second sequence ends in the fade "IN".
 */
#include "games/puzzle/snooker_rack/snooker_rack.h"

namespace dawdle::snooker_rack {

void SnookerBallController::OnUpdate() {
  if (InputBlocked() || _isBallPlayed) return;
  const Ray ray = _mainCamera->ScreenPointToRay(Input::PointerPosition());
  if (!_isAllBallPlaced && Input::PointerHeld()) {
    Drag(ray);
  } else if (ball) {
    // A ball that has locked into a slot is tagged "Finish" by now, so the tweens that settle it
    // there are left alone.
    if (ball->tag == "Ball") Tween::Kill(ball);  // A quick tap ends before the lift does.
    std::exchange(ball, {})->Get<RigidBody>()->useGravity = true;
  }
  if (_isAllBallPlaced && Input::PointerDown()) Strike(ray);
}

void SnookerBallController::Drag(const Ray& ray) {
  // One pass over the hits can both pick a ball up and move it. Once the ball in hand is locked
  // neither branch applies, so it stays in its slot and no other ball is taken until the pointer
  // is released.
  for (const RayHit& hit : Physics::RaycastAll(ray, {.maxDistance = 100})) {
    if (!ball && hit.object->tag == "Ball") {
      ball = hit.object;
      hit.body->useGravity = false;
      Tween::Y(ball, 0.2f, 0.3f).Ease(Ease::OutBack);
      if (SoundOn()) ball->Get<AudioSource>()->PlayOneShot(ball->Get<AudioSource>()->clip, 0.4f);
    } else if (ball && ball->tag == "Ball" && hit.object->tag == "Player") {
      ball->SetPosition(hit.point + ballOffset);
      ball->Get<RigidBody>()->Stop();
    }
  }
}

void SnookerBallController::Strike(const Ray& ray) {
  const auto hit = Physics::Raycast(ray);
  if (!hit || hit->object->tag != "WhiteBall" || !hit->body) return;
  handIndicator->SetActive(false);
  _isBallPlayed = true;
  hit->body->AddForce(kForward * whiteBallForce);
  ShowFadeObject();
}

void SnookerBallController::UpdateBallPlaced() {
  if (SoundOn()) Get<AudioSource>()->Play();
  if (++_ballPlaced < 15) return;
  Log::Debug("Done");
  _isAllBallPlaced = true;
  for (const Ref<RigidBody>& body : ballsRigidbody) {
    body->freeze = Freeze::None;
    body->useGravity = true;
  }
  GameCompleted();
}

Sequence SnookerBallController::GameCompleted() {
  co_await Seconds(2);
  particles->SetActive(true);
  co_await Seconds(1);
  whiteBall->SetActive(true);
  handIndicator->SetActive(true);
  triangleAnimator->SetEnabled(true);
}

Sequence SnookerBallController::ShowFadeObject() {
  // GameCompleted left the particles on; they must go off first for the later SetActive(true) to
  // show them afresh.
  particles->SetActive(false);
  co_await Seconds(2);
  particles->SetActive(true);
  co_await Seconds(1);
  Tween::Restart(fade, "IN");
}

void BallHandler::OnCollisionEnter(const Collision& collision) {
  if (_isDetected) return;
  VibrateMedium();
  const std::string& other = collision.object->tag;
  // A coloured ball sounds on whatever it touches, the white only on tags such as "PotRail". Speed
  // 1 plays at half volume, 2 and above at full.
  if (SoundOn() && (!isWhiteBall || other.find("Pot") != std::string::npos)) {
    Get<AudioSource>()->PlayOneShot(Get<AudioSource>()->clip, Clamp01(collision.speed() / 2));
  }
  // Two balls can reach one slot in the same step; the first has switched it off by then.
  if (!isWhiteBall && other == "Pot1" && collision.object->Get<Collider>()->enabled()) LockInto(collision.object);
}

void BallHandler::LockInto(Ref<Object> slot) {
  _isDetected = true;
  Get<RigidBody>()->useGravity = false;
  Get<RigidBody>()->freeze = Freeze::Position | Freeze::Rotation;
  slot->Get<Collider>()->SetEnabled(false);
  // With the slot as parent, the local moves in SetPositionAndRotation end at the slot itself.
  object()->SetParent(slot);
  object()->tag = "Finish";
  SnookerBallController::Instance->UpdateBallPlaced();
  After("SetPositionAndRotation", 0.2f, [this] { SetPositionAndRotation(); });
}

void BallHandler::SetPositionAndRotation() {
  Get<RigidBody>()->Stop();
  Tween::LocalMove(object(), Vec3(0, 0, 0.04f), 0.5f);
  Tween::LocalRotate(object(), {}, 0.5f);
}

}  // namespace dawdle::snooker_rack
