// The score, the countdown and the coins.
#pragma once

#include "games/puzzle/block_puzzle/basics.h"
#include "games/puzzle/block_puzzle/singleton.h"

namespace dawdle::block_puzzle {

inline std::string BestScoreKey(GameMode mode) { return "BestScore_" + ModeName(mode); }
inline int BestScore(GameMode mode) { return Store::GetInt(BestScoreKey(mode), 0, 0, kMostPoints); }

class ScoreManagerBlock : public Singleton<ScoreManagerBlock> {
 public:
  int Score = 0;
  Ref<Text> txtScore, highScore, txtAnimatedText;
  Ref<Object> scoreAnimator;  ///< The popup of points. It plays its preset tweens each time.
  float popupTop = 1e9f;      ///< Logical pixels: the highest the popup's anchor goes, to keep it under the top row.

  void AddScore(int scoreToAdd, bool doAnimate);
  int GetScore() const { return Score; }
  /// Counts the label up.
  Sequence SetScore(int lastScore, int currentScore);

 private:
  void OnStart() override;
};

/// Counts down from when its object is first shown.
class Timer : public Component {
 public:
  int MaxTimeCounter = 60;
  float timeRemaining = 60;
  Ref<Image> imageProgress;

  void ElapseTimer();
  void SetTimeSlider(float seconds);
  void AddSeconds(int seconds) { timeRemaining = Clamp(timeRemaining + seconds, 0, MaxTimeCounter); }
  void PauseTimer() { CancelCalls("ElapseTimer"); }
  void ResumeTimer();
  int GetRemainingTime() const { return static_cast<int>(timeRemaining); }
  void SetTime(int seconds) { timeRemaining = static_cast<float>(seconds); }

 private:
  void OnStart() override { ResumeTimer(); }
};

class CurrencyManager : public Singleton<CurrencyManager> {
 public:
  static inline Event<int> OnCoinBalanceUpdated;
  int InitialCoinBalance = 100;
  int coinBalance = 0;

  int GetCoinBalance() const { return coinBalance; }
  void AddCoinBalance(int coins);
  /// False, and nothing changes, when there are too few.
  bool deductBalance(int coins);

 private:
  void OnChosen() override;
};

/// A label that counts its way to the balance.
class CoinBalance : public Component {
 public:
  Ref<Text> txtCoinBalance;

  Sequence SetCoinBalance(int target);

 private:
  void OnEnable() override;
  void OnDisable() override { CurrencyManager::OnCoinBalanceUpdated.Remove(this); }
};

}  // namespace dawdle::block_puzzle
