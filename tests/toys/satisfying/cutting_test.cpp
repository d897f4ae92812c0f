#include "toys/satisfying/cutting/cutting.h"

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace dawdle::cutting {
namespace {

int Tagged(const char* tag) {
  int found = 0;
  Scene::Visit([&](Object& object) { found += object.tag == tag; });
  return found;
}

TEST(BarCutter, EachBarCountsOnceHoweverOftenTheBladeMeetsIt) {
  Driver app;
  app.Open("BarCutter");
  app.Wait(0.5f);
  const auto cutter = CutterController::Instance;
  app.Down(0, "Cutter");
  app.Move(0, Spot(0.5, 0.55), 0.6f);  // Into the first rows,
  app.Move(0, Spot(0.5, 0.8), 0.5f);   // back out through the fallen bars,
  app.Move(0, Spot(0.5, 0.55), 0.5f);  // and in again.
  app.Up(0);
  app.Frames(2);
  const int standing = Tagged(kFrontBarsTag);
  EXPECT_GT(cutter->count, 0);
  EXPECT_LT(standing, OuterBarsMovement::kFullSet);
  EXPECT_EQ(cutter->count + standing, OuterBarsMovement::kFullSet);
  EXPECT_EQ(Tagged(kOuterBarsTag), 0) << "no refill yet";
}

TEST(BarCutter, FrontBarsRefillAtExactlySixtyFourAndOuterBarsAtSixtyFourOrMore) {
  Driver app;
  app.Open("BarCutter");
  app.Frames(2);
  const auto cutter = CutterController::Instance;
  cutter->count = 65;
  app.Frames(2);
  EXPECT_EQ(Tagged(kOuterBarsTag), 0);
  EXPECT_EQ(cutter->count, 65);

  cutter->count = 64;
  app.Frames(1);
  EXPECT_EQ(cutter->count, 0);
  EXPECT_EQ(Tagged(kOuterBarsTag), 64);
  cutter->outerBarCount = 70;
  app.Frames(1);
  EXPECT_EQ(cutter->outerBarCount, 0);
  EXPECT_EQ(Tagged(kOuterBarsTag), 128);
  app.Wait(2.2f);
  for (const auto& refill : Scene::FindAll<OuterBarsMovement>()) {
    EXPECT_NEAR(refill->bars->localPosition().z, OuterBarsMovement::kRestZ, 1e-3f);
  }
}

TEST(BarCutter, AnEmptiedHolderGoesAndTheCutBarsGoAfterFourSeconds) {
  Driver app;
  app.Open("BarCutter");
  app.Wait(0.3f);
  app.Drag("Cutter", Spot(0.5, 0.2), 1.2f);
  app.Frames(1);
  ASSERT_EQ(Tagged(kFrontBarsTag), 0);
  const Ref<Object> holder = Scene::Find("Crayons/Crayons Holder");
  ASSERT_TRUE(holder);
  EXPECT_GT(holder->childCount(), 0) << "the cut bars are still falling";
  app.Wait(CutterController::kLifetime + 0.2f);
  EXPECT_FALSE(holder);
}

}  // namespace
}  // namespace dawdle::cutting
