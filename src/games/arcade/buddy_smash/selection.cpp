/*
 * Runs the shop panel: its tabs, the choice of weapons, clothes and backgrounds, and the coins
 * spent and earned. An item is owned when the store holds 1 under its name; UnlockItem writes that
 * when the price is paid, and the choosing methods read it through IsUnlocked. A chosen weapon's
 * template is handed to the singleton that uses its kind, and whatever hangs in `weaponContainer`
 * is destroyed. UnlockItem sits on the buttons and reaches the dialogue and the coin counter
 * through SelectionManager::Instance.
 */
#include "games/arcade/buddy_smash/selection.h"

#include "games/arcade/buddy_smash/controllers.h"
#include "services/ads_manager.h"

namespace dawdle::buddy_smash {

bool IsUnlocked(const std::string& item) { return Store::GetInt(item) == 1; }

void SelectionManager::SlidePanel(bool open) {
  const auto animator = selectionPanel->Get<Animator>();
  animator->SetFlag(Selection, open);
  animator->SetFlag(CloseSelection, !open);
}

void SelectionManager::OpenSelection() {
  // From 0 the count goes 1, 2, and at 3 returns to 0, so the branch is entered on each third
  // opening.
  int& openings = GameManagerBuddy::Instance->adCounter;
  if (++openings > 2) {
    openings = 0;
    Log::Debug("ad call");
  }
  SlidePanel(true);
}

void SelectionManager::closeSelection() {
  SlidePanel(false);
  Speak(DamageReactionController::Instance->buddyWeaponSelectionSounds);
}

void SelectionManager::iconBarBtnHandler(int index) {
  // Closing comes first, as it could hide the very panel that the loop is about to show.
  CloseAllLowerPanels();
  CloseAllUpperPanels();
  for (int tab = 0; tab < std::ssize(iconBarButtons); ++tab) {
    // The buttons, both picture lists and `lowerPanels` run in parallel; `at` throws if one is
    // shorter than the buttons.
    iconBarButtons.at(tab)->Get<Image>()->sprite =
        (tab == index ? iconBarGreenButtonsImage : iconBarDarkButtonsImage).at(tab);
    lowerPanels.at(tab)->SetActive(tab == index);
  }
}

void SelectionManager::gunSelections(int index) {
  if (const Weapon& gun = guns.at(index); IsUnlocked(gun.name)) {
    controllerActivator(0);
    GunsController::Instance->activeGun = gun.build;
  }
  emptyWeaponContainer();
}

void SelectionManager::explosivesSelection(int index) {
  if (const Weapon& explosive = explosives.at(index); IsUnlocked(explosive.name)) {
    controllerActivator(1);
    InitBombs::Instance->explosivesPrefab = explosive.build;
  }
  emptyWeaponContainer();
}

void SelectionManager::ThrowableSelection(int index) {
  const Weapon& throwable = throwAbles.at(index);
  if (IsUnlocked(throwable.name)) ProjectileObjects::Instance->throwablePrefab = throwable.build;
  emptyWeaponContainer();
}

void SelectionManager::coldWeaponSelection(int index) {
  const Weapon& melee = coldWeapons.at(index);
  if (IsUnlocked(melee.name)) ColdWeaponsController::Instance->coldWeapon = melee.build;
  emptyWeaponContainer();
}

void SelectionManager::controllerActivator(int index) {
  for (int i = 0; i < std::ssize(controller); ++i) controller.at(i)->SetActive(i == index);
}

void SelectionManager::emptyWeaponContainer() {
  for (const Ref<Object>& weapon : weaponContainer->children()) Destroy(weapon);
}

// `worn` is the caller's index for the cap or the dress. It changes together with the picture, so
// a locked item leaves both alone.
void SelectionManager::Wear(const std::vector<Look>& looks, int index, Ref<SpriteRenderer> place, int& worn) {
  if (!IsUnlocked(looks.at(index).name)) return;
  place->sprite = looks.at(index).sprite;
  worn = index;
}

void SelectionManager::TakeOff(const Objects& buttons, Ref<SpriteRenderer> place, int& worn) {
  place->sprite = {};
  Highlight(buttons, 0);
  worn = -1;
}

void SelectionManager::BGChanger(int index) {
  if (IsUnlocked(bgImages.at(index).name)) bgImagePanel->sprite = bgImages.at(index).sprite;
}

void SelectionManager::selectionHighlighterHandler(const Objects& buttons, int index) {
  if (IsUnlocked(buttons.at(index)->name)) Highlight(buttons, index);
}

void SelectionManager::Highlight(const Objects& buttons, int index) {
  for (const Ref<Object>& button : buttons) button->Get<Image>()->color = {0.5f, 0.5f, 0.5f, 1};
  buttons.at(index)->Get<Image>()->color = kWhite;
}

void SelectionManager::buttonAnimation(Ref<Object> button) {
  Tween::Scale(button, 0.9f, 0.05f).Ease(Ease::Linear);
  // Waits out the first tween: 0.05 s down to 0.9, then 0.05 s back to full size.
  Tween::Scale(button, 1.f, 0.05f).Ease(Ease::Linear).Delay(0.05f);
}

void SelectionManager::ShowReward() {
  if (!AdsManager::Instance->CheckRewardIsAvailable()) return Destroy(Spawn(noVideoText, canvas), 1);
  // The ad can outlast this panel, so the callback tests a Ref instead of relying on `this`.
  AdsManager::Instance->ShowRewardAd([self = Ref(this)](const std::string& status) {
    if (self) self->OnAdReceivedRewardEvent(status);
  });
}

void SelectionManager::OnAdReceivedRewardEvent(const std::string&) {
  notEnoughCoinDialogue->SetActive(false);
  AddCoins(100);
  coinsText->Show(Coins());
}

void UnlockItem::OnStart() {
  if (IsUnlocked(ItemID)) Destroy(object()->child(0));
}

void UnlockItem::UNLOCKITEM() {
  // A second tap would otherwise charge again and destroy whichever child is first once the lock
  // is gone.
  if (IsUnlocked(ItemID)) return;
  const auto shop = SelectionManager::Instance;
  // Exactly the price is enough: 100 coins buy an item at 100 and leave 0.
  if (Coins() < itemPrice) {
    shop->notEnoughCoinDialogue->SetActive(true);
    Tween::Restart(shop->notEnoughCoinDialogueFrame);
    return;
  }
  Store::SetInt(ItemID, 1);
  AddCoins(-itemPrice);
  shop->coinsText->Show(Coins());
  Destroy(object()->child(0));
}

}  // namespace dawdle::buddy_smash
