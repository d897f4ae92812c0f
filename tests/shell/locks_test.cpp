/*
 * Follows locked items in chooser rows from the first tap to the unlock panel, the rewarded video
 * and the stored result. The constructor registers three scenes before the app starts, and their
 * builders put the locks on. The tests then tap a locked item and see whether the panel, the
 * blocked input and the lock agree with how the video went.
 */
#include "shell/shell_test.h"

namespace dawdle {
namespace {

class Locks : public ShellTest {
 protected:
  Locks() {
    const auto build = [this](Scene& scene) {
      // Runs again whenever Studio or Attic is opened, so the field refers to the row of the scene
      // built last.
      row = kit::ChooserRow(kit::Hud(scene), "Paint", Place::Center(),
                            kit::Swatches({kit::kMint, kit::kSky, kit::kPink}));
      // Item 0 stays free. The word ends up in the panel's text, as in "Unlock this colour".
      AddLocks(row, {1, 2}, "colour");
    };
    for (const char* scene : {"Studio", "Attic"}) Add({scene, scene, {Category::Casual}, kit::kMint, build});
    Add({"Garden", "Garden", {Category::Casual}, kit::kMint, [](Scene& scene) {
           const auto shapes = kit::ChooserRow(
               kit::Hud(scene), "Shapes", Place::Center(),
               {{.color = kit::kPink, .icon = "favorite"}, {.color = kit::kSky, .icon = "star", .name = "Star"}});
           AddLocks(shapes, {1}, "shape");
         }});
  }

  static Ref<Text> Glyph() { return Scene::Find("Unlock Glyph")->Get<Text>(); }

  Ref<kit::Chooser> row;
};

TEST_F(Locks, AWatchedVideoOpensOneItemOfOneSceneForGood) {
  UseAds();
  app().Play("open \"Studio\"\nwait 2\ntap \"Paint 1\"\nwait 0.4\nexpect text \"Unlock this colour\"");
  // The tap on a locked item opens the panel and must leave the selection where it was.
  EXPECT_TRUE(InputBlocked() && row->selected() == 0);
  // The video has run for 3.5 s when it is closed, which earns the item. The test of a skipped
  // video closes it after 1 s.
  app().Play("tap \"Watch\"\nwait 3.5\ntap \"AdClose\"\nwait 0.4\ntap \"Paint 1\"");
  EXPECT_TRUE(!InputBlocked() && row->selected() == 1);
  // The key joins the lock's name and the scene's name, so equal rows in two scenes keep separate
  // unlocks.
  EXPECT_EQ(Store::GetInt("ItemUnlockedLock Paint 1Studio"), 1);

  // The unlock has to come back from the store after a restart, for this one item alone.
  app().Play("restart\nopen \"Studio\"\nexpect hidden \"Lock Paint 1\"\nexpect shown \"Lock Paint 2\"");
  EXPECT_TRUE(!IsLocked(row->buttons[0]->object()) && !IsLocked(row->buttons[1]->object()));
  EXPECT_TRUE(IsLocked(row->buttons[2]->object()));
  // Attic has a row with the same name and the same locks, yet nothing was earned there.
  app().Play("open \"Attic\"\nexpect shown \"Lock Paint 1\"");
}

TEST_F(Locks, ThePanelShowsTheItemsIconOnItsColourAndNothingOnAPlainSwatch) {
  app().Play("open \"Garden\"\ntap \"Star\"\nwait 0.4\nexpect text \"Unlock this shape\"");
  // The panel takes both glyph and background colour from the item that was tapped.
  EXPECT_EQ(Glyph()->text, Icon("star"));
  EXPECT_EQ(Glyph()->object()->parent()->Get<Image>()->color, kit::kSky);
  app().Play("open \"Studio\"\ntap \"Paint 1\"\nwait 0.4\nexpect text \"Unlock this colour\"");
  EXPECT_EQ(Glyph()->text, "");
}

TEST_F(Locks, ASkippedVideoOpensNothing) {
  UseAds();
  app().Play("open \"Studio\"\nwait 2\ntap \"Paint 1\"\nwait 0.4\ntap \"Watch\"\nwait 1\ntap \"AdClose\"\nwait 4");
  // A skipped video leaves the panel open, so it has to be closed before input is free again.
  app().Tap("Close");
  EXPECT_TRUE(IsLocked(row->buttons[1]->object()));
  EXPECT_FALSE(InputBlocked());
}

TEST_F(Locks, WithoutAVideoThePanelSaysSoAndStaysUntilTheBackKey) {
  // No ads are set up here. The message may appear only after the tap on Watch, and the back key
  // closes the panel without leaving the scene.
  app().Play(R"(open "Studio"
    tap "Paint 2"
    wait 0.4
    expect no-text "No video is ready just now"
    tap "Watch"
    wait 0.4
    expect text "No video is ready just now"
    expect shown "Watch"
    key back
    expect hidden "Watch"
    expect scene "Studio")");
  EXPECT_FALSE(InputBlocked());
}

}  // namespace
}  // namespace dawdle
