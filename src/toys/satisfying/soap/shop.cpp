/*
 * Runs the knife shop, where one index stands for a knife's button, sprite, turning model and
 * model in play. A purchase passes the checks in `UnlockKnife`, then a coroutine moves the
 * ownership from knife to knife through `PutOnShow` until `EndRoll` settles on the last one.
 * Ownership lives in the store, and `_onShow` says which entry is still provisional.
 */
#include "toys/satisfying/soap/shop.h"

namespace dawdle::soap {

void KnifeButton::SetGradient(Color top, Color bottom) {
  gradient->color = top;
  gradient->gradientTo = bottom;
}

void ShopManager::OnStart() {
  // The first knife is free, so there is one to carve with from the start.
  UnlockKnife(0);
  for (int i = 0; i < buttonsParent->childCount(); ++i) {
    const auto button = buttonsParent->child(i)->Get<KnifeButton>();
    knifeButtons.push_back(button);
    button->Configure(knifeSprites.at(i));
    button->Get<Button>()->onClick.Listen(this, [this, i] { SelectKnife(i); });
    ShowOwnership(i);
  }
  Switch(0);
  OpenShop();
}

void ShopManager::OnUpdate() {
  if (Input::KeyDown(dawdle::Key{'a'})) UnlockKnife();
}

void ShopManager::OnEnable() {
  // The shop was left during a roll.
  if (unlocking) EndRoll();
  OpenShop();
}

void ShopManager::OpenShop() {
  unlockRandomButton->interactable = GameControllerSoap::COINS >= kPrice;
  if (AllKnivesUnlocked()) unlockRandomButton->object()->SetActive(false);
}

std::vector<int> ShopManager::UnlockableKnives() const {
  std::vector<int> knives;
  for (int i = 0; i < buttonsParent->childCount(); ++i) {
    if (!IsKnifeUnlocked(i)) knives.push_back(i);
  }
  return knives;
}

void ShopManager::UnlockKnife() {
  if (unlocking || GameControllerSoap::COINS < kPrice || AllKnivesUnlocked()) return;
  unlocking = true;
  UnlockKnifeCoroutine();
  OpenShop();
}

Sequence ShopManager::UnlockKnifeCoroutine() {
  constexpr float kSuspense = 3;
  // Listed once, before the roll: the knife on show counts as owned and would drop out of a fresh
  // list.
  const std::vector<int> unlockableKnives = UnlockableKnives();
  PutOnShow(unlockableKnives.front());
  GameControllerSoap::COINS -= kPrice;
  gameController->UpdateCoins();

  // Each switch lengthens the wait by one frame. At a steady 60 frames a second the gaps are 2, 3,
  // 4 frames and so on, which gives about 18 switches in three seconds.
  float timeToSwitch = Time::Delta(), switchTimer = 0;
  for (float timer = 0; timer < kSuspense;) {
    switchTimer += Time::Delta();
    if (switchTimer >= timeToSwitch) {
      switchTimer = 0;
      timeToSwitch += Time::Delta();
      PutOnShow(Random::Pick(unlockableKnives));
      if (randomSound) randomSound->Play();
    }
    timer += Time::Delta();
    co_await NextFrame();
  }
  EndRoll();
  if (unlockedKnifeSound) unlockedKnifeSound->Play();
}

/// The knife on show is already owned in the store, so however the roll is cut short the coins have bought one.
void ShopManager::PutOnShow(int knifeIndex) {
  UnlockKnife(knifeIndex);
  // The pick can repeat the knife on show, and deleting its key then would erase what was just
  // written.
  if (_onShow >= 0 && _onShow != knifeIndex) Store::Delete(Key(_onShow));
  _onShow = knifeIndex;
  Switch(knifeIndex);
}

void ShopManager::EndRoll() {
  // Back to -1, or the next roll would delete the knife just won.
  const int won = std::exchange(_onShow, -1);
  unlocking = false;
  Switch(won);
  ShowOwnership(won);
  ShowKnife(won);
}

void ShopManager::ShowOwnership(int knifeIndex) {
  const auto button = knifeButtons.at(knifeIndex);
  if (IsKnifeUnlocked(knifeIndex)) {
    button->Unlock();
    button->SetGradient(unlockedKnifeTopColor, unlockedKnifeBottomColor);
  } else {
    button->Lock();
    button->SetGradient(lockedKnifeTopColor, lockedKnifeBotColor);
  }
}

void ShopManager::SelectKnife(int knifeIndex) {
  Log::Debug("{}", knifeIndex);
  Switch(knifeIndex);
  ShowKnife(knifeIndex);
}

void ShopManager::ShowKnife(int knifeIndex) {
  for (int i = 0; i < rotatingKnifeParent->childCount(); ++i) {
    rotatingKnifeParent->child(i)->SetActive(i == knifeIndex);
    // The knife in play changes along with the one turning in the shop.
    knifeParent->child(i)->SetActive(i == knifeIndex);
  }
  if (randomSound) randomSound->Play();
}

void ShopManager::Switch(int index) {
  for (int i = 0; i < std::ssize(knifeButtons); ++i) knifeButtons[i]->SetSelected(i == index);
}

}  // namespace dawdle::soap
