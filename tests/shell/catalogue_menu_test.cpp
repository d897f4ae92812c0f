/*
 * Plays the catalogue menu as a user would and checks what it stores: play counts, the page, the
 * theme and the toggles. Leaving for a toy and returning opens the menu anew, so whatever is still
 * right afterwards came from the store.
 */
#include "shell/menu/catalogue/activity_selection.h"
#include "shell/menu/catalogue/themes.h"
#include "shell/save/game_saver.h"
#include "shell/shell_test.h"

namespace dawdle {
namespace {

using testing::ElementsAre;

class CatalogueMenu : public ShellTest {
 protected:
  void Visit(const Spot& button, const std::string& scene) {
    app().Tap(button);
    ASSERT_TRUE(Reaches(scene, 0.7f));
    app().Tap("Catalogue");
    ASSERT_TRUE(Reaches("NewSelection", 0.7f));
  }
  // The order of the buttons under the featured row is the order shown.
  static std::vector<std::string> Featured() {
    std::vector<std::string> scenes;
    for (const auto button : ActivitySelection::Instance->featureGameObject->GetAllInChildren<UIButton>()) {
      scenes.push_back(button->sceneName);
    }
    return scenes;
  }
  static int Page() { return ActivitySelection::Instance->simpleScroll->page(); }
};

TEST_F(CatalogueMenu, PlaysFromAPageAreCountedAndFeaturedLatestFirst) {
  app().Open("NewSelection");
  EXPECT_FALSE(app().HasText("Played lately"));
  for (const char* scene : {"Toy1", "Toy2", "Toy1"}) Visit(InView(scene), scene);
  // A play from the featured row neither adds to the count nor changes the order.
  Visit("Featured Toy2", "Toy2");
  EXPECT_THAT(Featured(), ElementsAre("Toy1", "Toy2"));
  EXPECT_EQ(Store::GetInt("Toy no. 1"), 2);
  EXPECT_EQ(Store::GetInt("Toy no. 2"), 1);

  // The number of plays a toy needs to move to the front. Toy2 has 1: this visit makes it 2 and
  // nothing moves, the next makes it 3 and it leads. The value is set again because Visit opens a
  // new menu.
  ActivitySelection::Instance->numberOfPlays = 3;
  Visit(InView("Toy2"), "Toy2");
  EXPECT_THAT(Featured(), ElementsAre("Toy1", "Toy2"));
  ActivitySelection::Instance->numberOfPlays = 3;
  Visit(InView("Toy2"), "Toy2");
  EXPECT_THAT(Featured(), ElementsAre("Toy2", "Toy1"));
}

TEST_F(CatalogueMenu, APageChosenByChipOrSwipeIsStoredEvenAfterAThemeChange) {
  app().Open("NewSelection");
  EXPECT_FALSE(Store::Has("ScrollPanel"));
  app().Play("tap \"Theme\"\ntap \"Fidget\"\nwait 0.6\nexpect store \"ScrollPanel\" 1");
  app().Play("drag 0.9,0.6 0.1,0.6 0.3\nwait 0.6\nexpect store \"ScrollPanel\" 2\nexpect scene \"NewSelection\"");
  app().Tap(InView("Puzzle"));
  app().Wait(1);
  InView("Toy1");
  // InView throws for a button that the current page does not show.
  EXPECT_THROW(InView("Toy2"), DriveError);
}

TEST_F(CatalogueMenu, ThemesGoRound) {
  app().Open("NewSelection");
  app().Wait(0.5f);
  const Color first = Scene::Find<Camera>()->backdropBottom;
  // With n themes, n - 1 taps show other colours than the first, and the tap after the loop wraps
  // round to 0.
  for (size_t i = 1; i < Themes::Instance->themes.size(); ++i) {
    app().Tap("Theme");
    EXPECT_NE(Scene::Find<Camera>()->backdropBottom, first);
  }
  app().Play("tap \"Theme\"\nexpect store \"Theme\" 0");
  EXPECT_TRUE(Sent("Theme_Selected_0") && Sent("Theme_Button_Pressed"));
}

TEST_F(CatalogueMenu, StaleStoredValuesFallBack) {
  app().Play("set \"Theme\" 99\nset \"ScrollPanel\" 7\nset \"Sound\" 2\nset \"Vibration\" -1");
  GameSaver::Save("Activity", ActivityData{{"Toy no. 4", "A toy that is gone"}});
  app().Open("NewSelection");
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(Scene::Find<Camera>()->backdropBottom, Themes::Instance->themes[0].bottom);
  EXPECT_THAT(Featured(), ElementsAre("Toy4"));
  // A stored 2 counts as on and a -1 as off, so one tap gives 0 and 1.
  app().Play("tap \"Sound\"\ntap \"Vibration\"\nexpect store \"Sound\" 0\nexpect store \"Vibration\" 1");
}

TEST_F(CatalogueMenu, TheBarOffersOneInterstitialHalfWay) {
  UseAds();
  app().Open("NewSelection");
  app().Wait(2);
  app().Tap(InView("Toy5"));
  EXPECT_FALSE(AdIsUp());
  // The ad comes up within 0.4 seconds of the tap, while the menu is still the open scene.
  ASSERT_TRUE(CloseAd(0.4f));
  EXPECT_EQ(app().scene(), "NewSelection");
  EXPECT_TRUE(Reaches("Toy5", 0.5f));
  EXPECT_FALSE(AdIsUp());
}

}  // namespace
}  // namespace dawdle
