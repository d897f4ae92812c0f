/*
 * Fills the catalogue's pages and featured row, counts plays and remembers the page last shown.
 * Waking loads the saved titles, builds the row from them and writes the catalogue's items onto
 * buttons made beforehand, so buttons, lists and chips must be in place by then. Later plays
 * change only the counters and the saved list; the row shows them when it is next built.
 */
#include "shell/menu/catalogue/activity_selection.h"

#include <climits>

#include "platform/engine.h"
#include "services/settings.h"
#include "shell/menu/catalogue/themes.h"
#include "shell/save/game_saver.h"
#include "shell/state/fb_logs.h"

namespace dawdle {
namespace {

void FillPage(const std::vector<Ref<UIButton>>& buttons, const std::vector<ActivityItem>& items) {
  for (size_t i = 0; i < buttons.size(); ++i) {
    // Matched by index: surplus items are left out, while a button without an item throws.
    const ActivityItem& item = items.at(i);
    buttons[i]->titleName->text = item.key;
    buttons[i]->SetObjectData(item.icon, buttons[i]->buttonColor, item.sceneName);
  }
}

}  // namespace

void ActivitySelection::OnWake() {
  Instance = this;
  activityData = GameSaver::Load<ActivityData>(ACTIVITY_FILE_NAME).value_or(ActivityData{});
  BuildFeaturedRow();

  const Activity& catalogue = activityScriptableObject;
  FillPage(uiButtons, catalogue.activityItems);
  FillPage(arcadeButton, catalogue.arcadeItems);
  FillPage(casualButton, catalogue.causalItems);
  FillPage(fidgetButton, catalogue.fidgetItems);
  FillPage(meditationButton, catalogue.meditationItems);
  FillPage(puzzleButton, catalogue.puzzleItems);
  FillPage(satisfyingButton, catalogue.satisfyingItems);
  ChangeCategory(0);
}

void ActivitySelection::BuildFeaturedRow() {
  const std::vector<ActivityItem>& items = activityScriptableObject.activityItems;
  for (const std::string& title : activityData.activitiesName) {
    // A saved title that the catalogue does not have is skipped but stays in the list.
    const auto item = std::ranges::find(items, title, &ActivityItem::key);
    if (item == items.end()) continue;
    const Ref<Object> button = Spawn(activityScriptableObject.itemPrefab, featureGameObject);
    button->name = "Featured " + item->sceneName;
    // Titles come oldest first and each goes to the front, so A, B, C end up as C, B, A.
    button->SetSiblingIndex(0);
    button->Get<UIButton>()->SetObjectData(item->icon, item->bgColor, item->sceneName);
  }
  onFeaturedRowBuilt();
}

void ActivitySelection::OnEnable() {
  isSceneStarted = true;
  SetScrollerPreviousPosition();
}

void ActivitySelection::UpdateActivityData(const std::string& title) {
  // The upper bound leaves room for the 1 added here.
  const int plays = Store::GetInt(title, 0, 0, INT_MAX - 1) + 1;
  Store::SetInt(title, plays);
  // With `numberOfPlays` at 3, plays 3, 6 and 9 get past this; the `max` keeps a zero from being
  // the divisor.
  if (plays % std::max(numberOfPlays, 1) != 0) return;
  // Removed first, so that the title is listed once, as the newest.
  std::erase(activityData.activitiesName, title);
  activityData.activitiesName.push_back(title);
  GameSaver::Save(ACTIVITY_FILE_NAME, activityData);
}

void ActivitySelection::ChangeCategory(int categoryNumber) {
  if (currentSelectedCategory) currentSelectedCategory->color = kWhite.WithAlpha(0.5f);
  currentSelectedCategory = categoryButtons.at(categoryNumber);
  currentSelectedCategory->color = kWhite;
}

void ActivitySelection::ChangeTheme() {
  Themes::IsChangingTheme = true;
  Themes::Instance->ChangeTheme();
  FbLogs::CheckActivity("Theme_Button_Pressed");
  // The list reports its page once more, or the user's next choice would be taken for this change's and not stored.
  SetScrollerPosition(simpleScroll->toggles.at(simpleScroll->page()));
}

void ActivitySelection::SetScrollerPosition(Ref<Toggle> toggle) {
  // A page change also reports the toggle that went off; returning here leaves the flags for the
  // one that went on.
  if (!toggle->isOn()) return;
  if (!Themes::IsChangingTheme && !isSceneStarted) {
    const int page = toggle->object()->siblingIndex();
    Log::Debug("LOGS: Current Panel : {}", page);
    Store::SetInt(SCROLLER_POSITION_PREF, page);
  }
  Log::Debug("Skipping the default pref");
  isSceneStarted = false;
  Themes::IsChangingTheme = false;
}

void ActivitySelection::SetScrollerPreviousPosition() {
  const int page = Store::GetInt(SCROLLER_POSITION_PREF, 0, 0, std::ssize(categoryButtons) - 1);
  Log::Debug("LOGS: Previous Selected Panel : {}", page);
  simpleScroll->startingPage = page;
  activityBg->SetActive(true);
}

void ActivitySelection::RateUsGame() { Links::Open(Settings::Current().links.storePage); }
void ActivitySelection::PrivacyPolicy() { Themes::PrivacyPolicy(); }
void ActivitySelection::MoreGamesLink() { Links::Open(Settings::Current().links.moreGames); }

}  // namespace dawdle
