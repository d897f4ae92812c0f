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

TEST(Lamp, WithSoundOffTheSwitchStillPulsesButStaysQuiet) {
  for (const int sound : {0, 1}) {
    Driver driver;
    driver.Open("Lamp");
    driver.Wait(0.2f);
    Store::SetInt("Sound", sound);
    const int pulses = Haptics::pulsesFired(), started = Audio::soundsStarted();
    driver.Tap("Button");
    driver.Tap("Shade");
    EXPECT_EQ(Haptics::pulsesFired() - pulses, 2) << sound;
    EXPECT_EQ(Audio::soundsStarted() - started, sound == 0 ? 2 : 0) << sound;
  }
}

}  // namespace
}  // namespace dawdle::tap_toys
