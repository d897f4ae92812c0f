/*
 * Decides on waking whether today is a new day of the streak, shows the panel if so, and runs the
 * count when the reward is collected. The day number and the time last seen are kept in the store,
 * and comparing that time with today gives the gap that `Greet` acts on. The panel must be built
 * first, since its parts are found by name.
 */
#include "shell/daily/daily_rewards.h"

#include "platform/animation/animator.h"
#include "platform/storage/store.h"
#include "platform/ui/image.h"

namespace dawdle {
namespace {

constexpr const char* kLastSeenKey = "VremeQuit";
constexpr const char* kDayKey = "LevelReward";

void StoreLastSeen() { Store::SetString(kLastSeenKey, LocalTimeText()); }

}  // namespace

void DailyRewards::OnWake() {
  _panel = Scene::Find("DailyReward");
  moneyText = _panel->FindChild("AnimationHolder/Body/CoinsHolder/AnimationHolder/Text")->Get<Text>();
  // `moneyCounter` reads its starting number back from this text, so it must hold digits.
  moneyText->text = "0";

  const auto lastSeen = VisitDate::Parse(Store::GetString(kLastSeenKey));
  // A first visit has no gap to measure, so the day is set to 0 and the panel stays hidden.
  if (!lastSeen) return Store::SetInt(kDayKey, LevelReward = 0);
  LevelReward = Store::GetInt(kDayKey, 0, 0, kLastDay);
  if (const VisitGap gap = GapBetween(*lastSeen, _today); gap != VisitGap::None) Greet(gap);
}

void DailyRewards::Greet(VisitGap gap) {
  const bool streakHolds = gap == VisitGap::NextDay || gap == VisitGap::NextDayAfterThirtyDayMonth;
  const bool roundOver = *LevelReward == kLastDay;
  // A stored 3 becomes 4 on the next day; a missed day, or a finished round of six, leads back to
  // 1.
  LevelReward = streakHolds && !roundOver ? *LevelReward + 1 : 1;
  Store::SetInt(kDayKey, LevelReward);

  _panel->Get<Animator>()->Play("DailyRewardArrival");
  const Ref<Object> body = _panel->FindChild("AnimationHolder/Body");
  const std::string tile = fmt::format("Day{}", *LevelReward);
  if (!(roundOver && gap == VisitGap::NextDayAfterThirtyDayMonth))
    body->FindChild(tile + "/Image")->Get<Image>()->color = kWhite;
  // `DayOne` lights the same tile as `Day1` but changes the caption too.
  body->FindChild(gap == VisitGap::Missed ? "DayOne" : tile)->Get<Animator>()->Play("DailyRewardDay");
}

void DailyRewards::Collect() { *LevelReward < kLastDay ? TakeReward() : TakeSixthReward(); }

void DailyRewards::TakeReward() {
  if (!std::exchange(rewardCompleted, true) && *LevelReward != kLastDay)
    moneyCounter(DailyRewardAmount.at(*LevelReward));
}

Sequence DailyRewards::moneyCounter(int amount) {
  constexpr int kSteps = 10;
  const int start = std::stoi(moneyText->text);
  for (int step = 1; amount != 0 && step <= kSteps; ++step) {
    // Worked out from the start each time, so rounding never adds up: from 0, an amount of 100
    // shows 10, 20 and so on to exactly 100.
    moneyText->Show(start + amount * step / kSteps);
    co_await Seconds(0.07f);
  }
  StoreLastSeen();
  co_await Seconds(0.2f);
  _panel->Get<Animator>()->Play("DailyRewardDeparting");
}

void DailyRewards::OnFocus(bool focused) {
  if (!focused) StoreLastSeen();
}

// On quitting, and on leaving for an activity too: else each return to the menu would count as a new day.
void DailyRewards::OnDestroy() { StoreLastSeen(); }

}  // namespace dawdle
