/*
 * Switches the buttons and canvases as the game state changes, and completes the store and social
 * links. `UIManager` listens to the game's events while enabled and passes button presses on to
 * `GameManager`, whose state events then come back to update the display.
 */
#include "games/arcade/tower_stacking/ui_manager.h"

#include "games/arcade/tower_stacking/player_controller.h"

namespace dawdle::tower_stacking {

void AppInfo::OnWake() {
  // A later copy removes its own object and leaves `Instance` alone.
  if (Instance) return Destroy(object());
  Instance = this;
  object()->KeepAcrossScenes();
}

void AppInfo::OnStart() {
  // These append in place, so a second run would add the ids twice.
  APPSTORE_LINK += APPSTORE_ID;
  APPSTORE_SHARE_LINK += APPSTORE_ID;
  PLAYSTORE_LINK += BUNDLE_ID;
  PLAYSTORE_SHARE_LINK += BUNDLE_ID;
  FACEBOOK_LINK += FACEBOOK_ID;
  TWITTER_LINK += TWITTER_NAME;
}

void Utilities::RateApp() {
#if defined(__ANDROID__)
  Links::Open(AppInfo::Instance->PLAYSTORE_LINK);
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
  Links::Open(AppInfo::Instance->APPSTORE_LINK);
#endif
}

void UIManager::OnEnable() {
  // The events are static and the handlers hold `this`, so `OnDisable` has to remove both.
  PlayerController::PlayerLostLife.Listen(this, [this] { ++lifeCount; });
  GameManager::GameStateChanged.Listen(this, &UIManager::OnGameStateChanged);
}

void UIManager::OnDisable() {
  PlayerController::PlayerLostLife.Remove(this);
  GameManager::GameStateChanged.Remove(this);
}

void UIManager::OnStart() {
  ShowSkins(false);
  ShowStartUI();
}

void UIManager::OnGameStateChanged(GameState state, GameState) {
  if (state == GameState::Playing) {
    _gameState = state;
    ShowGameUI();
  } else if (state == GameState::GameOver) {
    _gameState = state;
    // The count is cleared at once, but the buttons change 0.1 seconds later.
    lifeCount = 0;
    After("ShowGameOverUI", 0.1f, [this] { ShowGameOverUI(); });
  }
}

void UIManager::ShowStartUI() {
  playBtn->SetActive(true);
  restartBtn->SetActive(false);
}

void UIManager::ShowGameOverUI() {
  playBtn->SetActive(false);
  restartBtn->SetActive(true);
  GameManager::Instance->playerController->die = true;
}

void UIManager::ShowSkins(bool shown) {
  mainCanvas->SetActive(!shown);
  characterSelectionUI->SetActive(shown);
}

void UIManager::CloseCharacterSelectionScene() {
  ShowSkins(false);
  // Closing the screen during play only hides it, since neither test matches `Playing`.
  if (_gameState == GameState::Prepare) StartGame();
  if (_gameState == GameState::GameOver) Restart(0);
}

void UIManager::Restart(float delay) {
  lifeCount = 0;
  GameManager::Instance->RestartGame(delay);
}

void UIManager::GrabDailyReward() {
  if (!DailyRewardController::CanRewardNow()) return;
  DailyRewardController::Instance->ResetNextRewardTime();
  rewardUI->object()->SetActive(true);
  rewardUI->Reward(DailyRewardController::Instance->GetRandomReward());
}

}  // namespace dawdle::tower_stacking
