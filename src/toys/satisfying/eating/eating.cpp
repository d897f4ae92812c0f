/*
 * Runs two eating toys. In the first, EatingPickup lets a finger drag a food, FoodTrigger swallows
 * it, signals control off and shows a timeline, and the callback at the timeline's end brings the
 * character back. EatingManager::CheckStatus must then run once per food, since it signals control
 * on again and brings new foods after two. In the second, presses leave cut-outs on a picture of a
 * snack, and a switch clears them before it changes the picture; _readyToSwitch keeps the two from
 * overlapping.
 */
#include "toys/satisfying/eating/eating.h"

namespace dawdle::eating {

// The feeding cycle.

void EatingManager::SpawnFoods() {
  pizza = Spawn(pizzaPrefab, pizzaPos);
  legPiece = Spawn(legPiecePrefab, legPiecePos);
  for (const Ref<Object>& food : {pizza, legPiece}) {
    food->SetLocalPosition({});
    food->SetLocalRotation(Quat());
  }
}

void EatingManager::OnUpdate() {
  if (audioSource) audioSource->SetActive(SoundOn());
}

void EatingManager::CheckStatus() {
  try {
    ++counter;
    FoodTrigger::enableControl(true);
    if (counter >= 2) {
      Tween::PlayBackwards(pizzaPos);
      Tween::PlayBackwards(legPiecePos);
      counter = 0;
      Refill();
    }
  } catch (const std::exception& failure) {
    Log::Warning("Exception : {}", failure.what());
  }
}

Sequence EatingManager::Refill() {
  co_await Seconds(kRefillDelay);
  // The foods hang under the two positions, so they must exist before the tweens bring those in.
  SpawnFoods();
  Tween::Restart(pizzaPos);
  Tween::Restart(legPiecePos);
}

// Dragging a food.

Vec3 EatingPickup::FromCentre(Vec2 pointer) {
  // Whole pixels, as a screen's centre is.
  return {pointer.x - std::floor(Screen::kWidth / 2.f), pointer.y - std::floor(Screen::kHeight / 2.f), 0};
}

void EatingPickup::OnEnable() {
  FoodTrigger::enableControl.Listen(Ref<EatingPickup>(this), &EatingPickup::ControlStatus);
}

// enableControl is shared by all foods and outlives them, so a food that goes must take its
// listener with it.
void EatingPickup::OnDisable() { FoodTrigger::enableControl.Remove(Ref<EatingPickup>(this)); }

void EatingPickup::OnStart() {
  if (!target) target = object();
  ySpeed = moveSpeedCoefY;
  xSpeed = moveSpeedCoefX;
}

void EatingPickup::OnMouseDownManually() {
  startDraging = true;
  // The drag is measured from where it starts, so the food never leaps on the first touch.
  slidePressedPos = FromCentre(Input::PointerPosition());
}

void EatingPickup::OnUpdate() {
  if (Input::PointerHeld()) {
    if (!startDraging || !pickable) return;
    slideReleasedPos = FromCentre(Input::PointerPosition());
    // Both axes divide by the width, so equal coefficients give equal speed: a drag over a tenth
    // of the screen's width moves the food by a tenth of the coefficient.
    moveMagY = (slideReleasedPos.y - slidePressedPos.y) * ySpeed / Screen::kWidth;
    moveMagX = (slideReleasedPos.x - slidePressedPos.x) * xSpeed / Screen::kWidth;
    const Vec3 at = target->position();
    targetPosX = std::clamp(at.x + moveMagX, minX, maxX);
    targetPosY = std::clamp(at.y + moveMagY, minY, maxY);
    target->SetPosition({targetPosX, targetPosY, at.z});
    // Each frame measures from the last one; from a fixed start the same distance would be added
    // again and again.
    slidePressedPos = slideReleasedPos;
    // A release leaves both speeds at zero, so the first frame of the next drag moves nothing and
    // they are restored here.
    ySpeed = moveSpeedCoefY;
    xSpeed = moveSpeedCoefX;
  } else if (Input::PointerUp()) {
    // Only the food that was held answers its release: a tap elsewhere buzzes nothing, and never once per food.
    if (startDraging && VibrationOn()) VibrateMedium();
    startDraging = false;
    slidePressedPos = FromCentre(Input::PointerPosition());
    moveMagX = moveMagY = xSpeed = ySpeed = 0;
  }
}

// The mouth.

void FoodTrigger::OnTriggerEnter(Ref<Collider> other) {
  const Ref<Object> food = other->object();
  if (food->tag == kPizzaTag) {
    mainCharacter->SetActive(false);
    pizzaTimeline->SetActive(true);
  } else if (food->tag == kLegPieceTag) {
    legPieceTimeline->SetActive(true);
    mainCharacter->SetActive(false);
  }
  // Off until CheckStatus turns it on, so the other food cannot be dragged in during the timeline.
  enableControl(false);
  Destroy(food);
}

// The end of a timeline.

void PlayableDirectorCallback::OnEnable() {
  director->stopped.Listen(Ref<PlayableDirectorCallback>(this), &PlayableDirectorCallback::Stopped);
}

void PlayableDirectorCallback::OnDisable() { director->stopped.Remove(Ref<PlayableDirectorCallback>(this)); }

void PlayableDirectorCallback::Stopped() {
  try {
    director->Stop();
    onAction();
    mainBoy->SetActive(true);
    object()->SetActive(false);
  } catch (const std::exception& failure) {
    Log::Warning("Exception: {}", failure.what());
  }
}

}  // namespace dawdle::eating

namespace dawdle::eating {

// Biting a snack.

void Eating::OnStart() {
  _mainCamera = Camera::Main();
  _currentSelectedEatingObjectData = 0;
  if (!eatingObjectData.empty()) eatingObjectRenderer->sprite = eatingObjectData.front().eatingObject;
}

void Eating::OnPointerDown() {
  if (Loading::IsLoadingOn || !_readyToSwitch) return;
  Vec3 point = _mainCamera->ScreenToWorld(Input::PointerPosition(), -1);
  point.z = -1;
  const Ref<Object> bite = Spawn(eatSpriteCutOut, point, Quat(), cutOutParent);
  _eatingSprites.push_back(bite);
  VibrateMedium();
  // A snack without sounds is bitten silently, as there is nothing to pick from.
  const auto& sounds = eatingObjectData.at(_currentSelectedEatingObjectData).eatingObjectSound;
  if (!sounds.empty()) audioSource->PlayOneShot(Random::Pick(sounds));
}

void Eating::SetCurrentEatItem(int index) {
  // A bad index would leave the plate away and every tap ignored for good.
  if (!_readyToSwitch || index < 0 || index >= static_cast<int>(eatingObjectData.size())) return;
  Switch(index);
}

Sequence Eating::Switch(int index) {
  // Set before the first wait, so a second choice or a press is refused for both pauses.
  _readyToSwitch = false;
  Tween::Restart(platTweenAnimation, "Out");
  co_await Seconds(kSwitchPause);
  // Bites and picture change between the two pauses, once Out has had the first of them to run.
  for (const Ref<Object>& bite : _eatingSprites) {
    if (bite) Destroy(bite);
  }
  _eatingSprites.clear();
  _currentSelectedEatingObjectData = index;
  eatingObjectRenderer->sprite = eatingObjectData.at(index).eatingObject;
  co_await Seconds(kSwitchPause);
  _readyToSwitch = true;
}

void Eating::MovePlateInScene() {
  platTweenAnimation->SetPosition(kPlateEntry);
  Tween::Restart(platTweenAnimation, "In");
}

}  // namespace dawdle::eating
