/*
 * Runs the course of a game and keeps its score and coins. GameManager changes state through
 * SetGameState, which tells the listeners; the PlayerDied event ends a game, and a restart reloads
 * the scene with a flag that makes PrepareGame start at once. The score and coin managers read
 * their stored values in Reset, write changes back and announce them.
 */
#include "games/arcade/tower_stacking/game.h"

#include "games/arcade/tower_stacking/player_controller.h"
#include "games/arcade/tower_stacking/sound_manager.h"

namespace dawdle::tower_stacking {
namespace {

constexpr const char *kBestKey = "HIGHSCORE", *kCoinsKey = "TRELM_COINS";

int StoredCount(const char* key, int fallback = 0) { return Store::GetInt(key, fallback, 0, 1'000'000'000); }

}  // namespace

void GameManager::OnWake() {
  if (Instance) DestroyNow(Instance->object());
  Instance = this;
}

void GameManager::OnEnable() { PlayerController::PlayerDied.Listen(this, &GameManager::GameOver); }
void GameManager::OnDisable() { PlayerController::PlayerDied.Remove(this); }

void GameManager::OnStart() {
  Time::SetTargetFrameRate(targetFrameRate);
  PrepareGame();
}

void GameManager::SetGameState(GameState state) {
  // The exchange happens before the event is raised, so listeners already find the new state in
  // place.
  if (state != _gameState) GameStateChanged(state, std::exchange(_gameState, state));
}

void GameManager::PrepareGame() {
  SetGameState(GameState::Prepare);
  // Reading the flag also clears it, so one call of RestartGame skips the wait only once.
  if (std::exchange(*isRestart, false)) StartGame();
}

void GameManager::StartGame() {
  SetGameState(GameState::Playing);
  SoundManager& sounds = *SoundManager::Instance;
  if (sounds.background.clip) sounds.PlayMusic(sounds.background, true);
}

void GameManager::GameOver() {
  SoundManager& sounds = *SoundManager::Instance;
  if (sounds.background.clip) sounds.StopMusic();
  sounds.PlaySound(sounds.gameOver);
  SetGameState(GameState::GameOver);
  ++*GameCount;
  VibrateHeavy();
}

void GameManager::RestartGame(float delay) {
  isRestart = true;
  After(delay, Scenes::Reload);
}

void GameManager::SetPlayerShown(bool shown) {
  if (playerController) playerController->object()->SetActive(shown);
}

void ScoreManager::Reset() {
  Score = 0;
  HighScore = StoredCount(kBestKey);
  HasNewHighScore = false;
}

void ScoreManager::AddScore(int amount) {
  Score += amount;
  ScoreUpdated(Score);
  // Compared before UpdateHighScore, which raises HighScore to the score and would make this
  // false.
  HasNewHighScore = HighScore < Score;
  UpdateHighScore(Score);
}

void ScoreManager::UpdateHighScore(int newHighScore) {
  if (newHighScore <= HighScore) return;
  HighScore = newHighScore;
  Store::SetInt(kBestKey, HighScore);
  HighscoreUpdated(HighScore);
}

void CoinManager::Reset() { _coins = StoredCount(kCoinsKey, initialCoins); }

void CoinManager::AddCoins(int amount) {
  _coins += amount;
  Store::SetInt(kCoinsKey, _coins);
  CoinsUpdated(_coins);
}

void CoinManager::Deposit(int amount) {
  if (Instance) return Instance->AddCoins(amount);
  Store::SetInt(kCoinsKey, StoredCount(kCoinsKey) + amount);
}

Sequence CoinController::Bounce() {
  const float restY = object()->position().y;
  for (float elapsed = 0; !stop; elapsed += Time::Delta()) {
    // Moves by the difference from a height based on `restY`, so errors do not build up; the coin
    // stays within 0.5 above its rest.
    object()->Move(kUp * (restY + PingPong(elapsed, 0.5f) - object()->position().y));
    co_await NextFrame();
  }
}

Sequence CoinController::GoUp() {
  // Ends Bounce, which would otherwise pull the coin back to its old height during the flight.
  stop = true;
  co_await Tween::Y(object(), object()->position().y + 10, 0.5f).Ease(Ease::Linear);
  if (const auto collider = Get<MeshCollider>()) collider->SetEnabled(true);
  object()->SetPosition({});
  object()->SetParent(CoinManager::Instance->object());
  object()->SetActive(false);
}

}  // namespace dawdle::tower_stacking
