#pragma once

#include <string>
#include <vector>

#include "platform/ui/scroll_view.h"
#include "shell/menu/catalogue/activity.h"
#include "shell/menu/catalogue/ui_button.h"

namespace dawdle {

/// The catalogue menu: its pages, the featured row and the play counters.
class ActivitySelection : public Component {
 public:
  static inline Ref<ActivitySelection> Instance;
  static constexpr const char* ACTIVITY_FILE_NAME = "Activity";
  static constexpr const char* SCROLLER_POSITION_PREF = "ScrollPanel";

  Ref<Object> loadingScreen;
  Activity activityScriptableObject;
  ActivityData activityData;
  Ref<Object> featureGameObject;  ///< The parent of the featured row's buttons.
  int numberOfPlays = 1;          ///< Of a title, between two of its moves to the front of that row.
  /// Each page's buttons, filled in by index from the catalogue's list for that page.
  std::vector<Ref<UIButton>> uiButtons, arcadeButton, casualButton, fidgetButton, meditationButton, puzzleButton,
      satisfyingButton;
  std::vector<Ref<Image>> categoryButtons;
  Ref<PageSnap> simpleScroll;
  Ref<Object> activityBg;
  Event<> onFeaturedRowBuilt;

  void UpdateActivityData(const std::string& title);
  void ShowLoadingScreen() { loadingScreen->SetActive(true); }
  void ChangeCategory(int categoryNumber);
  void ChangeTheme();
  /// For a page toggle whose value changed.
  void SetScrollerPosition(Ref<Toggle> toggle);
  void SetScrollerPreviousPosition();

  static void RateUsGame();
  static void PrivacyPolicy();
  static void MoreGamesLink();

 private:
  void OnWake() override;
  void OnEnable() override;
  void BuildFeaturedRow();

  bool isSceneStarted = true;  ///< The list has yet to report its starting page, which is not stored.
  Ref<Image> currentSelectedCategory;
};

}  // namespace dawdle
