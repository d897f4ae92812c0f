#include "toys/fidget/pop_it/electric_pop_it.h"

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace dawdle::pop_it {
namespace {

std::vector<std::string> Bubbles(bool lit) {
  std::vector<std::string> names;
  for (const Ref<Object>& bubble : Scene::Find<ElectricPopit>()->popObjects) {
    if ((bubble->tag == ElectricPopit::CorrectPopTag) == lit && bubble->Get<BoxCollider>()->enabled()) {
      names.push_back(bubble->name);
    }
  }
  return names;
}

/// Pops the lit bubbles of one board by touch, and waits for the next board to be ready.
void ClearBoard(Driver& driver) {
  for (const std::string& name : Bubbles(true)) driver.Tap(Spot(name));
  driver.Wait(1.8f);
}

class ElectricPopItTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver.Open("ElectricPopIt");
    driver.Wait(1);
    game = ElectricPopItController::Instance;
  }
  Driver driver;
  Ref<ElectricPopItController> game;
};

TEST_F(ElectricPopItTest, LightsTwoToFiveAndOnlyThoseEndABoard) {
  const int lit = Bubbles(true).size();
  EXPECT_GE(lit, 2);
  EXPECT_LE(lit, 5);
  for (const std::string& name : Bubbles(false)) driver.Tap(Spot(name));
  driver.Wait(1);
  EXPECT_EQ(game->rounds(), 0);
  EXPECT_EQ(Bubbles(false).size(), 0u);
  // Each unlit pop cost a step of the countdown.
  EXPECT_LT(game->timer(), 60 - 10);
}

TEST_F(ElectricPopItTest, ThreeBoardsMakeALevelThatIsStoredWhenTheNextBegins) {
  ClearBoard(driver);
  EXPECT_EQ(game->rounds(), 1);
  EXPECT_GE(Bubbles(true).size(), 2u);  // The turned board lights a new set.
  ClearBoard(driver);
  ClearBoard(driver);
  EXPECT_TRUE(driver.IsShown("Level Complete"));
  EXPECT_FALSE(Store::Has(ElectricPopItController::PrefName));
  const int left = game->timer();

  driver.Tap(Spot("Continue"));
  driver.Wait(1);
  EXPECT_TRUE(driver.HasText("Level 2"));
  EXPECT_TRUE(driver.HasText("Record: Level 1"));
  EXPECT_EQ(Store::GetInt(ElectricPopItController::PrefName), 2);
  EXPECT_EQ(Store::GetInt(ElectricPopItController::RecordLevelPrefName), 1);
  EXPECT_EQ(game->rounds(), 0);
  // The countdown goes on from where it was, one step at a time.
  EXPECT_LE(game->timer(), left);
  const int before = game->timer();
  driver.Wait(13);
  EXPECT_EQ(game->timer(), before - 10);
}

TEST_F(ElectricPopItTest, ALevelContinuedWithinAStepOfItsEndStillCountsDownOneStepAtATime) {
  ClearBoard(driver);
  ClearBoard(driver);
  std::vector<std::string> lit = Bubbles(true);
  const std::string last = lit.back();
  lit.pop_back();
  for (const std::string& name : lit) driver.Tap(Spot(name));
  // Timed so that the panel comes up just before the next step of the countdown.
  const int now = game->timer();
  driver.WaitUntil([&] { return game->timer() != now; }, 2);
  driver.Wait(0.85f);
  driver.Tap(Spot(last));
  ASSERT_TRUE(driver.WaitUntil([&] { return driver.IsShown("Continue"); }, 3));
  driver.Tap(Spot("Continue"));
  driver.Wait(1);
  const int before = game->timer();
  driver.Wait(13);
  EXPECT_EQ(game->timer(), before - 10);
}

TEST_F(ElectricPopItTest, AWrongPopOnTheLastStepFailsTheLevelAndRetryingRefillsTheTimer) {
  driver.WaitUntil([&] { return game->timer() == 1; }, 80);
  driver.Tap(Spot(Bubbles(false)[0]));
  driver.Tap(Spot(Bubbles(false)[0]));
  EXPECT_TRUE(driver.HasText("0"));
  EXPECT_FALSE(driver.IsShown("Level Failed"));
  driver.Wait(1.4f);
  ASSERT_TRUE(driver.IsShown("Level Failed"));
  // The panel's button does not pop the bubble behind it.
  const size_t pressable = Bubbles(false).size() + Bubbles(true).size();
  driver.Tap(Spot("Retry"));
  EXPECT_EQ(Bubbles(false).size() + Bubbles(true).size(), pressable);
  driver.Wait(1);
  EXPECT_EQ(game->timer(), 60);
  EXPECT_TRUE(driver.HasText("Level 1"));
  EXPECT_FALSE(driver.IsShown("Level Failed"));
}

TEST(ElectricPopIt, StoredLevelsOutOfRangeStartAfresh) {
  for (const char* bad : {"-3", "\"two\"", "99999999999"}) {
    Driver driver;
    driver.Play(
        fmt::format("set \"Electronic Pop\" {0}\nset \"Electronic Pop Record\" {0}\nopen \"ElectricPopIt\"", bad));
    EXPECT_TRUE(driver.HasText("Level 1")) << bad;
    EXPECT_TRUE(driver.HasText("Record: Level 0")) << bad;
  }
}

}  // namespace
}  // namespace dawdle::pop_it
