// The roads a user who tries everything takes through the whole app, each in one run, so that whatever one activity
// leaves behind meets the next.
#include "drive/monkey.h"
#include "services/services_test.h"
#include "shell/loading/loading.h"
#include "shell/overlay/overlay.h"
#include "shell/shell_test.h"

namespace dawdle {
namespace {

class EveryRoad : public ShellTest {
 protected:
  /// What every scene may count on when it starts.
  static void ExpectAFreshStart(const std::string& where) {
    EXPECT_EQ(Time::Scale(), 1) << where;
    EXPECT_FALSE(Loading::IsLoadingOn) << where;
    EXPECT_TRUE(Input::MultiTouch()) << where;
  }
};

TEST_F(EveryRoad, EachMenuLeadsIntoEveryActivityWhichCanBeLeftInTheMiddleOfPlay) {
  ASSERT_TRUE(Reaches(kCatalogueScene, 3));
  int visits = 0;
  for (const ActivityInfo& activity : Activities()) {
    // The catalogue and the favourites menu take turns, and so do the two ways out.
    const bool fromCatalogue = visits++ % 2 == 0;
    const char* menu = fromCatalogue ? kCatalogueScene : kFavouritesScene;
    if (app().scene() != menu) {
      app().Tap(fromCatalogue ? "Catalogue" : "Favourites Menu");
      ASSERT_TRUE(Reaches(menu, 3)) << "on the way to " << activity.scene;
    }
    ExpectAFreshStart(menu);
    app().Tap(InView(activity.scene));
    ASSERT_TRUE(Reaches(activity.scene, 4)) << "from " << menu;
    ExpectAFreshStart(activity.scene);
    Monkey(app(), app().scene(), {.seconds = 0.3f, .roams = false});

    // Out by the overlay's button where this screen shows it, else as the back key would, with a finger still down.
    const bool byCatalogue = visits % 4 == 1 && app().IsShown("Catalogue");
    if (byCatalogue) {
      app().Tap("Catalogue");
    } else if (app().IsShown("Home")) {
      app().Tap("Home");
    } else {
      app().Down(0, {0.5f, 0.5f});
      GoHome();
      app().Up(0);
    }
    ASSERT_TRUE(Reaches(byCatalogue ? kCatalogueScene : kFavouritesScene, 4)) << "leaving " << activity.scene;
  }
}

TEST_F(EveryRoad, NextLeadsThroughEveryActivityAndBackToTheFirst) {
  const std::vector<ActivityInfo>& chain = Activities();
  app().Open(chain.front().scene);
  for (size_t i = 1; i <= chain.size(); ++i) {
    const std::string& next = chain[i % chain.size()].scene;
    // "Next" comes after a while; some activities open on an inner scene that shows it later still.
    ASSERT_TRUE(app().WaitUntil([&] { return app().IsShown("Next"); }, 20)) << "no Next in " << app().scene();
    app().Tap("Next");
    ASSERT_TRUE(Reaches(next, 4)) << "after " << chain[i - 1].scene;
    ExpectAFreshStart(next);
  }
}

TEST_F(EveryRoad, WithSoundTurnedOffInTheSettingsNothingAlongTheChainIsHeard) {
  const std::vector<ActivityInfo>& chain = Activities();
  app().Open(chain.front().scene);
  app().Play("tap \"Settings\"\nwait 1.1\ntap \"SoundOn\"\nexpect store \"Sound\" 1\ntap \"Replay\"");
  app().Heard();
  for (size_t i = 1; i <= chain.size(); ++i) {
    const std::string& next = chain[i % chain.size()].scene;
    Monkey(app(), app().scene(), {.seconds = 1, .roams = false});
    ASSERT_TRUE(app().WaitUntil([&] { return app().IsShown("Next"); }, 20)) << "no Next in " << app().scene();
    EXPECT_FALSE(app().Heard()) << app().scene();
    if (app().IsShown("Close")) app().Tap("Close");  // A dialog the play opened covers "Next".
    app().Tap("Next");
    ASSERT_TRUE(Reaches(next, 4)) << "after " << chain[i - 1].scene << app().State();
  }
  GoHome();
  ASSERT_TRUE(Reaches(kFavouritesScene, 4));
  Monkey(app(), app().scene(), {.seconds = 2, .roams = false});
  EXPECT_FALSE(app().Heard()) << "in the menu";
}

/// The same chain under the settings that turn on the consent dialog and every ad format, closing each card that comes.
class EveryRoadWithAds : public ServicesTest {
 protected:
  /// Frame by frame, closing full-screen cards on the way, until `done` holds.
  bool PastTheAds(const std::function<bool()>& done, float seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      if (done()) return true;
      if (app.IsShown("AdClose")) app.Tap("AdClose"), ++cardsClosed;
      app.Frames(1);
    }
    return done();
  }

  int cardsClosed = 0;
};

TEST_F(EveryRoadWithAds, NextLeadsThroughEveryActivityPastTheConsentDialogAndTheCards) {
  Configure("all-ads.json");
  app.Restart();
  ASSERT_TRUE(app.WaitUntil([&] { return app.IsShown("ConsentDialog"); }, 5));
  app.Tap("AgeSlider");
  app.Tap("Continue");
  ASSERT_TRUE(PastTheAds([] { return Scene::Active().index() == 1; }, 20)) << "stuck on the splash";

  const std::vector<ActivityInfo>& chain = Activities();
  app.Open(chain.front().scene);
  for (size_t i = 1; i <= chain.size(); ++i) {
    const std::string& next = chain[i % chain.size()].scene;
    ASSERT_TRUE(PastTheAds([&] { return app.IsShown("Next"); }, 20)) << "no Next in " << app.scene();
    app.Tap("Next");
    ASSERT_TRUE(PastTheAds([&] { return app.scene() == next; }, 10)) << "after " << chain[i - 1].scene;
    EXPECT_EQ(Time::Scale(), 1) << next;
  }
  EXPECT_GE(cardsClosed, 2) << "the cold-start card and at least one on the way";
}

}  // namespace
}  // namespace dawdle
