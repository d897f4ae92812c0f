/*
 * Turns presses and window events into calls on the window stack, the running game and the store.
 * Most handlers act only if `AcceptPress` lets the press through. The chosen mode travels in
 * `GameController::gameMode`, which the gameplay setup and the game-over window both read.
 */
#include "games/puzzle/block_puzzle/screens.h"

#include "games/puzzle/block_puzzle/game_play.h"

namespace dawdle::block_puzzle {
namespace {

void Open(const std::string& window) { StackManager::Instance()->SpawnUIScreen(window, true); }

}  // namespace

void UIScreen::OnWake() {
  Time::SetTargetFrameRate(60);
  // `init` is virtual, so a derived screen adds its own setup here. It must still call the base
  // version, which puts the window on the stack.
  init();
}

void MainScreen::init() {
  UIScreen::init();
  // Playing straight from this screen therefore starts a classic game, whatever mode was played
  // last.
  GameController::gameMode = GameMode::CLASSIC;
}

void MainScreen::OnStart() {
  // This passes the same gate as a real press, so nothing starts if the gate is closed.
  if (playsAtOnce) OnPlayButtonPressed();
}

void MainScreen::OnPlayButtonPressed() {
  if (AcceptPress()) StackManager::Instance()->LoadGamePlayFromModeSelection();
}

std::string SelectMode::ButtonName(GameMode mode) {
  std::string name = "btn-" + ModeName(mode);
  for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
  return name;
}

void SelectMode::OnWake() {
  for (const GameModesInfo& entry : GameInfo::Instance()->gameModesInfo) {
    // Entries for modes outside `kModes` are passed over, as are modes without a button under
    // `mainContent`.
    if (!std::ranges::count(kModes, entry.gameMode)) continue;
    if (const Ref<Object> button = mainContent->FindChild(ButtonName(entry.gameMode)))
      button->SetActive(entry.isActive);
  }
}

void SelectMode::Choose(GameMode mode) {
  if (!AcceptPress()) return;
  // The mode must be set before the gameplay window wakes, because `BlockShapeSpawner` picks its
  // shape list from it at that moment.
  GameController::gameMode = mode;
  StackManager::Instance()->LoadGamePlayFromModeSelection();
}

void PausedScreen::OnEnable() {
  if (const Ref<GamePlay> game = GamePlay::Running()) game->timeSlider->PauseTimer();
}

void PausedScreen::OnDisable() {
  // This also runs while the scene is torn down, so it asks for `Running`, which makes no new
  // game. A player who leaves for the menu must not set the countdown going again.
  if (const Ref<GamePlay> game = GamePlay::Running(); game && !hasGameExit) game->ResumeCountdown();
}

void PausedScreen::OnHomeButtonPressed() {
  if (!AcceptPress()) return;
  // Set before the game closes, because `OnDisable` reads it.
  hasGameExit = true;
  StackManager::Instance()->CloseGameplay();
}

void PausedScreen::OnResetButtonPressed() {
  if (AcceptPress()) StackManager::Instance()->RestartGamePlay();
}

void QuitconfirmGame::OnQuitButtonPressed() {
  if (AcceptPress()) GameController::Instance()->QuitGame();
}

void OptionPanel::OnSettingsButtonPressed() {
  if (AcceptPress()) Open("Setting");
}

void OptionPanel::OnShopButtonPressed() {
  if (AcceptPress()) Open("Shop");
}

void OptionPanel::OnSelectLanguageButtonPressed() {
  AudioManager::Instance()->PlayButtonClickSound();
  Open("Language");
}

void OptionPanel::OnRateButtonPressed() {
  if (AcceptPress() && GameController::isInternetAvailable()) Links::Open(GameInfo::ReviewURL);
}

void Settings::OnRateButtonPressed() {
  if (AcceptPress()) Links::Open(storePage);
}

void Settings::OnSelectLanguageButtonPressed() {
  // The window is destroyed directly, without the closing animation that `RemoveTopWindow` would
  // play.
  if (InputManager::Instance()->canInput()) Destroy(StackManager::Instance()->PopWindow());
}

void GameOver::Record(GameMode mode, int score, int coinReward) {
  if (score >= BestScore(mode)) Store::SetInt(BestScoreKey(mode), score);
  CurrencyManager::Instance()->AddCoinBalance(coinReward);
}

void GameOver::SetLevelScore(int score, int coinReward) {
  const GameMode mode = GameController::gameMode;
  // Must come before `Record`, which raises the best score and would make this test fail every
  // time. Equalling the best gives no confetti.
  if (score > BestScore(mode)) kit::effects::ScreenConfetti();
  Record(mode, score, coinReward);
  txtScore->Show(score);
  txtBestScore->Show(BestScore(mode));
  AudioManager::Instance()->PlayGameOverSound();
}

void GameOver::OnReplayButtonPressed() {
  if (AcceptPress()) StackManager::Instance()->RestartGamePlay();
}

void GamePlayUI::OnPauseButtonPressed() {
  if (AcceptPress()) Open("Paused");
}

void GamePlayUI::ShowRescue(GameOverReason reason) {
  currentGameOverReson = reason;
  ShowRescueScreen(reason);
}

Sequence GamePlayUI::ShowRescueScreen(GameOverReason) {
  // Stops the clock first, so that time cannot run out during the two seconds before `OnGameOver`.
  GamePlay::Instance()->timeSlider->PauseTimer();
  co_await Seconds(0.5f);
  alertWindow->SetActive(true);
  co_await Seconds(1.5f);
  CloseAlert();
  GamePlay::Instance()->OnGameOver();
}

void GamePlayUI::ShowAlert() {
  alertWindow->SetActive(true);
  // A repeated alert does not extend the first one: asked for again after 1.5 seconds, it still
  // closes at 2.
  if (!HasCall("CloseAlert")) After("CloseAlert", 2, [this] { CloseAlert(); });
}

}  // namespace dawdle::block_puzzle
