#include <gtest/gtest.h>

#include "drive/driver.h"
#include "toys/fidget/tap_toys/glass.h"

namespace dawdle::tap_toys {
namespace {

std::vector<int> CrackOrders() {
  std::vector<int> orders;
  for (const auto& sprite : Scene::FindAll<SpriteRenderer>()) {
    if (sprite->object()->name == "Crack") orders.push_back(sprite->sortingOrder);
  }
  std::ranges::sort(orders);
  return orders;
}

TEST(Glass, EachCrackDrawsOverTheLastAndAMissLeavesNone) {
  Driver driver;
  driver.Open("Glass");
  driver.Tap(Spot(0.5f, 0.9f));  // The sill.
  driver.Wait(0.1f);
  EXPECT_TRUE(CrackOrders().empty());
  driver.Tap("Pane");
  driver.Tap(Spot(0.3f, 0.3f));
  driver.Wait(0.1f);
  EXPECT_EQ(CrackOrders(), (std::vector<int>{4, 5}));
  EXPECT_EQ(Scene::Find<GlassBreak>()->glassBreakImageSortLayer, 6);
  driver.Wait(GlassBreak::kLifeSeconds);
  EXPECT_TRUE(CrackOrders().empty());
}

}  // namespace
}  // namespace dawdle::tap_toys
