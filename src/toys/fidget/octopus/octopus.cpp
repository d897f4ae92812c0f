/*
 * Each tap on the octopus plays the turn to the waiting side, swaps the two pictures to match, and
 * makes the toy ignore taps for a second.
 */
#include "toys/fidget/octopus/octopus.h"

namespace dawdle::octopus {

void octupuscontroller::OnUpdate() {
  if (!Input::PointerDown() || InputBlockedOrOverControl()) return;
  const auto hit = Physics::Pick(Input::PointerPosition(), {.maxDistance = 100});
  if (!hit || hit->object->tag != "octupus") return;

  octupus->Get<Animator>()->Play(happy ? "happy" : "sad");
  happyimg->SetActive(happy);
  sadimg->SetActive(!happy);
  happy = !happy;
  IgnoreTapsWhileTurning();
  Get<AudioSource>()->Play();
  VibrateMedium();
}

// One second is the full length of a turn, so a tap cannot restart it halfway.
Sequence octupuscontroller::IgnoreTapsWhileTurning() {
  octupus->Get<BoxCollider>()->SetEnabled(false);
  co_await RealSeconds(1);
  octupus->Get<BoxCollider>()->SetEnabled(true);
}

}  // namespace dawdle::octopus
