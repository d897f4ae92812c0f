/*
 * Plays one long session through the menu, some activities and the settings, restarts the app, and
 * checks what came back: theme, catalogue page, mute, featured toy, favourites and recents. The
 * steps build on each other, so their order matters.
 */
#include "shell/menu/catalogue/activity_selection.h"
#include "shell/shell_test.h"

namespace dawdle {
namespace {

using UsersRoad = ShellTest;

TEST_F(UsersRoad, EverythingIsAsItWasAfterANewStart) {
  ASSERT_TRUE(Reaches("NewSelection", 3));
  app().Play("tap \"Theme\"\ntap \"Fidget\"\nwait 0.7");
  const Color theme = Scene::Find<Camera>()->backdropBottom;
  app().Tap(InView("Toy2"));
  ASSERT_TRUE(Reaches("Toy2", 0.7f));

  app().Play("tap \"Settings\"\nwait 1.1\ntap \"SoundOn\"\ntap \"Replay\"\nwait 10.5\ntap \"Next\"");
  // The remainder wraps round: had Toy2 the last number, Next would be expected to open activity
  // 0.
  ASSERT_TRUE(Reaches(Activities()[(NumberOf("Toy2") + 1) % Activities().size()].scene, 3.2f));
  app().Wait(0.5f);
  GoHome();  // Not every activity shows the button on its first screen.
  ASSERT_TRUE(Reaches("SelectionScene", 0.1f));
  Hold(InView("Toy5"), 1.1f);
  app().Tap(InView("Toy6"));
  app().Play("expect scene \"Toy6\"\ntap \"Home\"\ntap \"Random\"\nwait 3.8\nexpect scene \"SelectionScene\"");
  ASSERT_TRUE(app().WaitUntil([] { return FindActivity(Scene::Active().name()); }, 0.4f));

  app().Restart();
  ASSERT_TRUE(Reaches("NewSelection", 3));
  EXPECT_EQ(Scene::Find<Camera>()->backdropBottom, theme);
  EXPECT_EQ(ActivitySelection::Instance->simpleScroll->page(), 1);
  EXPECT_TRUE(Audio::isMuted());
  // Toy5 was held, so it is a favourite; Toy6 was merely tapped, so it counts as recent and must
  // be missing here.
  app().Play(R"(expect shown "Featured Toy2"
    tap "Favourites Menu"
    tap "Favourites"
    wait 0.2
    expect text "Toy no. 5"
    expect no-text "Toy no. 6"
    tap "Recent 0"
    expect scene "Toy6"
    tap "Settings"
    wait 1.1
    expect shown "SoundOff"
    expect shown "VibrationOn")");
}

}  // namespace
}  // namespace dawdle
