// The panel from which weapons, clothes and rooms are bought and chosen.
#pragma once

#include "games/arcade/buddy_smash/buddy.h"

namespace dawdle::buddy_smash {

/// An item's name is also the store key that says it was bought, and the name of its button.
struct Weapon {
  std::string name;
  Template build;
};
struct Look {
  std::string name;
  Sprite sprite;
};
bool IsUnlocked(const std::string& item);

class SelectionManager : public Component {
 public:
  using Objects = std::vector<Ref<Object>>;
  static constexpr const char* Selection = "openSelection";
  static constexpr const char* CloseSelection = "closeSelection";

  static inline Ref<SelectionManager> Instance;
  Ref<Object> selectionPanel;
  std::vector<Sprite> iconBarDarkButtonsImage, iconBarGreenButtonsImage;
  Objects iconBarButtons, lowerPanels, weaponPanels, buddyPanels, allLowerPanels, allUpperPanels;
  std::vector<Weapon> guns, explosives, throwAbles, coldWeapons;
  Objects controller;  ///< The guns' first, then the explosives'.
  std::vector<Look> buddyDresses, buddyCaps, bgImages;
  Ref<Image> bgImagePanel;
  Ref<Object> weaponContainer;
  Objects weaponbtns, dressbtns, stagebtns, capbtns;
  int wearCapIndex = -1, wearDressIndex = -1;
  Ref<Object> notEnoughCoinDialogue, notEnoughCoinDialogueFrame;
  Template noVideoText;
  Ref<Object> canvas;
  Ref<Text> coinsText;

  void OpenSelection();
  void closeSelection();
  void iconBarBtnHandler(int index);
  void CloseAllLowerPanels() { Hide(allLowerPanels); }
  void CloseAllUpperPanels() { Hide(allUpperPanels); }
  void WeaponBackButton() { Hide(weaponPanels); }
  void BuddyBackButton() { Hide(buddyPanels); }

  // A locked weapon is not chosen, but those in the room are cleared away all the same.
  void gunSelections(int index);
  void explosivesSelection(int index);
  void ThrowableSelection(int index);
  void coldWeaponSelection(int index);
  void controllerActivator(int index);
  void emptyWeaponContainer();

  void dressChanger(int index) { Wear(buddyDresses, index, PlayerData::Instance->dress, wearDressIndex); }
  void capChanger(int index) { Wear(buddyCaps, index, PlayerData::Instance->cap, wearCapIndex); }
  void ResetDresses() { TakeOff(dressbtns, PlayerData::Instance->dress, wearDressIndex); }
  void ResetCap() { TakeOff(capbtns, PlayerData::Instance->cap, wearCapIndex); }
  void BGChanger(int index);

  void weaponBtnsHighlighter(int index) { selectionHighlighterHandler(weaponbtns, index); }
  void StageBtnsHighlighter(int index) { selectionHighlighterHandler(stagebtns, index); }
  void DressBtnsHighlighter(int index) { selectionHighlighterHandler(dressbtns, index); }
  void CapBtnsHighlighter(int index) { selectionHighlighterHandler(capbtns, index); }
  static void selectionHighlighterHandler(const Objects& buttons, int index);
  /// Whether or not that item is unlocked.
  static void Highlight(const Objects& buttons, int index);
  static void buttonAnimation(Ref<Object> button);

  void ShowReward();
  void OnAdReceivedRewardEvent(const std::string& status);

 private:
  void OnWake() override { Instance = this; }
  void SlidePanel(bool open);
  static void Hide(const Objects& panels) { DamageReactionController::GameobjectActivator(panels, false); }
  static void Wear(const std::vector<Look>& looks, int index, Ref<SpriteRenderer> place, int& worn);
  static void TakeOff(const Objects& buttons, Ref<SpriteRenderer> place, int& worn);
};

/// On an item's button, whose first child is the lock.
class UnlockItem : public Component {
 public:
  int itemPrice = 0;
  std::string ItemID;

  void UNLOCKITEM();

 private:
  void OnStart() override;
};

}  // namespace dawdle::buddy_smash
