// The buttons around a game, and the links they open.
#pragma once

#include "games/arcade/tower_stacking/game.h"
#include "games/arcade/tower_stacking/panels.h"
#include "games/arcade/tower_stacking/sound_manager.h"

namespace dawdle::tower_stacking {

/// Store and social links. Each starts as a prefix and is completed once. Outlives the scene; the first one stays.
class AppInfo : public Component {
 public:
  static inline Ref<AppInfo> Instance;

  std::string APP_NAME = "[YOUR_APP_NAME]", APPSTORE_ID = "[YOUR_APPSTORE_ID", BUNDLE_ID = "[YOUR_BUNDLE_ID]";
  std::string FACEBOOK_ID = "[YOUR_FACEBOOK_ID]", TWITTER_NAME = "[YOUR_TWITTER_NAME]";
  std::string APPSTORE_LINK, PLAYSTORE_LINK = "market://details?id=", APPSTORE_SHARE_LINK, PLAYSTORE_SHARE_LINK;
  std::string APPSTORE_HOMEPAGE, PLAYSTORE_HOMEPAGE, SUPPORT_EMAIL, FACEBOOK_LINK, TWITTER_LINK;

 private:
  void OnWake() override;
  void OnStart() override;
};

namespace Utilities {

inline void ButtonClickSound() { Play(&SoundManager::button); }
/// Opens the store on a phone, and does nothing elsewhere.
void RateApp();

}  // namespace Utilities

class UIManager : public Component {
 public:
  Ref<Object> mainCanvas, characterSelectionUI, playBtn, restartBtn;
  Ref<RewardUIController> rewardUI;
  int lifeCount = 0;  ///< Lives lost in this game.

  void StartGame() { GameManager::Instance->StartGame(); }
  void EndGame() { GameManager::Instance->GameOver(); }
  void RestartGame() { Restart(0.2f); }
  void ShowStartUI();
  void ShowGameUI() { playBtn->SetActive(false); }
  void ShowGameOverUI();
  void ShowCharacterSelectionScene() { ShowSkins(true); }
  /// Also starts the next game.
  void CloseCharacterSelectionScene();
  /// Opens the gift box, if a reward is due.
  void GrabDailyReward();
  Sequence ShowShareUI() { co_await Seconds(2); }
  void ToggleSound() { SoundManager::Instance->ToggleSound(); }
  void ToggleMusic() { SoundManager::Instance->ToggleMusic(); }
  void RateApp() { Utilities::RateApp(); }
  void OpenTwitterPage() { Links::Open(AppInfo::Instance->TWITTER_LINK); }
  void OpenFacebookPage() { Links::Open(AppInfo::Instance->FACEBOOK_LINK); }
  void ButtonClickSound() { Utilities::ButtonClickSound(); }

  // Screens that this game does not have: a button bound to one of these does nothing.
  void ShowSettingsUI() {}
  void HideSettingsUI() {}
  void WatchRewardedAd() {}
  void ShowRewardUI(int) {}
  void HideRewardUI() {}
  void ShowLeaderboardUI() {}
  void ShowAchievementsUI() {}
  void HideShareUI() {}

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnGameStateChanged(GameState state, GameState);
  void ShowSkins(bool shown);
  void Restart(float delay);

  GameState _gameState = GameState::Prepare;
};

}  // namespace dawdle::tower_stacking
