// Menus and popups of the picker and the drawing.
#pragma once

#include "drawing/sand/sand_state.h"

namespace dawdle::sand {

/// A panel that fills its parent and whose animator has the flag "IsOpen".
class MenuSand : public Component {
 public:
  bool IsOpen() const { return _animtor->flag("IsOpen"); }
  void SetIsOpen(bool open) { _animtor->SetFlag("IsOpen", open); }

  void ResetObject() { object()->SetActive(false); }
  void DisableObject(std::string_view name);
  /// Turns drawing back on after the message that a picture was not saved.
  void EnableDrawingFromMessage();
  void EnableDrawingFromAnim();

 private:
  void OnWake() override;

  Ref<Animator> _animtor;
};

/// On the object "Canvas". Owns the back key.
class MenuManager : public Component {
 public:
  static inline PerRun<bool> IsUiPanelOpen;  ///< Stickers ignore touches meanwhile.

  Ref<MenuSand> currentMenu, currentPopUpMenu;
  /// Hidden at the start. While one is shown, closing a popup leaves drawing off.
  std::vector<Ref<Object>> disabledObjects;
  Ref<Slider> slider;
  Ref<Object> sandSelectMenu, itemSelectMenu, popups, ratePopUp;
  Ref<Object> paintEngine, paintArea, stickerNav, sandBGs;
  Template stickerPrefab;
  std::vector<Ref<Object>> stickerGroups;

  void ShowMenu(Ref<Object> menu);
  void CloseMenu(Ref<Object> menu);
  Sequence ShowSandMenu();
  void StartLoading();

  void ShowPopUpMenu(Ref<Object> menu);
  void ClosePopUpMenu(Ref<Object> menu);
  void ShowPopUpMessage(const std::string& title, const std::string& text);
  void ShowPopUpMessageTitleText(const std::string& title) { WriteTitle("PopUpMessage", title); }
  void ShowPopUpMessageCustomMessageText(const std::string& text) { ShowWithText("PopUpMessage", text); }
  void ShowPopUpDialog(const std::string& title, const std::string& text);
  void ShowPopUpDialogTitleText(const std::string& title) { WriteTitle("PopUpDialog", title); }
  void ShowPopUpDialogCustomMessageText(const std::string& text) { ShowWithText("PopUpDialog", text); }
  void ShowMessage(const std::string& message) { Log::Debug("{}", message); }
  bool AnyPopUpsActive() const;
  void PanelShownState(bool state) { IsUiPanelOpen = state; }

  void LoadScene(const std::string& levelName);
  /// A scene is built within a frame, so there is nothing to do in the background.
  void LoadSceneAsync(const std::string& levelName) { LoadScene(levelName); }
  /// Starts the dissolve: to the drawing from the picker, and back from the drawing.
  void SetSandIndex(int index);

  void EnableObject(Ref<Object> target);
  void DisableObject(Ref<Object> target);
  /// Moves the highlight behind the sticker groups' buttons.
  void SetLocalPosYOfButtonBg(float y);
  void HideOtherItems(Ref<Object> parent);
  void ShowItems(Ref<Object> items) { items->SetActive(true); }
  void SetItemsApearTrigger(Ref<Object> items) { Log::Debug("Trigger set: {}", items->name); }
  /// Places a sticker with the picture of that button.
  void InstantiateSticker(Ref<Object> button);
  void CloseStickersMenu() { CloseMenu(object()->FindChild("Menus/ItemsSelect")); }

  void ActionButtonClick() { OfferInterstitial(); }
  void UpdateBrushSize();
  void ButtonClickSound() { SoundManagerSand::Instance->Play_ButtonClick(); }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void AskForRating();
  void WriteTitle(const std::string& popup, const std::string& title);
  void ShowWithText(const std::string& popup, const std::string& text);
  Sequence HidePopUp(Ref<Object> menu);
  Sequence PlaceSticker(Ref<Object> button);

  Sequence crtn;
};

/// On the popup "PopUpRate".
class Rate : public Component {
 public:
  static inline PerRun<int> alreadyRated, appStartedNumber;

  std::string rateURL, rateUrlAndroid;
  bool rateClicked = false;

  void ShowRateMenu() { Get<Animator>()->Play("Open"); }
  /// 1 to 5. Only the first call counts.
  void RateClicked(int stars);
  void NoThanks();
  void HideRateMenu(Ref<Object> menu) { Scene::Find("Canvas")->Get<MenuManager>()->ClosePopUpMenu(menu); }

 private:
  void OnStart() override { rateURL = rateUrlAndroid; }
  Sequence LightStars(int stars);
};

}  // namespace dawdle::sand
