#pragma once

#include "toys/satisfying/soap/game_controller.h"

namespace dawdle::soap {

class KnifeButton : public Component {
 public:
  Ref<Image> knifeImage;
  Ref<Image> contour;  ///< The frame of the selection.
  Ref<Image> gradient;

  void Lock() { Get<Button>()->interactable = false; }
  void Unlock() { Get<Button>()->interactable = true; }
  void Configure(Sprite sprite) { knifeImage->sprite = std::move(sprite); }
  void SetSelected(bool selected) { contour->color = kWhite.WithAlpha(selected ? 1 : 0.15f); }
  void SetGradient(Color top, Color bottom);
};

/// Sells a random knife, chosen by a roll that slows down.
class ShopManager : public Component {
 public:
  static constexpr int kPrice = 500;

  Ref<GameControllerSoap> gameController;
  // These three have one child for each knife.
  Ref<Object> knifeParent, buttonsParent, rotatingKnifeParent;
  std::vector<Sprite> knifeSprites;
  Ref<Button> unlockRandomButton;
  bool unlocking = false;
  Color lockedKnifeTopColor, lockedKnifeBotColor, unlockedKnifeTopColor, unlockedKnifeBottomColor;
  Ref<AudioSource> randomSound, unlockedKnifeSound;  ///< Optional.

  void OpenShop();
  /// Starts a roll, if it can be paid for and there is a knife to win.
  void UnlockKnife();
  void UnlockKnife(int knifeIndex) { Store::SetInt(Key(knifeIndex), 1); }
  void SelectKnife(int knifeIndex);
  void ShowKnife(int knifeIndex);
  /// Frames that knife's button.
  void Switch(int index);
  bool IsKnifeUnlocked(int knifeIndex) const { return Store::GetInt(Key(knifeIndex)) == 1; }
  bool AllKnivesUnlocked() const { return UnlockableKnives().empty(); }
  void BackToShop() { gameController->SetMenu(); }

 private:
  static std::string Key(int knifeIndex) { return fmt::format("KNIFEUNLOCKED{}", knifeIndex); }

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  std::vector<int> UnlockableKnives() const;
  Sequence UnlockKnifeCoroutine();
  void PutOnShow(int knifeIndex);
  void EndRoll();
  void ShowOwnership(int knifeIndex);

  std::vector<Ref<KnifeButton>> knifeButtons;
  int _onShow = -1;  ///< During a roll.
};

}  // namespace dawdle::soap
