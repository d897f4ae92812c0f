/*
 * Checks that a dimple board turns over once its last dimple is pushed, and that choosing another
 * board starts it afresh. GameManagerFx counts pushed dimples in childindex and goes back to 0
 * when the board turns.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "shell/shell.h"

namespace dawdle {
namespace {

// What the weight means depends on the side facing the player: a push from the front goes to 100,
// one from the back returns to 0.
float Weight(const std::string& dimple) { return Scene::Find(dimple)->Get<MeshRenderer>()->blendWeight(0); }
float Turn() { return Scene::Find("Holder")->euler().y; }

void TapAll(Driver& driver, const char* board, int count) {
  for (int i = 1; i <= count; ++i) driver.Tap(Spot(fmt::format("{} {}", board, i)));
}

TEST(SimpleDimple, ABoardTurnsOnlyAfterItsLastDimpleAndOffersThemAgainFromTheBack) {
  Driver driver;
  driver.Open("SimpleDimple");
  driver.Tap(Spot("Boards 1"));
  TapAll(driver, "Nine", 8);
  driver.Wait(1.5f);
  EXPECT_NEAR(Turn(), 0, 0.1f);
  EXPECT_EQ(GameManagerFx::Instance->childindex, 8);
  // A second tap of a snapped dimple does nothing until the board has turned.
  driver.Tap(Spot("Nine 1"));
  EXPECT_EQ(GameManagerFx::Instance->childindex, 8);

  TapAll(driver, "Nine", 9);  // Only the ninth is still pressable.
  driver.Wait(0.9f);
  // The turn begins only after a pause: nothing has moved at 0.9 s, and it is complete by 2.1 s.
  EXPECT_NEAR(Turn(), 0, 0.1f);
  driver.Wait(1.2f);
  EXPECT_NEAR(Turn(), 180, 0.1f);
  EXPECT_NEAR(Scene::Find("Holder")->position().z, 0, 1e-3f);
  EXPECT_EQ(GameManagerFx::Instance->childindex, 0);
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(Weight(fmt::format("Nine {}", i)), 100);

  driver.Tap(Spot("Nine 5"));
  driver.Wait(0.4f);
  EXPECT_EQ(Weight("Nine 5"), 0);
  // Nine 5 is already pushed, so eight of these taps count and complete the side.
  TapAll(driver, "Nine", 9);
  driver.Wait(2.2f);
  EXPECT_NEAR(Turn(), 0, 0.1f);
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(Weight(fmt::format("Nine {}", i)), 0);
}

TEST(SimpleDimple, ChoosingABoardShowsOnlyItFreshAndFacingFront) {
  Driver driver;
  driver.Open("SimpleDimple");
  TapAll(driver, "Trio", 3);
  driver.Wait(1.3f);  // Half way through its turn.
  // Leaving and returning in mid-turn must drop the unfinished turn along with the pushes and
  // their count.
  driver.Tap(Spot("Boards 2"));
  driver.Tap(Spot("Boards 0"));
  driver.Wait(1);
  EXPECT_TRUE(driver.IsShown("Trio"));
  EXPECT_FALSE(driver.IsShown("Flower"));
  EXPECT_NEAR(Turn(), 0, 0.1f);
  EXPECT_EQ(Weight("Trio 2"), 0);
  EXPECT_EQ(GameManagerFx::Instance->childindex, 0);
  driver.Tap(Spot("Trio 2"));
  driver.Wait(0.4f);
  EXPECT_EQ(Weight("Trio 2"), 100);
}

}  // namespace
}  // namespace dawdle
