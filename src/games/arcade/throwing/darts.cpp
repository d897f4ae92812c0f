/*
 * Runs a round of darts from the swipe to the win. The spawner hands each new dart to DartThrow,
 * which turns it the way a swipe went, while the dart's own Swipe_DartThrow launches it when the
 * finger lifts and asks for the next one. In flight the dart either pops a "bloon" or sticks in
 * something "inside", and both halt it. The spawner counts the pops, celebrates the twelfth and
 * reloads the scene.
 */
#include "games/arcade/throwing/darts.h"

#include "kit/sound/varied_source.h"

namespace dawdle::throwing {
namespace {

constexpr int kPopsToWin = 12;
constexpr int kFramesInASwipe = 5;

}  // namespace

void DartThrow::OnUpdate() {
  if (InputBlocked() || Input::TouchCount() == 0) return;
  const Touch& touch = Input::GetTouch(0);
  if (touch.began()) _fingerDownPosition = _fingerUpPosition = touch.position;
  if (!touch.ended()) return;
  _fingerUpPosition = touch.position;
  CheckSwipe();
}

void DartThrow::CheckSwipe() {
  const Vec2 swipe = _fingerUpPosition - _fingerDownPosition, direction = Normalized(swipe);
  Log::Debug("{}", Length(swipe));
  if (Length(swipe) <= 10 || !dart) return;
  // Only the sideways part of the swipe counts: (30, 40) has direction.x = 0.6 and turns the dart
  // by 27 degrees, and a straight upward swipe by 0.
  dart->SetLocalEuler({kPitch, direction.x * 45, 0});
  Log::Debug("({:.2f}, {:.2f})", direction.x, direction.y);
}

void SpawnBall_DartThrow::OnStart() {
  ShowHintOnce(*GameManager::Indicator1);
  Hold(dawdle::Spawn(ball, object()->position()));
}

void SpawnBall_DartThrow::OnUpdate() {
  if (!InputBlockedOrOverControl()) DismissHintOnPress();
}

void SpawnBall_DartThrow::Hold(Ref<Object> dart) {
  local_Ball = dart;
  // The part that flies is the root's first child, so that is what gets turned.
  Get<DartThrow>()->dart = dart->child(0);
}

Sequence SpawnBall_DartThrow::LoadScene() {
  finalParticles->SetActive(true);
  winSound->Play();
  co_await Seconds(3);
  Scenes::Reload();
}

void Swipe_DartThrow::OnUpdate() {
  const std::optional<Touch> touch = FollowFinger();
  if (!touch) return;
  if (touch->moved()) {
    Log::Debug("Move");
    // A touch must be seen moving in five frames before its release can throw, so a plain tap does
    // nothing.
    if (++fingerMovedCounter >= kFramesInASwipe) isFingerMoved = true;
  }
  if (!touch->ended() || !isFingerMoved) return;
  isFingerMoved = false;
  fingerMovedCounter = 0;
  Throw(touch->position);
}

void Swipe_DartThrow::Throw(Vec2 end) {
  if (!Launch(end)) return;
  trailParticle->Play();
  Log::Debug("Direction.y:{0} : Direction.x:{1} : Direction : ({1:.2f}, {0:.2f})", direction.y, direction.x);
  Log::Debug("Distance : {0}", Length(direction));
  // The sideways spin reaches its limit of 2 at direction.x = 90.
  Get<RigidBody>()->AddRelativeTorque({object()->position().y + 5, Clamp(direction.x / 45, -2, 2), 0});
  kit::PlayTake(SpawnBall_DartThrow::Instance->soundAudioSource3->object());
  SpawnBall_DartThrow::Instance->SpawnSoon();
  // Removes the root with whatever is still under it after two seconds; a dart that has stuck by
  // then has left the root and stays.
  Destroy(object()->parent(), 2);
}

void Swipe_DartThrow::Halt() {
  // Without its body the dart stops where it is, and with the collider off it can't hit anything
  // more.
  DestroyNow(Get<RigidBody>());
  Get<MeshCollider>()->SetEnabled(false);
  trailParticle->Stop();
  VibrateMedium();
}

void Swipe_DartThrow::OnTriggerEnter(Ref<Collider> other) {
  const Ref<Object> balloon = other->object();
  if (balloon->tag != "bloon") return;
  const auto game = SpawnBall_DartThrow::Instance;
  kit::PlayTake(game->soundAudioSource2->object());
  const Ref<Object> scraps = Spawn(bloomParticle, balloon->position());
  // Takes the balloon's color, so this must come before the balloon is destroyed.
  scraps->Get<ParticleSystem>()->settings.colors = {kit::MaterialOf(balloon).color};
  Destroy(scraps, 1);
  DestroyNow(balloon);
  Halt();
  // Equality starts the ending once, even if another balloon pops during the three seconds before
  // the reload.
  if (++game->j == kPopsToWin) game->LoadScene();
}

void Swipe_DartThrow::OnCollisionEnter(const Collision& collision) {
  if (collision.object->tag != "inside") return;
  Halt();
  // Moves the dart out of its root, which Throw has set to be destroyed.
  object()->SetParent(collision.object->parent());
  kit::PlayTake(SpawnBall_DartThrow::Instance->soundAudioSource1->object());
}

void DartRack::OnLateUpdate() {
  const auto darts = object()->GetAllInChildren<Swipe_DartThrow>();
  // Removes at most one dart a frame, the first in child order: with 15 on the board, 14 remain.
  if (darts.size() > kMostDarts) Destroy(darts.front()->object());
}

}  // namespace dawdle::throwing
