#pragma once

#include <array>

#include "platform/ui/text.h"
#include "shell/daily/visit_dates.h"

namespace dawdle {

/// Greets the user on the first visit of each day, and counts a streak of up to six. The coins are only shown.
class DailyRewards : public Component {
 public:
  static constexpr int kLastDay = 6;
  /// By reward day.
  static constexpr std::array<int, 7> DailyRewardAmount{0, 100, 200, 300, 400, 500, 1000};
  /// The day of the streak, 1..6; 0 before there is one.
  static inline PerRun<int> LevelReward;
  bool rewardCompleted = false;

  explicit DailyRewards(VisitDate today) : _today(today) {}

  void Collect();
  /// Counts the day's coins up, once, and sends the panel away. The last day has no count.
  void TakeReward();
  void TakeSixthReward() { rewardCompleted = true; }

 private:
  void OnWake() override;
  void OnFocus(bool focused) override;
  void OnDestroy() override;
  void Greet(VisitGap gap);
  Sequence moneyCounter(int amount);

  VisitDate _today;
  Ref<Text> moneyText;
  Ref<Object> _panel;
};

/// Builds the calendar on a canvas of its own. It stays out of sight unless today is a new day.
Ref<DailyRewards> AddDailyRewards(Scene& scene, VisitDate today = VisitDate::Today());

}  // namespace dawdle
