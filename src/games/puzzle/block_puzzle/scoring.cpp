/*
 * Adds up points, runs the countdown and keeps the coin balance. The score and the balance change
 * at once, and their labels catch up over the following frames. A new balance is stored first and
 * then announced through `OnCoinBalanceUpdated`, which a `CoinBalance` label hears only while it
 * is enabled.
 */
#include "games/puzzle/block_puzzle/scoring.h"

#include "games/puzzle/block_puzzle/game_play.h"

namespace dawdle::block_puzzle {
namespace {

constexpr const char* kCoinsKey = "coinBalance";
constexpr float kTick = 0.1f;

}  // namespace

void ScoreManagerBlock::OnStart() {
  txtScore->Show(Score);
  highScore->Show(BestScore(GameController::gameMode));
}

void ScoreManagerBlock::AddScore(int scoreToAdd, bool doAnimate) {
  // `old` is the total before the cap, so the label counts up by what was really gained.
  const int old = std::exchange(Score, std::min(Score + scoreToAdd, kMostPoints));
  SetScore(old, Score);
  if (!doAnimate) return;
  constexpr float kMargin = 150;  // Keeps the digits on the screen.
  const Vec2 pointer = Input::PointerPosition();
  scoreAnimator->SetPosition({Clamp(pointer.x, kMargin, Screen::kSize.x - kMargin), std::min(pointer.y, popupTop), 0});
  txtAnimatedText->Show("+{}", scoreToAdd);
  scoreAnimator->SetActive(true);
  Tween::Restart(txtAnimatedText->object());
}

Sequence ScoreManagerBlock::SetScore(int lastScore, int currentScore) {
  // Integer division drops the remainder, so the exact total is set after the loop. From 100 to
  // 125 the step is 2: the label shows 102 up to 118, then 125.
  const int step = (currentScore - lastScore) / 10;
  for (int k = 1; k <= 9; ++k) {
    txtScore->text = Grouped(lastScore + k * step);
    co_await NextFrame();
  }
  txtScore->text = Grouped(currentScore);
  co_await Seconds(1);
  scoreAnimator->SetActive(false);
}

void Timer::ResumeTimer() {
  // Resuming a timer that already runs changes nothing, so calls need not pair up with pauses.
  if (!HasCall("ElapseTimer")) Every("ElapseTimer", kTick, kTick, [this] { ElapseTimer(); });
}

void Timer::ElapseTimer() {
  timeRemaining -= kTick;
  SetTimeSlider(timeRemaining);
}

void Timer::SetTimeSlider(float seconds) {
  if (seconds <= 0) return GamePlay::Instance()->End(GameOverReason::TIME_OVER);
  imageProgress->fillAmount = seconds / MaxTimeCounter;
  // Twelve seconds lies halfway between the two colours.
  imageProgress->color = Lerp(kit::kCoral, kit::kMint, InverseLerp(10, 14, seconds));
}

void CurrencyManager::OnChosen() { coinBalance = Store::GetInt(kCoinsKey, InitialCoinBalance, 0, kMostPoints); }

void CurrencyManager::AddCoinBalance(int coins) {
  coinBalance = std::min(coinBalance + coins, kMostPoints);
  Store::SetInt(kCoinsKey, coinBalance);
  OnCoinBalanceUpdated(coinBalance);
}

bool CurrencyManager::deductBalance(int coins) {
  if (coins > coinBalance) return false;
  // Spending takes the same path as earning, so it is stored and announced too.
  AddCoinBalance(-coins);
  return true;
}

void CoinBalance::OnEnable() {
  CurrencyManager::OnCoinBalanceUpdated.Listen(this, &CoinBalance::SetCoinBalance);
  SetCoinBalance(CurrencyManager::Instance()->GetCoinBalance());
}

Sequence CoinBalance::SetCoinBalance(int target) {
  // Counts from what the label shows now, commas removed. A change below 50 gives a step of 0, so
  // the label holds for 49 frames and then jumps.
  std::string digits = txtCoinBalance->text;
  std::erase(digits, ',');
  int shown = Extentions::TryParseInt(digits);
  const int step = (target - shown) / 50;
  for (int k = 1; k <= 49; ++k) {
    txtCoinBalance->text = Grouped(shown += step);
    co_await EndOfFrame();
  }
  txtCoinBalance->text = Grouped(target);
}

}  // namespace dawdle::block_puzzle
