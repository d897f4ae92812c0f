// Tower stacking: a crane drops storeys on a tower. The course of a game, its score and the player's coins.
#pragma once

#include "shell/shell.h"

namespace dawdle::tower_stacking {

class PlayerController;

enum class GameState { Prepare, Playing, Paused, PreGameOver, GameOver };

class GameManager : public Component {
 public:
  static inline Ref<GameManager> Instance;
  static inline Event<GameState, GameState> GameStateChanged;  ///< The new state, then the old.
  static inline PerRun<int> GameCount;                         ///< Games lost since launch.

  int targetFrameRate = 30;
  int life = 0;
  float minSwaying = 0.5f, maxSwaying = 5;
  int increaseSwayingPoint = 5;       ///< Never 0.
  float increaseSwayingRatio = 0.5f;  ///< Sway for each block.
  float tiltValue = 0.15f;            ///< How much a leaning stack adds to the rocking.
  Vec3 localScale{5, 6, 5};           ///< Of a block.
  float deviation = 0.1f;             ///< Block widths off centre that still count as perfect,
  float fallBias = 0.5f;              ///< and from which a block falls.
  int scoreUp = 1, scoreUpPerfect = 2, earnCoin = 2;
  float timeScaleUpCube = 0.15f;
  float craneSwingingRadius = 6;  ///< The rope bobs by this many units, and swings by three times as many degrees.
  float craneSwingingSpeed = 2;   ///< Radians a second.
  float cloudSpeedMin = 0.5f, cloudSpeedMax = 3;
  int cloudSizeMin = 3, cloudSizeMax = 10;
  float cameraSpeed = 2;  ///< Smoothing time of the pan over the finished tower.
  Ref<PlayerController> playerController;
  Ref<Object> hookTrans;  ///< Where the hanging block is held.

  GameState gameState() const { return _gameState; }
  void SetGameState(GameState state);
  void PrepareGame();
  void StartGame();
  void GameOver();
  /// Reloads the scene, which then starts playing by itself.
  void RestartGame(float delay);
  void HidePlayer() { SetPlayerShown(false); }
  void ShowPlayer() { SetPlayerShown(true); }

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void SetPlayerShown(bool shown);

  static inline PerRun<bool> isRestart;
  GameState _gameState = GameState::Prepare;
};

inline GameManager& Game() { return *GameManager::Instance; }

class ScoreManager : public Component {
 public:
  static inline Ref<ScoreManager> Instance;
  static inline Event<int> ScoreUpdated, HighscoreUpdated;

  int Score = 0, HighScore = 0;
  bool HasNewHighScore = false;

  void AddScore(int amount);
  void UpdateHighScore(int newHighScore);
  void Reset();

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override { Reset(); }
};

class CoinManager : public Component {
 public:
  static inline Ref<CoinManager> Instance;
  static inline Event<int> CoinsUpdated;

  int initialCoins = 0;

  int Coins() const { return _coins; }
  void AddCoins(int amount);
  /// The caller checks the balance.
  void RemoveCoins(int amount) { AddCoins(-amount); }
  void Reset();
  /// `AddCoins` that also works while the scene is being taken down.
  static void Deposit(int amount);

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override { Reset(); }

  int _coins = 0;
};

/// A coin that spins and bobs.
class CoinController : public Component {
 public:
  /// Flies up, and is put away under the coin manager.
  Sequence GoUp();

 private:
  void OnStart() override { Bounce(); }
  void OnUpdate() override { object()->RotateLocal({0, 2, 0}); }
  Sequence Bounce();

  bool stop = false;
};

}  // namespace dawdle::tower_stacking
