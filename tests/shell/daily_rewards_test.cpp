/*
 * Opens a calendar scene with a chosen last visit, stored day and current date, then checks the
 * day reached, the panel and the coins. Each Visit passes through the empty scene, so that the
 * stored values are written while no calendar is open to change them.
 */
#include "shell/daily/daily_rewards.h"

#include "platform/engine.h"
#include "platform/input/feed.h"
#include "support/engine_test.h"

namespace dawdle {
namespace {

class DailyRewardsTest : public EngineTest {
 protected:
  static void Visit(const std::string& lastSeen, int storedDay, VisitDate today) {
    Scenes::Load("Empty");
    Engine::LoadNow();
    Store::SetString("VremeQuit", lastSeen);
    Store::SetInt("LevelReward", storedDay);
    // Registered again each time, because the builder carries the date of this visit.
    Scenes::Register("Calendar", [today](Scene& scene) { AddDailyRewards(scene, today); });
    Scenes::Load("Calendar");
    Frames(60);
  }

  static bool PanelShown() { return static_cast<bool>(Scene::Find("Collect")); }

  static void TapCollect() {
    feed::FingerDown(0, Vec2(Scene::Find("Collect")->position()));
    feed::FingerUp(0);
    Frames(2);
  }
};

TEST_F(DailyRewardsTest, TheStreakFollowsTheCalendar) {
  struct Case {
    std::string lastSeen;
    int storedDay;
    VisitDate today;
    int day;
    std::string animated;  ///< Empty for no panel.
    bool marked = true;
  };
  // The next day adds one, the same or an earlier day changes nothing and shows no panel, and a
  // longer gap or a sixth day already reached starts again at 1. From 28 February to 1 March
  // counts as one step even in 2028, which has a 29th. A date that cannot be read or does not
  // exist gives 0.
  const Case cases[] = {
      {"03/14/2026", 2, {2026, 3, 15}, 3, "Day3"}, {"03/14/2026", 2, {2026, 3, 14}, 2},
      {"03/14/2026", 2, {2026, 3, 13}, 2},         {"03/14/2026", 2, {2026, 3, 17}, 1, "DayOne"},
      {"03/14/2026", 6, {2026, 3, 15}, 1, "Day1"}, {"03/14/2026", -5, {2026, 3, 15}, 1, "Day1"},
      {"03/14/2026", 2, {2027, 3, 15}, 1, "Day1"}, {"01/31/2026", 2, {2026, 2, 1}, 3, "Day3"},
      {"01/30/2026", 2, {2026, 2, 1}, 1, "Day1"},  {"02/28/2028", 2, {2028, 3, 1}, 3, "Day3"},
      {"04/30/2026", 5, {2026, 5, 1}, 6, "Day6"},  {"04/30/2026", 6, {2026, 5, 1}, 1, "Day1", false},
      {"12/31/2026", 2, {2027, 1, 1}, 3, "Day3"},  {"01/31/2026", 2, {2026, 6, 1}, 1, "Day1"},
      {"12/31/2026", 2, {2028, 1, 1}, 1, "Day1"},  {"02/31/2026", 2, {2026, 3, 1}, 0},
      {"yesterday", 2, {2026, 3, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} to {}/{}/{}", c.lastSeen, c.today.month, c.today.day, c.today.year));
    Visit(c.lastSeen + " 21:05:00", c.storedDay, c.today);
    // The default of -1 tells a missing value from a stored 0.
    EXPECT_EQ(Store::GetInt("LevelReward", -1), c.day);
    ASSERT_EQ(PanelShown(), !c.animated.empty());
    if (c.animated.empty()) continue;
    EXPECT_EQ(Scene::Find(c.animated)->Get<Animator>()->state(), "DailyRewardDay");
    EXPECT_EQ(Scene::Find(fmt::format("Day{}/Image", c.day))->Get<Image>()->color == kWhite, c.marked);
  }
}

TEST_F(DailyRewardsTest, CollectingCountsOnceAndSendsThePanelAway) {
  Visit("03/14/2026 21:05:00", 2, {2026, 3, 15});
  const auto coins = Scene::Find("CoinsHolder/AnimationHolder/Text")->Get<Text>();
  TapCollect();
  EXPECT_EQ(coins->text, "30");
  // A second call while the coins still count up from 30 must add nothing to the 300.
  Scene::Find<DailyRewards>()->TakeReward();
  Frames(90);
  EXPECT_EQ(coins->text, "300");
  EXPECT_FALSE(PanelShown());
  EXPECT_NE(Store::GetString("VremeQuit"), "03/14/2026 21:05:00");

  Visit("03/14/2026 21:05:00", 5, {2026, 3, 15});
  TapCollect();
  Frames(30);
  EXPECT_FALSE(PanelShown());
}

TEST_F(DailyRewardsTest, ComingBackToTheMenuIsNotANewDay) {
  Visit("03/14/2001 21:05:00", 2, VisitDate::Today());
  ASSERT_TRUE(PanelShown());
  // Nothing was collected, yet the visit alone has used up the day, so the reload offers no panel
  // and the day stays 1.
  Scenes::Reload();
  Frames(5);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Store::GetInt("LevelReward"), 1);
}

}  // namespace
}  // namespace dawdle
