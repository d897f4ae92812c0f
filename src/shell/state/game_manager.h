#pragma once

#include <string>

#include "platform/scene/scene.h"

namespace dawdle {

/// Small values that go from one scene to the next. All are back at zero in each run of the app.
struct GameManager {
  /// `GameManager::Instance->PopCount`.
  static PerRun<GameManager> Instance;

  bool check = false;       ///< The two-sided pop-it is turned over.
  int PopCount = 0;         ///< Which of the pop-it board's seven sounds plays next.
  std::string BlendString;  ///< The bubble that the board popped last.
  Vec3 Pst;                 ///< Where the favourites menu's list was when an activity was opened from it.
  Vec3 old_pos;             ///< Where a cleaner's dragged tool came from.
  int count = 0;            ///< Presses toward the board's next turn.
  int PopItIndex = 0;       ///< The pop-it model that its chooser shows.
  Ref<Object> RewardName;   ///< The lock whose video is being watched.
  bool PlayAd = false;      ///< The next replay offers an interstitial.

  static inline PerRun<bool> CheckFirstPst;        ///< The favourites menu has been shown.
  static inline PerRun<int> Indicator;             ///< 1 once the balloon throw has shown its hint.
  static inline PerRun<int> Indicator1;            ///< The same for the darts.
  static inline PerRun<int> BalloonPositionValue;  ///< Drawing order of the next splash.
};

inline PerRun<GameManager> GameManager::Instance;

struct AppGlobalVariables {
  /// Activities started from the favourites menu's tiles in this run.
  static inline PerRun<int> CanShowAdOnSelectionButton;
  static constexpr const char* RecentActivitiesPref = "RecentActivities";
  static constexpr const char* FavoriteActivitiesPref = "FavoriteActivities";
};

}  // namespace dawdle
