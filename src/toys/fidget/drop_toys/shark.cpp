/*
 * Turns a released finger into at most one tooth press and counts the presses; the one drawn at
 * start snaps the jaw, then reloads the scene for a new draw.
 */
#include "toys/fidget/drop_toys/shark.h"

namespace dawdle::drop_toys {

void SharkController::OnStart() { trigger = Random::Int(1, toothNumbers); }

void SharkController::OnUpdate() {
  if (!Input::PointerUp() || InputBlockedOrOverControl()) return;
  const auto hit = Physics::Pick(Input::PointerPosition(), {.maxDistance = 100});
  if (!hit || hit->object->tag != kToothTag || InputBlockedOrOverControl()) return;
  Press(hit->object);
}

void SharkController::Press(Ref<Object> tooth) {
  VibrateMedium();
  kit::PlayTake(bigButton->object());
  Tween::LocalY(tooth, kToothTravel, 0.2f).Relative();
  // Without its collider the tooth can't be picked again, so it counts once.
  tooth->Get<BoxCollider>()->SetEnabled(false);
  Spawn(particles, tooth);

  // Equality lets the jaw close only once: teeth pressed before the reload push the count past the
  // trigger.
  if (++count != trigger) return;
  head->Get<Animator>()->SetTrigger(Fell);
  closeMouth->Play();
  VibrateMedium();
  After("SoundPlay", 0.2f, [this] { SoundPlay(); });
  ReloadSoon();
}

void SharkController::SoundPlay() { audioSource->Play(); }

Sequence SharkController::ReloadSoon() {
  co_await Seconds(2);
  Scenes::Load(Scene::Active().index());
}

}  // namespace dawdle::drop_toys
