// What holds of every activity, whatever it is.
#include <gtest/gtest.h>

#include <filesystem>

#include "drive/monkey.h"
#include "platform/engine.h"
#include "platform/storage/store.h"
#include "shell/icons.h"
#include "shell/registry.h"

namespace dawdle {
namespace {

class EveryActivity : public testing::TestWithParam<std::string> {};

TEST_P(EveryActivity, HasAnIconIsDrawnAndSurvivesRandomPlay) {
  EXPECT_TRUE(std::filesystem::exists(IconPath(GetParam())));
  Driver driver({.width = 108, .height = 192});
  driver.Open(GetParam());
  driver.Picture();
  Monkey(driver, GetParam(), {.seconds = 20});
  driver.Picture();
}

TEST_P(EveryActivity, IsSilentWithSoundOffAndCanBeLeftInTheMiddleOfPlay) {
  Driver driver({.seed = 2});
  Store::SetInt("Sound", 1);
  driver.Open(GetParam());
  Monkey(driver, GetParam(), {.seconds = 6, .roams = false});
  // Some games have a switch of their own for the same setting, which random play may find.
  if (Store::GetInt("Sound") == 1) {
    EXPECT_FALSE(driver.Heard());
  }
  driver.Down(0, {0.5, 0.5});
  driver.Open(kFavouritesScene);
  driver.Up(0);
  driver.Wait(1);
  EXPECT_EQ(driver.scene(), kFavouritesScene);
  EXPECT_EQ(Time::Scale(), 1);
}

// Whatever an activity stores may come back damaged: each of its keys, and the shell's, turned negative, huge,
// fractional or into text, must give a scene that opens and plays without a fault.
TEST_P(EveryActivity, PlaysOnWhenWhatItStoredComesBackDamaged) {
  Driver driver({.seed = 3});
  driver.Open(GetParam());
  Monkey(driver, GetParam(), {.seconds = 8, .roams = false});
  const std::vector<std::string> keys = Store::Keys();
  const std::vector<std::function<void(const std::string&)>> damages = {
      [](const std::string& key) { Store::SetInt(key, -7); },
      [](const std::string& key) { Store::SetInt(key, std::numeric_limits<int>::max()); },
      [](const std::string& key) { Store::SetFloat(key, 1e30f); },
      [](const std::string& key) { Store::SetString(key, "\xff{not a value"); },
  };
  for (const auto& damage : damages) {
    for (const std::string& key : keys) damage(key);
    driver.Open(GetParam());
    Monkey(driver, GetParam(), {.seconds = 3, .roams = false});
  }
}

// A build of only part of the tree may have no activity.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryActivity);
INSTANTIATE_TEST_SUITE_P(, EveryActivity, testing::ValuesIn(ActivityScenes()), [](const auto& scene) {
  std::string name = scene.param;
  std::ranges::replace(name, ' ', '_');
  return name;
});

}  // namespace
}  // namespace dawdle
