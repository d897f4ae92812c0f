/*
 * Keeps the list of skins and runs the carousel that shows, sells and selects them. OnStart spawns
 * a display copy of each skin with the stored choice in the middle; a swipe then moves the line or
 * the circle, and on release a snap coroutine centres the nearest copy and sets it spinning. The
 * offer, the purchase and the selection all act on currentCharacter. Ownership and the chosen
 * index live in the Store, and CharacterManager must hold at least one skin before the carousel
 * starts.
 */
#include "games/arcade/tower_stacking/skins.h"

#include "games/arcade/tower_stacking/cube_controller.h"
#include "games/arcade/tower_stacking/player_controller.h"
#include "games/arcade/tower_stacking/sound_manager.h"

namespace dawdle::tower_stacking {

void CharacterManager::OnWake() {
  if (Instance) return DestroyNow(object());
  Instance = this;
  object()->KeepAcrossScenes();
}

int CharacterManager::CurrentCharacterIndex() const { return StoredCharacterIndex(std::ssize(characters)); }

int CharacterManager::StoredCharacterIndex(int count) {
  // With six skins a stored 9 gives 5 and a stored -1 gives 0. The count must be at least 1, since
  // std::clamp needs a lower bound that does not exceed the upper one.
  return std::clamp(Store::GetInt(CURRENT_CHARACTER_KEY, 0), 0, count - 1);
}

void Character::OnWake() {
  // The cast is needed because std::toupper is undefined for negative char values.
  for (char& letter : characterName) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  if (!blockDecorations.empty()) Spawn(Random::Pick(blockDecorations), decorationHolder);
}

bool Character::Unlock() {
  // Owned and free skins leave here, so a repeated call charges nothing.
  if (IsUnlocked()) return true;
  if (CoinManager::Instance->Coins() < price) return false;
  Store::SetInt(characterName, 1);
  CoinManager::Instance->RemoveCoins(price);
  return true;
}

void CharacterScroller::OnWake() {
  if (Instance) Destroy(Instance->object());
  Instance = this;
}

void CharacterScroller::OnEnable() {
  // currentCharacter is empty until OnStart has run, so an earlier enabling starts no spin.
  if (currentCharacter) StartRotateCurrentCharacter();
}

void CharacterScroller::OnStart() {
  const int chosen = CharacterManager::Instance->CurrentCharacterIndex();
  const int count = static_cast<int>(CharacterManager::Instance->characters.size());
  characterScrollerCamera->Get<Camera>()->orthographic = !circle();
  characterAngleSpace = kTau / count;
  // Both angles must be set before the loop, which places the circle's copies by them.
  currentAngle = characterAngleSpace * chosen;
  for (int i = 0; i < count; ++i) {
    const Ref<Object> copy = listCharacter.emplace_back(MakeDisplayCopy(i));
    // Offsets count from the chosen skin: with a spacing of 3 and skin 2 chosen, skin 0 starts at
    // -6 and skin 3 at 3.
    circle() ? MoveAndScaleCircleVer(copy, i) : MoveAndScale(copy, kRight * (characterSpace * (i - chosen)));
  }
  currentCharacter = listCharacter.at(chosen);
  StartRotateCurrentCharacter();
}

Ref<Object> CharacterScroller::MakeDisplayCopy(int index) {
  const Ref<Object> copy = Spawn(CharacterManager::Instance->characters.at(index), object()->ToWorld(centerPoint),
                                 Euler(originalRotation), object());
  // SelectCharacter stores this number, so it must match the skin's place in `characters`.
  copy->Get<Character>()->characterSequenceNumber = index;
  DestroyNow(copy->Get<CubeController>());
  DestroyNow(copy->Get<RigidBody>());
  copy->Visit([](Object& part) { part.layer = kCharacterSelectionUILayer; });
  return copy;
}

void CharacterScroller::OnUpdate() {
  if (Input::PointerDown()) {
    startPos = Input::PointerPosition();
    startTime = Time::Now();
    hasMoved = false;
  } else if (Input::PointerHeld()) {
    FollowSwipe();
  } else if (Input::PointerUp() && std::exchange(hasMoved, false)) {
    // SpinAfterSnap compares the two, so the old one is saved before it is replaced.
    lastCurrentCharacter = currentCharacter;
    currentCharacter = circle() ? FindCharacterNearestToCenterCircleVer() : FindCharacterNearestToCenter();
    _snap = circle() ? SnapAndRotateCircleVer() : SnapAndRotate(centerPoint.x - currentCharacter->localPosition().x);
  }
  ShowOffer();
}

void CharacterScroller::FollowSwipe() {
  const Vec2 endPos = Input::PointerPosition();
  const float travel = endPos.x - startPos.x, seconds = Time::Now() - startTime;
  // A short travel keeps the old start, so a slow drag adds up over frames until it passes the
  // threshold. The time test prevents a division by zero.
  if (std::abs(travel) < swipeThresholdX || seconds <= 0) return;
  hasMoved = true;
  _snap.Stop();  // Two snaps at once would leave the row off centre.
  if (rotateCoroutine.running()) StopRotateCurrentCharacter(true);
  // The swipe's speed drives the row: a travel of 50 in 0.1 s at a factor of 0.25 gives 12.5 units
  // a second.
  const float move = travel / seconds / 10 * scrollSpeedFactor * Time::Delta();
  if (circle()) {
    // Negative because a growing currentAngle carries the front copies towards negative x.
    TurnCircle(move * characterAngleSpace / -5);
  } else {
    for (const Ref<Object>& copy : listCharacter) MoveAndScale(copy, kRight * move);
  }
  startPos = endPos;
  startTime = Time::Now();
}

void CharacterScroller::ShowOffer() {
  const Character& skin = *currentCharacter->Get<Character>();
  const int coins = CoinManager::Instance->Coins();
  totalCoins->Show(coins);
  priceText->Show(skin.price);
  priceText->object()->SetActive(!skin.isFree);
  priceImg->object()->SetActive(!skin.isFree);
  const bool owned = skin.IsUnlocked();
  // Exactly one of the three buttons shows, and a price equal to the balance counts as affordable.
  selectButon->object()->SetActive(owned);
  unlockButton->object()->SetActive(!owned && skin.price <= coins);
  lockButton->object()->SetActive(!owned && skin.price > coins);
}

void CharacterScroller::ScaleByNearness(Ref<Object> tf, float nearness) const {
  tf->SetLocalScale(originalScale * Lerp(minScale, maxScale, nearness));
}

void CharacterScroller::MoveAndScale(Ref<Object> tf, Vec3 moveVector) const {
  const Vec3 at = tf->localPosition() + moveVector;
  // Falls from 1 at the centre to 0 at half the spacing: with the default values, a copy 0.75 off
  // centre gets 0.5, so a scale factor of 1.25 and a forward shift of 1.
  const float nearness = Clamp01(1 - std::abs(at.x - centerPoint.x) / (characterSpace / 2));
  tf->SetLocalPosition({at.x, at.y, centerPoint.z + nearness * moveForwardAmount});
  ScaleByNearness(tf, nearness);
}

void CharacterScroller::MoveAndScaleCircleVer(Ref<Object> tf, int index) const {
  const float angle = characterAngleSpace * index - currentAngle;
  const Vec3 outward(std::sin(angle), 0, -std::cos(angle));
  tf->SetLocalPosition(centerPoint + outward * characterScrollerRadius);
  ScaleByNearness(tf, 1 - Radians(Angle(kBack, outward)) / (characterAngleSpace / 2));
}

void CharacterScroller::TurnCircle(float radians) {
  currentAngle = Repeat(currentAngle + radians, kTau);
  for (int i = 0; i < std::ssize(listCharacter); ++i) MoveAndScaleCircleVer(listCharacter.at(i), i);
}

Ref<Object> CharacterScroller::FindCharacterNearestToCenter() const {
  // The distance includes the forward shift, so moveForwardAmount must stay below characterSpace:
  // at 2 and 3, a centred copy measures 2 and its neighbour 3.
  return std::ranges::min(listCharacter, {},
                          [this](Ref<Object> copy) { return Distance(copy->localPosition(), centerPoint); });
}

Ref<Object> CharacterScroller::FindCharacterNearestToCenterCircleVer() const {
  // The remainder wraps the last half step back to the first skin: with six skins, 350 degrees
  // rounds to 6 and gives 0.
  return listCharacter.at(std::lrint(currentAngle / characterAngleSpace) % listCharacter.size());
}

Sequence CharacterScroller::SnapAndRotate(float snapDistance) {
  Play(&SoundManager::tick);
  for (float left = snapDistance; left != 0;) {
    // The speed is set so that any distance takes snapTime. MoveTowards does not overshoot, so
    // `left` ends at exactly 0 and the loop stops.
    const float step = MoveTowards(0.f, left, std::abs(snapDistance) / snapTime * Time::Delta());
    for (const Ref<Object>& copy : listCharacter) MoveAndScale(copy, kRight * step);
    left -= step;
    co_await NextFrame();
  }
  SpinAfterSnap();
}

Sequence CharacterScroller::SnapAndRotateCircleVer() {
  float left = characterAngleSpace * std::rint(currentAngle / characterAngleSpace) - currentAngle;
  Play(&SoundManager::tick);
  while (std::abs(left) > 0.01f) {
    // Each frame covers a share of what is left, so the turn eases out and needs the 0.01 radian
    // cutoff to end. The cap of 1 keeps a long frame from overshooting.
    const float step = left * std::min(Time::Delta() / snapTime * 10 * characterAngleSpace, 1.f);
    TurnCircle(step);
    left -= step;
    co_await NextFrame();
  }
  SpinAfterSnap();
}

void CharacterScroller::SpinAfterSnap() {
  if (currentCharacter != lastCurrentCharacter || !rotateCoroutine.running()) StartRotateCurrentCharacter();
}

void CharacterScroller::StartRotateCurrentCharacter() {
  StopRotateCurrentCharacter(false);
  rotateCoroutine = CRRotateCharacter(currentCharacter);
}

void CharacterScroller::StopRotateCurrentCharacter(bool resetRotation) {
  rotateCoroutine.Stop();
  if (resetRotation) CRResetCharacterRotation(currentCharacter);
}

Sequence CharacterScroller::CRRotateCharacter(Ref<Object> charTf) {
  while (true) {
    charTf->RotateLocal(kUp * (rotateSpeed * Time::Delta()));
    co_await NextFrame();
  }
}

Sequence CharacterScroller::CRResetCharacterRotation(Ref<Object> charTf) {
  const Vec3 from = charTf->euler();
  // A gap of 90 degrees at 180 a second takes half a second; with no gap the loop is skipped, and
  // so is its division by zero.
  const float seconds = std::abs(originalRotation.y - from.y) / resetRotateSpeed;
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += Time::Delta();
    charTf->SetEuler(Lerp(from, originalRotation, elapsed / seconds));
    co_await NextFrame();
  }
}

void CharacterScroller::UnlockCharacter() {
  if (!currentCharacter->Get<Character>()->Unlock()) return;
  ShowOffer();
  Play(&SoundManager::unlock);
}

void CharacterScroller::SelectCharacter() {
  CharacterManager::Instance->SetCurrentCharacterIndex(currentCharacter->Get<Character>()->characterSequenceNumber);
  PlayerController::Height = WorldHeight(currentCharacter);
}

}  // namespace dawdle::tower_stacking
