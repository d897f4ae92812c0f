/*
 * Turns presses into strokes that swell a balloon, then sends a copy of it flying and ties on the
 * next. A press starts the handle's push and PumpButton, which ignores presses while check is set.
 * OnUpdate raises the handle separately, once the push has run its time and the finger is off.
 */
#include "toys/fidget/mechanisms/hand_pump.h"

#include "kit/sound/varied_source.h"

namespace dawdle::mechanisms {

void HandPump::OnStart() { Baloon->Get<SpriteRenderer>()->sprite = baloons.at(num); }

void HandPump::OnUpdate() {
  _loweredFor += Time::Delta();
  if (!_lowered || _held || _loweredFor < kPushSeconds) return;
  _lowered = false;
  MoveHandle(kHandleUp, kRiseSeconds, Ease::OutBack);
}

void HandPump::OnPointerDown() {
  if (InputBlockedOrOverControl()) return;
  _held = true;
  if (!check) {
    _lowered = true;
    _loweredFor = 0;
    MoveHandle(kHandleDown, kPushSeconds, Ease::OutCubic);
  }
  PumpButton();
  VibrateMedium();
  handTutorialIcon->SetActive(false);
}

Sequence HandPump::PumpButton() {
  if (check) co_return;
  check = true;

  // Presses at counts 0, 1 and 2 scale the balloon to 0.15, 0.3 and 0.5; the next finds count 3
  // and releases it, so kSizes is not read past its end.
  if (count < 3) {
    if (count == 0) Baloon->SetActive(true);
    kit::PlayTake(sound);
    Tween::Scale(Baloon, kSizes.at(count), 0.1f);
    co_await Seconds(0.25f);
    ++count;
    check = false;
    co_return;
  }

  count = 0;
  sound1->Get<AudioSource>()->Play();
  VibrateMedium();
  // Comes before num moves on, because the flyer copies the sprite now shown.
  LetGo();
  num = num == 5 ? 0 : num + 1;
  Baloon->Get<SpriteRenderer>()->sprite = baloons.at(num);
  co_await Seconds(1);
  Baloon->SetActive(true);
  Baloon->SetLocalScale(kEmpty);
  check = false;
}

void HandPump::MoveHandle(Vec3 to, float seconds, Ease ease) {
  // Ends the last move first, so a push and a rise never pull the handle at once.
  _handle.Kill();
  _handle = Tween::LocalMove(pump, to, seconds).Ease(ease);
}

// The full balloon is hidden, and a copy of it floats up and away.
void HandPump::LetGo() {
  Baloon->SetActive(false);
  const auto source = Baloon->Get<SpriteRenderer>();
  const Ref<Object> flyer =
      kit::Cutout(Scene::Active(), "Flying balloon", source->sprite, Baloon->position(), source->sortingOrder);
  flyer->SetRotation(Baloon->rotation());
  flyer->SetLocalScale(Baloon->localScale());
  Tween::Scale(flyer, 0.5f, 0.1f);
  const Vec3 from = flyer->position();
  Tween::Move(flyer, {static_cast<float>(Random::Int(-3, 3)), kFlightHeight, from.z}, kFlightSeconds);
  Destroy(flyer, kFlightSeconds);
}

}  // namespace dawdle::mechanisms
