/*
 * Runs the favourites menu. Waking places the list, and starting loads the stored favourites and
 * recents, numbers the tiles and then raises onListsLoaded. Changes to the favourites go through
 * StoreFavorites, which writes the list and redraws the hints and slots from it. Openings by scene
 * name pass through SelectionButton, which saves the scroll position for the next waking, and
 * OpenThroughGate, which may offer an interstitial first. An activity is known by its index in
 * activityButtons, in memory and in the store alike.
 */
#include "shell/menu/favourites/selection_script.h"

#include <climits>

#include "platform/engine.h"
#include "services/settings.h"
#include "shell/settings/sound_and_vibration.h"
#include "shell/state/fb_logs.h"
#include "shell/state/game_manager.h"
#include "shell/state/interstitials.h"

namespace dawdle {
namespace {

constexpr const char* kRemovalHintKey = "FavoriteRemovalTutorial";
constexpr const char* kOpenedCountKey = "InAppGameReview";
constexpr const char* kEmptySlot = "00";
constexpr float kSlideInDistance = 200;

/// Reads a stored list into `numbers`, which `fields` names. A damaged list is empty, and a number that is repeated or
/// has no tile is left out. False when nothing is stored.
bool LoadList(const char* key, const RecordFields& fields, std::vector<int>& numbers, size_t tileCount) {
  const std::string json = Store::GetString(key);
  if (!ReadJson(json, fields)) numbers.clear();
  std::vector<bool> seen(tileCount);
  // Of equal numbers the first stays, which keeps the latest-first order: with 20 tiles, 4, 4, 99,
  // 1 becomes 4, 1.
  std::erase_if(numbers, [&](int id) {
    if (id < 0 || id >= std::ssize(seen) || seen[id]) return true;
    seen[id] = true;
    return false;
  });
  return !json.empty();
}

}  // namespace

void SelectionScript::OnWake() {
  Instance = this;
  favoriteAudioSource = Get<AudioSource>();
  Store::SetInt("NailHit", 0);
  // The first waking sets the flag, and later ones restore the position saved at the last opening.
  // The first slides the list to its top from 200, or from its end if that is nearer: an end at
  // 120 gives 120.
  if (std::exchange(*GameManager::CheckFirstPst, true)) {
    selectionPanel->SetAnchoredPosition(Vec2(GameManager::Instance->Pst));
  } else {
    selectionPanel->SetAnchoredPosition({0, std::min(kSlideInDistance, EndOfList())});
    ScrollTo(0, 1);
  }
  FbLogs::CheckActivity("MainMenu");
}

void SelectionScript::OnStart() {
  // Favourites come first because NumberTiles refreshes the stars, which look them up; the event
  // comes last, when the slots exist and the list can be laid out at full length.
  LoadFavorites();
  LoadRecents();
  NumberTiles();
  currentSelectedButton->color = activeButtonSprite;
  onListsLoaded();
}

// Gives the category tiles the index of the main tile with the same name: if "B" is the second
// main tile, a "B" elsewhere gets 1 too. A category tile without a main tile makes at() throw.
void SelectionScript::NumberTiles() {
  std::map<std::string_view, int> numbers;
  for (int id = 0; id < std::ssize(activityButtons); ++id) numbers[activityButtons[id]->object()->name] = id;
  for (const auto* tiles : {&activityButtons, &fidgetsActivityButtons, &toysActivityButtons}) {
    for (const Ref<ActivityButton> tile : *tiles) {
      tile->activityId = numbers.at(tile->object()->name);
      tile->RefreshStar();
    }
  }
}

void SelectionScript::LoadFavorites() {
  std::vector<int>& favorites = favoriteActivityData.favoriteActivity;
  if (!LoadList(AppGlobalVariables::FavoriteActivitiesPref, favoriteActivityData.Fields(), favorites,
                activityButtons.size())) {
    return Log::Debug("Brisel: No Favorite Activity added.");
  }
  Log::Debug("Brisel: Found Favorite Activities. {}", favorites.size());
  SetFavoriteActivity();
  OnFavoriteSectionSelected();
}

void SelectionScript::LoadRecents() {
  std::vector<int>& recents = recentActivityData.recentActivity;
  if (!LoadList(AppGlobalVariables::RecentActivitiesPref, recentActivityData.Fields(), recents,
                activityButtons.size())) {
    return Log::Debug("Brisel: No Recent Activity added.");
  }
  for (size_t i = 0; i < std::min(recents.size(), recentActivities.size()); ++i) {
    recentActivities[i]->GetInChildren<ActivityIcon>()->scene = activitySprites[recents[i]];
    recentActivities[i]->SetActive(true);
  }
}

bool SelectionScript::IsFavoriteActivity(int id) const {
  return std::ranges::count(favoriteActivityData.favoriteActivity, id) > 0;
}

void SelectionScript::SaveFavoriteActivities(int id) {
  if (SoundOn()) favoriteAudioSource->PlayOneShot(favoriteAddedSound);
  if (IsFavoriteActivity(id)) return Log::Debug("Already Favorite Added..");
  favoriteActivityData.favoriteActivity.insert(favoriteActivityData.favoriteActivity.begin(), id);
  StoreFavorites();
}

void SelectionScript::RemoveFavoriteActivity(int id) {
  if (SoundOn()) favoriteAudioSource->PlayOneShot(favoriteRemovedSound);
  std::erase(favoriteActivityData.favoriteActivity, id);
  StoreFavorites();
}

// Leaves the stars of the other sections alone, as a tile refreshes its own when it is enabled
// again.
void SelectionScript::StoreFavorites() {
  Store::SetString(AppGlobalVariables::FavoriteActivitiesPref, WriteJson(favoriteActivityData.Fields()));
  OnFavoriteSectionSelected();
  SetFavoriteActivity();
}

void SelectionScript::SetFavoriteActivity() {
  const std::vector<int>& favorites = favoriteActivityData.favoriteActivity;
  // Slots are added but not destroyed: going from three favourites to two refills the first two
  // and hides the third.
  while (favoriteActivityButtons.size() < favorites.size()) {
    favoriteActivityButtons.push_back(Spawn(favoriteSlot, favoritePanel)->Get<ActivityButton>());
  }
  for (size_t i = 0; i < favoriteActivityButtons.size(); ++i) {
    if (i < favorites.size()) {
      favoriteActivityButtons[i]->SetFavoriteActivityData(favorites[i], activitySprites.at(favorites[i]));
    } else {
      favoriteActivityButtons[i]->object()->SetActive(false);
    }
  }
}

void SelectionScript::OnFavoriteSectionSelected() {
  const bool any = !favoriteActivityData.favoriteActivity.empty();
  removeFavoriteActivityTutorial->SetActive(any && Store::GetInt(kRemovalHintKey) <= 0);
  recentFavoriteTutorialPanel->SetActive(!any);
  favoritePanel->SetActive(any);
}

void SelectionScript::SetFavoriteRemovalActivity() {
  Store::SetInt(kRemovalHintKey, 1);
  removeFavoriteActivityTutorial->SetActive(false);
}

void SelectionScript::SaveRecentActivities(int id) {
  std::vector<int>& recents = recentActivityData.recentActivity;
  // Erasing first keeps the number unique: opening 9 turns 5, 2, 9 into 9, 5, 2. The shelf shows
  // the new order when LoadRecents next runs.
  std::erase(recents, id);
  recents.insert(recents.begin(), id);
  Store::SetString(AppGlobalVariables::RecentActivitiesPref, WriteJson(recentActivityData.Fields()));
}

void SelectionScript::ButtonClicked(Ref<ActivityIcon> image) {
  if (image->scene != kEmptySlot) SelectionButton(image->scene);
}

void SelectionScript::SelectionButton(std::string sceneName) {
  // The upper limit on the value read leaves room for the + 1.
  Store::SetInt(kOpenedCountKey, Store::GetInt(kOpenedCountKey, 0, 0, INT_MAX - 1) + 1);
  GameManager::Instance->Pst = Vec3(selectionPanel->anchoredPosition(), 0);
  OpenThroughGate(std::move(sceneName));
}

// The name is taken by value, as the sequence still needs it after the waits, when the caller's
// string may be gone.
Sequence SelectionScript::OpenThroughGate(std::string sceneName) {
  const int starts = ++*AppGlobalVariables::CanShowAdOnSelectionButton;
  // Zero is tested first, so that it never divides. With 3, starts 1 and 2 skip the waits and
  // start 3 spends three seconds on them, with the offer in between.
  if (_canShowAdOnSelectionButton != 0 && starts % _canShowAdOnSelectionButton == 0) {
    loadingScreen->SetActive(true);
    co_await Seconds(1);
    FbLogs::CheckActivity(InterstitialReady() ? "Interstitial_Shown_On_Activity_Start"
                                              : "Interstitial_Failed_On_Activity_Start");
    OfferInterstitial();
    co_await Seconds(2);
  }
  Scenes::Load(sceneName);
}

// Unlike the overload for names, this one offers an interstitial each time and leaves the counts
// of starts and openings alone.
void SelectionScript::SelectionButton(int buildIndex) {
  const Vec3 position = GameManager::Instance->Pst = Vec3(selectionPanel->anchoredPosition(), 0);
  Log::Debug("Position is ({}, {}, {})", position.x, position.y, position.z);
  OpenAfterLoading(buildIndex);
  OfferInterstitial();
}

Sequence SelectionScript::OpenAfterLoading(int buildIndex) {
  loadingScreen->SetActive(true);
  co_await Seconds(4);
  Scenes::Load(buildIndex);
}

void SelectionScript::OnRandomActivityButton() {
  FbLogs::CheckActivity("Random Activity Button Pressed");
  // The first two scenes are the start-up and the catalogue, and the last is this menu.
  const int sceneCount = std::ssize(Scenes::BuildOrder());
  // With 10 scenes the bounds are 2 and 9, and 9 is this menu, so the pick relies on Int leaving
  // out its upper bound.
  SelectionButton(Random::Int(2, sceneCount - 1));
  Log::Debug("{}", sceneCount);
}

void SelectionScript::OnCategorySelectionButton(Ref<Image> button) {
  // The old button is reset before the new one is coloured, so choosing the same one again leaves
  // it active.
  if (currentSelectedButton) currentSelectedButton->color = inactiveButtonSprite;
  currentSelectedButton = button;
  button->color = activeButtonSprite;
}

// Content of 3000 in a view of 1800 ends at 1200; content shorter than its view gives 0.
float SelectionScript::EndOfList() const {
  const float viewHeight = selectionPanel->object()->parent()->Get<UiRect>()->size().y;
  return std::max(selectionPanel->size().y - viewHeight, 0.f);
}

void SelectionScript::ScrollTo(float y, float seconds) {
  const Ref<UiRect> panel = selectionPanel;
  // Two scrolls at once would both set the position. The new one starts from wherever the old one
  // stopped.
  Tween::Kill(panel);
  const auto place = [panel](float at) { panel->SetAnchoredPosition({0, at}); };
  Tween::Value(panel, panel->anchoredPosition().y, y, seconds, place).Ease(Ease::Linear);
}

void SelectionScript::MovePanelDown() {
  FbLogs::CheckActivity("Panel_Down_Button_Pressed");
  ScrollTo(EndOfList(), 1.5f);
}

void SelectionScript::MovePanelUp() {
  FbLogs::CheckActivity("Panel_Up_Button_Pressed");
  ScrollTo(0, 1.5f);
}

void SelectionScript::MoreGamesButton() { Links::Open(Settings::Current().links.moreGames); }

}  // namespace dawdle
