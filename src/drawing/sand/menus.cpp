/*
 * Runs the panels, popups and back key of the sand scenes, and the rating popup. Showing a popup
 * turns drawing off; closing one lowers its "IsOpen" flag, waits for the panel to leave, then
 * hides it and may turn drawing on again. Menus, unlike popups, close at once. Leaving the scene
 * and placing a sticker share `GlobalVariables::IsPending`, so neither can start while the other
 * holds it. Objects are found by path or by child order, so renaming or reordering them breaks
 * these methods.
 */
#include "drawing/sand/menus.h"

#include "drawing/sand/drawing_tools.h"
#include "drawing/sand/scene_flow.h"
#include "drawing/sand/stickers.h"

namespace dawdle::sand {
namespace {

// How long a closing popup stays active, so that its animator can finish.
constexpr float kPanelSeconds = 1.2f;

// Calls the button's own action, so the back key does just what a tap on that button does.
void Click(Ref<Object> panel, std::string_view path) { panel->FindChild(path)->Get<Button>()->onClick(); }

// Gives the path of the button that closes a popup without agreeing to anything. A popup not named
// here, such as "PopUpRate", needs a "ButtonExit" in its body.
const char* WayOutOf(const std::string& popup) {
  if (popup == "PopUpDialog" || popup == "PopUpDialogSavePicture") return "AnimationHolder/Body/ButtonsHolder/ButtonNo";
  return popup == "PopUpMessage" ? "AnimationHolder/Body/ButtonsHolder/ButtonOk" : "AnimationHolder/Body/ButtonExit";
}

// Set both in memory and in the store; any value but 0 keeps `AskForRating` from asking again.
void RememberRated() {
  Rate::alreadyRated = 1;
  Store::SetInt("alreadyRated", 1);
}

}  // namespace

// The animator is fetched here, so a panel has to wake before `SetIsOpen` or `IsOpen` is used on
// it. That is why the show methods activate the panel first.
void MenuSand::OnWake() {
  _animtor = Get<Animator>();
  Get<UiRect>()->SetPlace(Place::Fill());
}

void MenuSand::DisableObject(std::string_view name) {
  if (const Ref<Object> found = Scene::Find(name)) found->SetActive(false);
}

void MenuSand::EnableDrawingFromMessage() {
  // Found by position alone and compared by its exact words: a change to the title or to the order
  // of the children would leave drawing off.
  const auto heading = object()->child(1)->child(0)->child(0)->child(4)->Get<Text>();
  if (heading->text == "PICTURE NOT SAVED") PaintEngineSetup::Find()->SetDrawEnabled(true);
}

void MenuSand::EnableDrawingFromAnim() {
  Log::Debug("Event fired");
  if (!InScene(kDrawingScene)) return;
  PaintEngineSetup::Find()->EnableDrawing();
  ResetObject();
}

void MenuManager::OnStart() {
  Input::SetMultiTouch(false);
  // These flags are static and outlive a scene. The scene before may have set `IsPending` in
  // leaving, and still set it would block every sand and sticker here.
  GlobalVariables::IsPending = false;
  IsUiPanelOpen = false;
  for (const Ref<Object>& hidden : disabledObjects) hidden->SetActive(false);

  if (InScene(kPickerScene)) {
    SoundManagerSand::Instance->Play_GameplayMusic();
    if (TransitionScreenScript::cutoff == 0) TransitionScreenScript::Find()->TransitionScreenHide();
    ratePopUp = object()->FindChild("PopUps/PopUpRate");
    Log::Debug("lockItems called");
    GlobalVariables::LockItems(sandBGs);
    // Comes after `ratePopUp` has been found, since it may show that popup at once.
    AskForRating();
  } else if (InScene(kDrawingScene)) {
    GlobalVariables::LockItems(stickerGroups);
    TransitionScreenScript::Find()->TransitionScreenHide();
  }
}

void MenuManager::AskForRating() {
  Rate::alreadyRated = Store::GetInt("alreadyRated", 0, 0, 1);
  if (Rate::alreadyRated != 0) return;
  Rate::appStartedNumber = Store::GetInt("appStartedNumber");
  Log::Debug("appStartedNumber {}", *Rate::appStartedNumber);
  // Counts of 1 and 2 pass without asking. At 3 the popup is shown and the count goes back to 0,
  // so unless the player answers, it has to climb past 2 again before the next request.
  if (Rate::appStartedNumber <= 2) return;
  Rate::appStartedNumber = 0;
  Store::SetInt("appStartedNumber", 0);
  ShowPopUpMenu(ratePopUp);
}

// The back key takes the first that applies: close a popup, quit from the picker, close the
// sticker menu, leave the drawing.
void MenuManager::OnUpdate() {
  if (InputBlocked() || GlobalVariables::IsLoading || !Input::KeyDown(Key::Back)) return;
  Log::Debug("Back pressed");
  // Goes from the last child to the first, so that of several open popups the last one answers:
  // with three children it tries 2, 1, 0. `popups` is null in a scene that has none, such as the
  // loading scene.
  for (int i = popups ? popups->childCount() : 0; i-- > 0;) {
    const Ref<Object> popup = popups->child(i);
    if (popup->activeInHierarchy()) return Click(popup, WayOutOf(popup->name));
  }
  if (InScene(kPickerScene)) return Engine::Quit();
  if (!InScene(kDrawingScene)) return;
  if (itemSelectMenu->activeInHierarchy()) return Click(itemSelectMenu, "AnimationHolder/ButtonExit");
  SetSandIndex(0);
}

// At most one menu is open. Closing leaves `currentMenu` as it was, so showing the same menu again
// first closes it once more and then opens it.
void MenuManager::ShowMenu(Ref<Object> menu) {
  if (currentMenu) CloseMenu(currentMenu->object());
  currentMenu = menu->Get<MenuSand>();
  menu->SetActive(true);
  currentMenu->SetIsOpen(true);
}

void MenuManager::CloseMenu(Ref<Object> menu) {
  if (!menu) return;
  menu->Get<Animator>()->SetFlag("IsOpen", false);
  menu->SetActive(false);
}

Sequence MenuManager::ShowSandMenu() {
  co_await Seconds(kPanelSeconds);
  sandSelectMenu->SetActive(true);
}

void MenuManager::StartLoading() {
  object()->FindChild("LoadingMenu")->SetActive(true);
  object()->FindChild("LoadingMenu/AnimationHolder")->Get<Animator>()->Play("Arriving");
}

// Activates the panel before touching its flag. `paintEngine` is used only in the drawing, as the
// picker does not set it.
void MenuManager::ShowPopUpMenu(Ref<Object> menu) {
  menu->SetActive(true);
  currentPopUpMenu = menu->Get<MenuSand>();
  currentPopUpMenu->SetIsOpen(true);
  if (InScene(kDrawingScene)) paintEngine->Get<paint::Brushwork>()->drawEnabled = false;
  GlobalVariables::PopUpShown = true;
}

// `HidePopUp` lowers the flag before it waits, so a second call within those 1.2 s finds the popup
// no longer open and does nothing.
void MenuManager::ClosePopUpMenu(Ref<Object> menu) {
  // A second wait would end by closing the popup's next showing.
  if (menu->activeInHierarchy() && menu->Get<MenuSand>()->IsOpen()) HidePopUp(menu);
}

Sequence MenuManager::HidePopUp(Ref<Object> menu) {
  menu->Get<MenuSand>()->SetIsOpen(false);
  co_await Seconds(kPanelSeconds);
  menu->SetActive(false);
  // Asked only after this popup is inactive, or it could count itself as still shown and keep
  // drawing off.
  if (InScene(kDrawingScene) && !AnyPopUpsActive()) paintEngine->Get<paint::Brushwork>()->drawEnabled = true;
  GlobalVariables::PopUpShown = false;
}

// The title goes first because writing the text also shows the popup.
void MenuManager::ShowPopUpMessage(const std::string& title, const std::string& text) {
  ShowPopUpMessageTitleText(title);
  ShowPopUpMessageCustomMessageText(text);
}

void MenuManager::ShowPopUpDialog(const std::string& title, const std::string& text) {
  ShowPopUpDialogTitleText(title);
  ShowPopUpDialogCustomMessageText(text);
}

void MenuManager::WriteTitle(const std::string& popup, const std::string& title) {
  object()->FindChild("PopUps/" + popup + "/AnimationHolder/Body/HeaderHolder/TextHeader")->Get<Text>()->text = title;
}

void MenuManager::ShowWithText(const std::string& popup, const std::string& text) {
  const Ref<Object> panel = object()->FindChild("PopUps/" + popup);
  panel->FindChild("AnimationHolder/Body/ContentHolder/TextBG/TextMessage")->Get<Text>()->text = text;
  ShowPopUpMenu(panel);
}

bool MenuManager::AnyPopUpsActive() const {
  return std::ranges::any_of(disabledObjects, [](Ref<Object> panel) { return panel->activeInHierarchy(); });
}

void MenuManager::LoadScene(const std::string& levelName) {
  if (levelName.empty()) return Log::Debug("Can't load scene: Level name to set");
  if (!Scenes::Exists(levelName)) return Log::Debug("Can't load scene: there is no \"{}\"", levelName);
  Scenes::Load(levelName);
}

// Only the first choice counts: a second tap during the dissolve returns before it can change the
// index. `OnStart` of the next scene's manager clears the flag.
void MenuManager::SetSandIndex(int index) {
  if (std::exchange(*GlobalVariables::IsPending, true)) return;
  TransitionScreenScript::Find()->TransitionScreenShow();
  GlobalVariables::SandIndex = index;
}

void MenuManager::EnableObject(Ref<Object> target) {
  if (target) target->SetActive(true);
}

void MenuManager::DisableObject(Ref<Object> target) {
  if (!target || !target->active()) return;
  Log::Debug("Disable Object");
  target->SetActive(false);
}

void MenuManager::SetLocalPosYOfButtonBg(float y) {
  object()->FindChild("Menus/ItemsSelect/AnimationHolder/SelectButtonsHolder/ButtonBg")->SetLocalPosition({0, y, 0});
}

// Hides every child, so the group that is wanted has to be shown after this call.
void MenuManager::HideOtherItems(Ref<Object> parent) {
  for (const Ref<Object>& child : parent->children()) child->SetActive(false);
}

// The cast cuts off the fraction, so the brush grows in whole steps: 6.9 on the slider still draws
// at 6.
void MenuManager::UpdateBrushSize() { PaintEngineSetup::Find()->SetBrushSize(static_cast<int>(slider->value())); }

void MenuManager::InstantiateSticker(Ref<Object> button) {
  IsUiPanelOpen = false;
  // A second tap during the wait is dropped here, so one choice gives one sticker.
  if (std::exchange(*GlobalVariables::IsPending, true)) return;
  crtn.Stop();
  crtn = PlaceSticker(button);
}

Sequence MenuManager::PlaceSticker(Ref<Object> button) {
  co_await Seconds(0.5f);
  // Spawned under the paint area, behind the panel in child order, which is how the wave later
  // finds it.
  const auto sticker = Spawn(stickerPrefab, paintArea)->Get<StickerDrag>();
  sticker->object()->SetLocalPosition({0, 0, kStickerDepth});
  sticker->image()->sprite = button->Get<Image>()->sprite;
  button->parent()->Get<Animator>()->SetTrigger("ItemsIdle");
  After("CloseStickersMenu", 0.2f, [this] { CloseStickersMenu(); });
  // The toolbar is handed over and activated before `BeginEditing`, so that editing starts with
  // both in place.
  sticker->stickerNav = stickerNav;
  stickerNav->SetActive(true);  // Waking empties the list of stickers, so it comes first.
  sticker->BeginEditing();
  GlobalVariables::PopUpShown = false;
  Log::Debug("Sticker instantiated ");
}

void Rate::RateClicked(int stars) {
  if (std::exchange(rateClicked, true)) return;
  // Stored before the link opens, so the answer is kept even if the player does not return from
  // it.
  RememberRated();
  LightStars(stars);
}

// Lights the stars from the first up to the chosen one: 3 lights Star1, Star2 and Star3. The link
// opens whatever the number. The waits after `HideRateMenu` add up to about 0.5 s, well within the
// 1.2 s that the popup stays active while closing.
Sequence Rate::LightStars(int stars) {
  for (int i = 1; i <= stars; ++i) {
    const std::string path = fmt::format("AnimationHolder/Body/ContentHolder/StarsHolder/StarBG{0}/Star{0}", i);
    object()->FindChild(path)->Get<Image>()->SetEnabled(true);
  }
  Links::Open(rateURL);
  co_await Seconds(0.5f);
  HideRateMenu(object());
  co_await Seconds(0.5f);
  co_await NextFrame();
  RememberRated();
}

// A refusal is stored like a rating, so the player is not asked again.
void Rate::NoThanks() {
  RememberRated();
  HideRateMenu(object());
}

}  // namespace dawdle::sand
