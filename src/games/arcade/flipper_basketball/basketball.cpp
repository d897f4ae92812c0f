/*
 * Runs the play: the pedal follows the pointer, a raised pedal kicks the ball, and the ball then
 * follows a computed arc instead of free physics. Triggers tagged "Basket" and "Finish" score the
 * ball or replace it. A score switches off the current basket and asks the manager for another,
 * and HoopStand watches that switch to bring its hoop in or out.
 */
#include "games/arcade/flipper_basketball/basketball.h"

namespace dawdle::flipper_basketball {
namespace {

bool IsKick(const Collision& collision) {
  return collision.object->tag == "Pedal" && FlipperBasketBall::instance->pedalup;
}

}  // namespace

void BasketBallManager::OnStart() {
  Scores->Show(scoreCount);
  basketballspawner();
  BasketSpawner();
}

Sequence BasketBallManager::BasketSpawner() {
  co_await RealSeconds(1);
  // The same basket may be picked again, so the old one has to be hidden before this point; a
  // score does so.
  CurrentBasket = Random::Pick(Baskets);
  CurrentBasket->SetActive(true);
}

void FlipperBasketBall::OnWake() {
  instance = this;
  audioSource = Get<AudioSource>();
}

void FlipperBasketBall::OnUpdate() {
  if (Input::PointerDown() && !InputBlockedOrOverControl()) Swing(true);
  // A release counts only after an accepted press, so one that began on a control moves nothing.
  if (Input::PointerUp() && pedalup) Swing(false);
}

void FlipperBasketBall::Swing(bool up) {
  pedalup = up;
  Tween::Kill(object());
  Tween::LocalRotate(object(), {up ? -70 : kRestAngle, 0, 0}, 0.1f).Ease(Ease::Linear);
  const std::vector<AudioClip>& takes = up ? pedalUpTakes : pedalDownTakes;
  // A quick tap rings the spring and the knock of the return together, so each is a little under the other effects.
  constexpr float kPedalVolume = 0.75f;
  audioSource->PlayOneShot(!takes.empty() ? Random::Pick(takes) : up ? pedalUpSound : pedalDownSound, kPedalVolume);
}

void CollisionController::OnCollisionEnter(const Collision& collision) {
  if (IsKick(collision)) Kick();
}

void CollisionController::OnCollisionStay(const Collision& collision) {
  if (!IsKick(collision)) return;
  if (!_flight.running()) Kick();  // A ball at rest on the pedal makes no new contact.
  Get<RigidBody>()->AddForce({0, 2, 0}, ForceMode::Impulse);
}

void CollisionController::Kick() {
  // Two flights running at once would both set the ball's position.
  _flight.Stop();
  _flight = Coroutine_Movement(Initialvelocity, angle);
  VibrateMedium();
}

Sequence CollisionController::Coroutine_Movement(float speed, float radians) {
  for (float t = 0; t < 100; t += Time::Delta()) {
    // Height is v·t·sin + g·t²/2, from the parent's origin. The ball therefore starts at that
    // point, wherever it lay when it was kicked.
    const float drop = 0.5f * Physics::gravity().y * t * t;
    object()->SetLocalPosition({t * speed * std::cos(radians), t * speed * std::sin(radians) + drop, 0});
    Get<RigidBody>()->velocity = {};                // Or each step would carry it further off the arc.
    Get<RigidBody>()->angularVelocity = kLeft * 6;  // Backspin.
    co_await NextFrame();
  }
}

void CollisionController::OnTriggerEnter(Ref<Collider> other) {
  const std::string& tag = other->object()->tag;
  if (tag == "Basket") {
    OnCharacterColliderHit(other);
  } else if (tag == "Finish") {
    // The old ball goes first, because the spawner overwrites `CurrentBall`.
    Destroy(BasketBallManager::instance->CurrentBall);
    BasketBallManager::instance->basketballspawner();
    kit::PlaySound(kit::sound::Bounce(), {.volume = 0.6f});
  }
}

hitY CollisionController::GetHitY(Ref<Collider> col) const {
  const Bounds ball = Get<SphereCollider>()->bounds(), basket = col->bounds();
  // Takes the middle of the overlap as a share of the ball's height. For a ball from 5 to 5.9 and
  // a basket that begins at 5.5 and ends above, the middle is 5.7 and the ratio 0.78, hence
  // `down`. A basket that ends at 5.4 and begins below gives 0.22, hence `up`.
  const float middle = (std::max(basket.min.y, ball.min.y) + std::min(basket.max.y, ball.max.y)) / 2;
  const float ratio = (middle - ball.min.y) / ball.size().y;
  Log::Debug("from y hit{}", ratio);
  return ratio < 0.3f ? hitY::up : ratio < 0.5f ? hitY::mid : hitY::down;
}

void CollisionController::OnCharacterColliderHit(Ref<Collider> hit) {
  hity = GetHitY(hit);
  if (hity != hitY::down) return;
  BasketBallManager& manager = *BasketBallManager::instance;
  kit::PlaySound(winner, {.volume = 0.5f});  // It outlasts the ball.
  VibrateHeavy();
  manager.scoreupdater();
  hit->object()->parent()->Get<MeshRenderer>()->SetBlendWeight(0, 100);
  // Also keeps this basket from scoring the same ball twice, and tells HoopStand to put the hoop
  // away.
  manager.CurrentBasket->SetActive(false);
  manager.BasketSpawner();
}

void HoopStand::OnUpdate() {
  if (basket->active() == _out) return;
  _out = !_out;
  if (_out) {
    // The same hoop can be picked again about 1 s after a score, just after its 0.9 s exit; a
    // leftover tween could still shrink or hide it.
    Tween::Kill(hoop);
    hoop->SetActive(true);
    Tween::Scale(hoop, 1, 0.3f).From(Vec3(0.1f)).Ease(Ease::OutBack);
  } else {
    kit::effects::Burst(net->object()->position(), kit::effects::Stars({.scale = 2.2f}));
    // Over at 0.65 s, before the hoop starts to shrink at 0.7 s.
    Tween::BlendWeight(net->object(), 0, 0, 0.5f).Delay(0.15f).Ease(Ease::OutElastic);
    Tween::Scale(hoop, 0.1f, 0.2f).Delay(0.7f).Ease(Ease::InQuad).ThenHide();
  }
}

}  // namespace dawdle::flipper_basketball
