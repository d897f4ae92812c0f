/*
 * Checks how activities are registered, ordered and given icons, and that the real catalogue is
 * consistent. Temporary registrations add scenes, and the resulting order is read while they are
 * alive. The last test runs without the toy activities and walks over the registered records
 * themselves.
 */
#include "shell/icons.h"
#include "shell/shell_test.h"

namespace dawdle {
namespace {

using Registry = ShellTest;

// The registrations end with this function, so two calls do not see each other's scenes.
std::vector<std::string> OrderWith(const std::vector<std::string>& scenes) {
  std::list<Registration> registered;
  for (const std::string& scene : scenes) registered.emplace_back(ActivityInfo{scene, scene, {Category::Arcade}});
  return ActivityScenes();
}

TEST_F(Registry, OrderIgnoresWhoRegisteredFirstAndPartsNearCopies) {
  const std::vector<std::string> order = OrderWith({"Crate 1", "Crate 2", "Crate 3"});
  EXPECT_EQ(order, OrderWith({"Crate 3", "Crate 1", "Crate 2"}));
  const auto place = [&](const char* scene) { return std::ranges::find(order, scene) - order.begin(); };
  // More than 2 apart means that at least two other activities lie between neighbouring copies.
  EXPECT_GT(std::abs(place("Crate 1") - place("Crate 2")), 2);
  EXPECT_GT(std::abs(place("Crate 2") - place("Crate 3")), 2);
}

TEST_F(Registry, OnlyActivitiesLieBetweenTheMenus) {
  // Declared before the app starts, with the overlay switched off.
  const InnerScene inner({.scene = "Toy0 Inside", .activity = "Toy0", .build = [](Scene&) {}, .overlay = false});
  app().Open("Toy0 Inside");
  // An inner scene can be opened by name but has no place in the build order, hence the index of
  // -1. The vibration and sound managers exist there even without an overlay.
  EXPECT_EQ(Scene::Active().index(), -1);
  EXPECT_FALSE(app().IsShown("Home"));
  EXPECT_TRUE(VibrationManager::instance && SoundController::Instance);

  const std::vector<std::string>& order = Scenes::BuildOrder();
  EXPECT_EQ(order[1], "NewSelection");
  EXPECT_EQ(order.back(), "SelectionScene");
  // Cuts off the first two entries and the last one. What is left must match the activities in the
  // same order.
  EXPECT_EQ(std::vector(order.begin() + 2, order.end() - 1), ActivityScenes());
}

TEST_F(Registry, AMissingIconFileGivesAStandInAndAnUnknownSceneNone) {
  EXPECT_EQ(LoadIcon("Toy0").pixelSize(), Vec2(kIconPixels));
  EXPECT_FALSE(LoadIcon("00"));
}

/// A title counts its plays in the key-value store, so it must not be a key that something else uses.
TEST(Catalogue, EveryRecordIsCompleteAndItsTitleIsAKeyOfItsOwn) {
  // Starts with the keys already in use. A title that equals one of them, or an earlier title,
  // makes the insert below fail.
  std::set<std::string> keys{
      "Sound",     "Vibration",  "Music",        "Theme",        "ScrollPanel",    "NailHit",
      "Coin",      "CoinsTotal", "Hand",         "ToyNumber",    "Electronic Pop", "Electronic Pop Record",
      "COINS",     "LEVEL",      "DalgonaCandy", "DalgonaCount", "CuttingThings",  "nails",
      "time",      "Level",      "level",        "row",          "column",         "played",
      "HIGHSCORE", "A",          "Val",          "LevelReward",  "SixDayCount",    "VremeQuit"};
  std::set<std::string> scenes;
  for (const ActivityInfo& activity : Activities()) {
    SCOPED_TRACE(activity.scene);
    EXPECT_TRUE(keys.insert(activity.title).second) << activity.title;
    EXPECT_TRUE(scenes.insert(activity.scene).second);
    EXPECT_FALSE(activity.title.empty() || activity.categories.empty());
    // The prefix takes 17 of the 40 bytes, which leaves 23 for the scene name.
    EXPECT_LE(("Favorite_Removed_" + activity.scene).size(), 40u);
  }
}

}  // namespace
}  // namespace dawdle
