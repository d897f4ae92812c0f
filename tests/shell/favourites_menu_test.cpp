/*
 * Drives the selection menu through the whole app with simulated touches, then compares the icons
 * on screen, the stored lists and the sent events. Open starts the first use of the app, so ads
 * and extra activities have to be set up before it. The tests then hold, tap or drag tiles and
 * read the outcome from the scene tree, the key-value store or the analytics file. Waits matter
 * throughout, because presses, hints and panels depend on how long something lasts.
 */
#include "shell/menu/favourites/selection_script.h"
#include "shell/menu/favourites/suggest_game.h"
#include "shell/shell_test.h"

namespace dawdle {
namespace {

using testing::ElementsAre;

class FavouritesMenu : public ShellTest {
 protected:
  void Open() {
    app().Open("SelectionScene");
    app().Wait(1.1f);
  }
  // A failed ASSERT here leaves only this helper, so the calling test still goes on with its next
  // visit.
  void Visit(const std::string& scene) {
    app().Tap(InView(scene));
    ASSERT_TRUE(Reaches(scene, 0.1f));
    app().Tap("Home");
    ASSERT_TRUE(Reaches("SelectionScene", 0.1f));
  }
  static std::vector<std::string> IconsUnder(std::string_view name) {
    std::vector<std::string> scenes;
    if (const Ref<Object> parent = Scene::Find(name)) {
      for (const auto icon : parent->GetAllInChildren<ActivityIcon>()) scenes.push_back(icon->scene);
    }
    return scenes;
  }
  // Grows as the list moves towards its end and is 0 at the top.
  static float Scrolled() { return SelectionScript::Instance->selectionPanel->anchoredPosition().y; }
};

TEST_F(FavouritesMenu, ALongPressAddsAndInTheFavouritesSectionRemoves) {
  Open();
  Hold(InView("Toy2"), 1.1f);
  // The second press on the same tile must neither remove the favourite nor add it twice: outside
  // the favourites section a long press only adds.
  Hold(InView("Toy2"), 1.1f);
  // Odd toys are registered as Puzzle, so Toy7 has a tile on this page.
  app().Tap(InView("Puzzle"));
  Hold(InView("Toy7"), 1.1f);
  // The newest favourite comes first, and the list holds activity numbers, not scene names.
  EXPECT_EQ(Store::GetString("FavoriteActivities"),
            fmt::format(R"({{"favoriteActivity":[{},{}]}})", NumberOf("Toy7"), NumberOf("Toy2")));

  app().Tap(InView("Favourites"));
  EXPECT_THAT(IconsUnder("Favourite Slots"), ElementsAre("Toy7", "Toy2"));
  app().Play("wait 0.1\ntap \"Close Hint\"\nexpect store \"FavoriteRemovalTutorial\" 1\nwait 0.1");
  Hold("Toy7", 1.1f);
  EXPECT_THAT(IconsUnder("Favourite Slots"), ElementsAre("Toy2"));
  EXPECT_TRUE(Sent("Favorite_Added_Toy7") && Sent("Favorite_Removed_Toy7"));
  // Closing the hint stored its flag, so the second visit to a removal does not bring it back.
  EXPECT_FALSE(app().IsShown("Removal Hint"));

  app().Tap(InView("All"));
  // The second child of a tile is its favourite mark. It has to follow the removal made in the
  // other section.
  EXPECT_TRUE(InView("Toy2")->child(1)->active());
  EXPECT_FALSE(InView("Toy7")->child(1)->active());
  app().Tap(InView("Favourites"));
  Hold(InView("Toy2"), 1.1f);
  EXPECT_TRUE(app().HasText("No favourites yet"));
}

TEST_F(FavouritesMenu, ADragIsNoPressAndAShortHoldIsATap) {
  Open();
  const float before = Scrolled();
  // The finger rests for 1.5 s after moving, longer than a long press needs. Having moved, it must
  // neither open a scene nor add a favourite.
  app().Play("down 0 0.5,0.6\nmove 0 0.5,0.5 0.2\nwait 1.5\nup 0\nwait 0.5\nexpect scene \"SelectionScene\"");
  EXPECT_GT(Scrolled(), before + 100);
  // The limit lies between this 0.9 s, which still opens the activity, and the 1.1 s used for long
  // presses.
  Hold(InView("Toy3"), 0.9f);
  EXPECT_EQ(app().scene(), "Toy3");
  EXPECT_FALSE(Store::Has("FavoriteActivities"));
}

TEST_F(FavouritesMenu, ShowsTheSevenLatestAndComesBackWhereItWasLeft) {
  Open();
  for (const int toy : {0, 1, 2, 3, 4, 5, 6, 7, 3}) Visit(fmt::format("Toy{}", toy));
  // After Toy0 to Toy7 the seven latest are 7 down to 1 and Toy0 has dropped out. The second visit
  // to Toy3 moves it to the front instead of listing it twice.
  EXPECT_THAT(IconsUnder("Recents"), ElementsAre("Toy3", "Toy7", "Toy6", "Toy5", "Toy4", "Toy2", "Toy1"));
  EXPECT_EQ(Store::GetInt("InAppGameReview"), 9);

  SelectionScript::Instance->selectionPanel->SetAnchoredPosition({0, 333});
  // The recent icons count from 0, so number 1 is the second one, Toy7.
  app().Play("tap \"Recent 1\"\nexpect scene \"Toy7\"\ntap \"Home\"\nwait 1");
  EXPECT_NEAR(Scrolled(), 333, 0.5);
}

TEST_F(FavouritesMenu, DamagedListsAreEmptyAndNumbersWithoutATileAreSkipped) {
  Open();
  // The third number is 2^32 + 1, which would turn into the valid number 1 if it were cut to 32
  // bits. The last list shows that a bad number costs only itself, and that a repeated one gives a
  // single icon.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"[1,", {}},
      {"[1.5]", {}},
      {"[4294967297]", {}},
      {fmt::format("[-1,{0},9999,{0}]", NumberOf("Toy4")), {"Toy4"}},
  };
  for (const auto& [list, shown] : cases) {
    Store::SetString("FavoriteActivities", R"({"favoriteActivity":)" + list + "}");
    Store::SetString("RecentActivities", R"({"recentActivity":)" + list + "}");
    // The store was changed behind the menu's back, so the scene is built again to read it.
    Scenes::Reload();
    app().Frames(3);
    app().Tap(InView("Favourites"));
    EXPECT_EQ(IconsUnder("Favourite Slots"), shown) << list;
    EXPECT_EQ(IconsUnder("Recents"), shown) << list;
  }
}

TEST_F(FavouritesMenu, EveryNthStartGoesThroughAnInterstitial) {
  UseAds(2);
  Open();
  app().Tap(InView("Toy0"));
  ASSERT_TRUE(Reaches("Toy0", 0.1f));
  // Goes back without the Home button, which can bring an ad of its own.
  Scenes::Load("SelectionScene");
  app().Wait(1);
  app().Tap(InView("Toy1"));
  // The ad comes between 0.8 and 1.2 s after the tap, and the activity loads once it is closed.
  EXPECT_FALSE(CloseAd(0.8f));
  EXPECT_TRUE(CloseAd(0.4f) && Sent("Interstitial_Shown_On_Activity_Start"));
  EXPECT_TRUE(Reaches("Toy1", 2.2f));
}

TEST_F(FavouritesMenu, TheScrollAidsComeOutWhereTheyHelpAndGoAway) {
  // A registration counts while it lives, so the list keeps the extra tiles until the test ends.
  // They make the page long enough to scroll.
  std::list<Registration> more;
  for (int i = 0; i < 40; ++i) more.emplace_back(ActivityInfo{fmt::format("More{}", i), "More", {Category::Casual}});
  Open();
  const auto out = [](const char* name) { return Ui::VisibleRect(Scene::Find(name)).has_value(); };
  app().Wait(4.5f);
  EXPECT_FALSE(out("Side Slider") || out("To End") || out("To Top"));
  app().Play("drag 0.5,0.6 0.5,0.55 0.5\nwait 0.5");
  EXPECT_TRUE(out("Side Slider") && out("To End") && !out("To Top"));
  app().Play("tap \"To End\"\nwait 2");
  EXPECT_TRUE(!out("To End") && out("To Top"));
  // A normalized position of 0 is the end of the list.
  EXPECT_NEAR(Scene::Find("List")->Get<ScrollView>()->normalizedPosition().y, 0, 1e-3);
  app().Drag("Handle", {0.975, 0.1});
  EXPECT_NEAR(Scrolled(), 0, 1);

  // The empty favourites section has nothing to scroll.
  app().Play("drag 0.5,0.6 0.5,0.55 0.5\nwait 0.5\ntap \"Favourites\"\nwait 0.5");
  EXPECT_FALSE(out("Side Slider") || out("To End") || out("To Top"));
}

TEST_F(FavouritesMenu, ASuggestionIsCutToWhatCanBeSentAndThankedFor) {
  Open();
  app().Play("tap \"Suggest\"\nwait 0.4\ntap \"Send\"\nwait 0.4\nexpect text \"Type your idea first\"\ntap \"Idea\"");
  app().Type("a 🐙 that juggles nine lemons at once");
  app().Play("tap \"Send\"\nexpect hidden \"Send\"\nwait 2.2");
  // Spaces become underscores and the name stops at 40 UTF-16 units: 13 for the prefix and 27 for
  // the idea, where the octopus takes two.
  EXPECT_TRUE(Sent("Suggest_Game_a_🐙_that_juggles_nine_lemo"));
  EXPECT_THAT(app().Texts(), testing::Contains(testing::HasSubstr("Thank You for your great suggestion!")));
  // The panel closes by itself after the thanks, and opening it again must show a fresh form.
  app().Play(
      "wait 2\nexpect hidden \"Idea\"\ntap \"Suggest\"\nwait 0.4\nexpect shown \"Send\"\nexpect text \"Your idea\"");
}

}  // namespace
}  // namespace dawdle
