/*
 * Opens the fish scene and counts fish by tag to check when they arrive on each side, how long
 * they stay and what a tap does to one. Each test has a Driver of its own, so its times run from
 * the opening of the scene.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "toys/fidget/bubble_wrap/bubble_wrap.h"

namespace dawdle::bubble_wrap {
namespace {

int Fish(const char* tag) { return Scene::FindAllWithTag(tag).size(); }

TEST(FishTap, FishComeFromTheLeftAtOnceAndFromTheRightFourSecondsLaterAndLeaveAfterTwelve) {
  Driver driver;
  driver.Open("FishTap");
  EXPECT_EQ(Fish(kLeftFishTag), 1);
  EXPECT_EQ(Fish(kRightFishTag), 0);
  driver.Wait(3.9f);
  EXPECT_EQ(Fish(kLeftFishTag), 1);
  EXPECT_EQ(Fish(kRightFishTag), 0);
  driver.Wait(0.2f);
  EXPECT_EQ(Fish(kLeftFishTag), 2);
  EXPECT_EQ(Fish(kRightFishTag), 1);
  driver.Wait(8.8f);  // 12.9 s: the first has gone, the ones of 4, 8 and 12 s swim on.
  EXPECT_EQ(Fish(kLeftFishTag), 3);
  EXPECT_EQ(Fish(kRightFishTag), 3);
  const Ref<Object> fish = Scene::FindWithTag(kRightFishTag);
  EXPECT_LT(fish->position().x, 6);
  EXPECT_TRUE(fish->Get<SpriteRenderer>()->flipX);
}

TEST(FishTap, ATappedFishSplashesTurnsFleesAndIsGoneThreeSecondsLater) {
  Driver driver;
  driver.Open("FishTap");
  driver.Wait(1.5f);
  const Ref<Object> fish = Scene::FindWithTag(kLeftFishTag);
  const float y = fish->position().y;
  const int pulses = Haptics::pulsesFired();
  driver.Tap(Spot(fish));
  EXPECT_TRUE(driver.Heard());
  EXPECT_EQ(Haptics::pulsesFired(), pulses + 1);
  EXPECT_FALSE(fish->Get<BoxCollider>()->enabled());
  driver.Wait(0.4f);
  // A negative x scale mirrors the fish, so it faces the left edge it flees to.
  EXPECT_NEAR(fish->localScale().x, -0.5f, 1e-3f);
  driver.Wait(2);
  EXPECT_NEAR(fish->position().x, -5, 0.05f);
  EXPECT_NEAR(fish->position().y, y, 1e-3f);
  driver.Wait(0.7f);
  // A Ref tests false once its object is destroyed, here 0.4 + 2 + 0.7 = 3.1 s after the tap.
  EXPECT_FALSE(fish);
}

}  // namespace
}  // namespace dawdle::bubble_wrap
