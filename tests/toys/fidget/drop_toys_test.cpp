#include <gtest/gtest.h>

#include "drive/driver.h"
#include "toys/fidget/drop_toys/bulbs.h"

namespace dawdle::drop_toys {
namespace {

TEST(Bulbs, EveryFiftyBulbsComeQuickerAndFallFasterDownToTheShortestDelay) {
  Driver driver;
  driver.Open("Bulbs");
  const Ref<BulbManger> bulbs = BulbManger::Instance;
  ASSERT_TRUE(bulbs);

  // Spawn 51 is counted as soon as the 50th bulb is out.
  ASSERT_TRUE(driver.WaitUntil([&] { return bulbs->count == 51; }, 45));
  EXPECT_FLOAT_EQ(bulbs->bulbSpawnerTimeDelay, 0.7f);
  EXPECT_FLOAT_EQ(bulbs->gravityAmount, 0.5f);
  const float fiftyFirst = Time::SinceSceneLoad();
  ASSERT_TRUE(driver.WaitUntil([&] { return bulbs->count == 52; }, 1));
  EXPECT_NEAR(Time::SinceSceneLoad() - fiftyFirst, 0.7f, 0.03f);

  ASSERT_TRUE(driver.WaitUntil([&] { return bulbs->count == 251; }, 130));
  EXPECT_EQ(bulbs->bulbSpawnerTimeDelay, BulbManger::kShortestDelay);
  ASSERT_TRUE(driver.WaitUntil([&] { return bulbs->count == 301; }, 20));
  EXPECT_EQ(bulbs->bulbSpawnerTimeDelay, BulbManger::kShortestDelay);
  EXPECT_NEAR(bulbs->gravityAmount, 1.0f, 1e-4f);

  // Nothing is left lying about: no bulb outlives its five seconds.
  EXPECT_LE(Scene::FindAll<kr_CollionDetector>().size(), 5 / BulbManger::kShortestDelay + 1);
}

}  // namespace
}  // namespace dawdle::drop_toys
