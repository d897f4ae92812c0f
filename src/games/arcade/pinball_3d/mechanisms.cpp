/*
 * Runs the moving and sensing parts of the 3D table, mostly from collisions and triggers. A ball
 * resting on the plunger closes the lane and disables the flippers until it leaves. Targets report
 * to the TargetSet above them, which raises them again together, while the drain, the flippers and
 * the bumpers turn to the shared GameManagerPinball. That instance must exist before any of them
 * needs it.
 */
#include "games/arcade/pinball_3d/mechanisms.h"

#include "kit/sound/varied_source.h"

namespace dawdle::pinball_3d {

void Flipper::OnStart() {
  _hinge = Get<HingeJoint>();
  _hinge->spring = {.stiffness = power, .damping = damper, .target = 0};
  _hinge->limits = {startPos, endPos * direction};
}

// A new press plays the sound and lifts the flipper even if another finger already holds it up. It
// drops only once _fingers is empty.
void Flipper::OnUpdate() {
  // Each thumb works the flipper on its own side: lifting one leaves the other flipper up.
  bool pressed = false;
  for (const Touch& touch : Input::Touches()) {
    // Releases are taken before the checks for blocked input and controls, so a finger lifted
    // there cannot leave the flipper stuck up.
    if (touch.ended()) {
      _fingers.erase(touch.fingerId);
    } else if (touch.began() && !InputBlocked() && !Ui::PointerOverControl(touch.fingerId)) {
      // The player looks toward the world's -z, so the left half of the screen has positive x. A
      // ray with x = 0 works neither flipper.
      const float x = Camera::Main()->ScreenPointToRay(touch.position).direction.x;
      if (side == Sides::LEFT ? x <= 0 : x >= 0) continue;
      Log::Debug("{}", x);
      _fingers.insert(touch.fingerId);
      pressed = true;
    }
  }
  if (pressed) {
    Get<AudioSource>()->Play(Random::Pick(GameManagerPinball::instance->flipperAudioClips));
    _hinge->spring.target = endPos * direction;
  } else if (_fingers.empty()) {
    _hinge->spring.target = startPos;
  }
  _hinge->spring.stiffness = power;
  _hinge->spring.damping = damper;
}

void Flipper::OnDisable() {
  _fingers.clear();                              // Their lifting goes unseen.
  // _hinge is unset until OnStart has run, and the flipper may be disabled before that.
  if (_hinge) _hinge->spring.target = startPos;  // It would miss the release.
}

// An empty reference means that the ball has left: the lane closes and the flippers work again.
// Disabling them also drops them, through Flipper::OnDisable.
void plunger::SetBall(Ref<RigidBody> ball) {
  ballRb = ball;
  ballReady = static_cast<bool>(ball);
  topBounds->SetActive(!ballReady);
  for (const Ref<Flipper>& flipper : {leftFlipper, rightFlipper}) flipper->SetEnabled(!ballReady);
}

void plunger::OnCollisionEnter(const Collision& collision) {
  power = 0;
  contact = collision.contacts.at(0);
  SetBall(collision.body);
}

void plunger::OnCollisionExit(const Collision& collision) { SetBall({}); }

void plunger::OnUpdate() {
  if (ballReady && !InputBlocked()) {
    if (Input::PointerHeld()) ChargeByHandle();
    if (Input::PointerUp()) Launch();
    if (Input::KeyHeld(Key::Down)) {
      Charge();
      Log::Debug("{}", power);
    }
  }
  // This stands outside the check for blocked input, so a plunger drawn with the key is let go
  // even then.
  if (Input::KeyUp(Key::Down)) Launch();
}

void plunger::Charge() {
  // Power is the time held, in seconds. The limit is tested before adding, so it can end slightly
  // above 1.5, as in 1.49 + 0.02 = 1.51.
  if (power <= 1.5f) power += Time::Delta();
  hand->SetActive(false);
  plugerAnim->SetFlag("activate", true);
}

void plunger::ChargeByHandle() {
  const auto hit = Physics::Pick(Input::PointerPosition(), {.maxDistance = 1000});
  if (!hit) return;
  Log::Debug("Ray cas hit {}", hit->object->tag);
  if (hit->object->tag != "Click") return;
  if (power <= 1.5f) hit->object->Get<AudioSource>()->PlayIfIdle();
  Tween::RestartAfresh(hit->object);
  Charge();
}

void plunger::Launch() {
  // The flag is cleared before the early return, so the plunger springs back even without a ball.
  plugerAnim->SetFlag("activate", false);
  if (!ballRb || power == 0) return;
  // Taking the power and zeroing it in one step keeps a second release from kicking the ball
  // again.
  ballRb->AddForce(-contact.normal * std::exchange(power, 0), ForceMode::Impulse);
  ballRb->Get<AudioSource>()->Play(hitSound);
}

void bumper::OnCollisionEnter(const Collision& collision) {
  if (InputBlocked()) return;
  collisionEvent();
  const Ref<AudioSource> source = Get<AudioSource>();
  // The impulse is given per contact, so a collision with two contacts kicks twice, though
  // collisionEvent fires once.
  for (const auto& contact : collision.contacts) {
    collision.body->AddForce(-contact.normal * power, ForceMode::Impulse);
    if (isPinBall) {
      source->clip = Random::Pick(GameManagerPinball::instance->pinAudioClips);
    } else if (const Ref<kit::Takes> takes = Get<kit::Takes>(); takes && !takes->clips.empty()) {
      source->clip = Random::Pick(takes->clips);
    }
    source->Play();
    VibrateMedium();
  }
  if (const auto animator = object()->GetInChildren<Animator>()) animator->SetTrigger("activate");
}

void Target::Activate(bool on) {
  const Ref<Animator> animator = Get<Animator>();
  if (!animator) return;
  isOut = on;
  Get<Collider>()->SetEnabled(on);
  animator->SetFlag("activate", on);
}

void Target::OnCollisionEnter(const Collision& collision) {
  // The target must be down before CheckForReset looks at the set.
  Activate(false);
  dropped();
  object()->GetInParent<TargetSet>()->CheckForReset();
}

bool TargetSet::CheckaAllTargets() const {
  return std::ranges::none_of(targets, [](Ref<Target> target) { return target->isOut; });
}

Sequence TargetSet::CheckForReset() {
  // Hits during the wait join the pending check. If the last two targets fall 0.1 seconds apart,
  // the first hit starts the wait and the check finds both down.
  if (std::exchange(resetCheck, true)) co_return;
  co_await Seconds(0.3f);
  if (CheckaAllTargets()) ResetAllTargets();
  resetCheck = false;
}

void TargetSet::ResetAllTargets() {
  for (const Ref<Target>& target : targets) target->Activate(true);
}

void LooseArea::OnTriggerEnter(Ref<Collider> other) {
  Destroy(other->object());
  drained();
  GameManagerPinball::instance->UpdateBallsOnPlayfield(-1);
  GameManagerPinball::instance->CreateNewBall();
}

void BallControllerPinBall::OnTriggerExit(Ref<Collider> other) {
  if (other->object()->tag == "Finish") Scenes::Reload();
}

void BallControllerPinBall::OnCollisionEnter(const Collision& collision) {
  constexpr float kLeastHeard = 2, kLoudest = 20;
  if (collision.speed() < kLeastHeard) return;
  // Volume grows with speed: 10 gives 0.5, and 20 or more gives 1.
  kit::PlaySound(kit::sound::Knock(0, 1.5f), {.volume = Clamp01(collision.speed() / kLoudest)});
}

void OneWayGate::OnStep() {
  // Looking up the balls at each step covers new ones without their having to register.
  for (const auto& ball : Scene::FindAll<BallControllerPinBall>()) {
    const bool through = object()->ToLocal(ball->object()->position()).z > clearance;
    ball->object()->layer = through ? blockedLayer : passingLayer;
  }
}

void MissionLamps::OnUpdate() {
  const Mission& mission = MissionManager::instance->Find(missionId);
  const bool blink = mission.active && mission.timeToComplete > 0 && Repeat(Time::SinceSceneLoad(), 0.5f) < 0.15f;
  for (int i = 0; i < object()->childCount(); ++i) {
    // With an amount of 2, lamps 0 and 1 stay lit and the later ones light for 0.15 of every 0.5
    // seconds.
    kit::MaterialOf(object()->child(i)) = i < mission.currentAmount || blink ? lit : unlit;
  }
}

}  // namespace dawdle::pinball_3d
