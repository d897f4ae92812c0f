/*
 * Checks that the shelf stores the number of the toy chosen, shows that toy again after a restart,
 * and falls back to the first toy when the stored number is unusable.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "toys/fidget/fx_activities/fx_activities.h"

namespace dawdle::fx {
namespace {

TEST(ToyShelf, ShowsTheLastToyChosenOnTheNextVisit) {
  Driver driver;
  driver.Open("ToyShelf");
  EXPECT_TRUE(driver.IsShown("Rubber Duck"));
  driver.Tap(Spot("Toys 2"));
  EXPECT_TRUE(driver.IsShown("Yo-Yo"));
  EXPECT_FALSE(driver.IsShown("Rubber Duck"));
  EXPECT_EQ(Store::GetInt(ToyActivityController::kToyKey), 2);
  driver.Restart();
  driver.Open("ToyShelf");
  EXPECT_TRUE(driver.IsShown("Yo-Yo"));
  EXPECT_EQ(Scene::FindAll<ToyActivityController>().front()->toyIndex(), 2);
}

TEST(ToyShelf, AStoredNumberThatNamesNoToyShowsTheFirst) {
  // Just past the end, negative, far too large, and text where a number belongs.
  for (const char* stored : {"4", "-1", "99999", "\"duck\""}) {
    Driver driver;
    // The setting is written before the scene opens.
    driver.Play(fmt::format("set \"ToyNumber\" {}\nopen \"ToyShelf\"", stored));
    EXPECT_TRUE(driver.IsShown("Rubber Duck")) << stored;
    EXPECT_EQ(Scene::Find<ToyActivityController>()->toyIndex(), 0) << stored;
  }
}

}  // namespace
}  // namespace dawdle::fx
