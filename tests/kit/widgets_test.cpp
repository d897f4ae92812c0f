/*
 * Drives the kit's widgets with simulated taps and frames and checks what they report, where they
 * sit and which touches they let through. Callbacks write to a string or list, so both the order
 * and the number of calls are tested. Animations get a fixed number of frames to finish before
 * positions are read.
 */
#include "kit/widgets/widgets.h"

#include <gmock/gmock.h>

#include "platform/core/time.h"
#include "support/controls_test.h"

namespace dawdle::kit {
namespace {

using testing::ElementsAre;
using Widgets = ControlsTest;

TEST_F(Widgets, ADialogShieldsWhatIsBehindItAndWorksWithTimeFrozen) {
  std::string heard;
  const auto behind = RoundButton(canvas, "Home", Place::TopLeft({117, -117}), "home", [&] { heard += "home "; });
  const auto dialog = Dialog(
      canvas, "Paused", {.title = "Paused", .buttons = {{"Resume", [&] { heard += "resume "; }}}, .closable = true});
  dialog->onClose.Listen([&] { heard += "close "; });
  // Frozen time proves that the dialog's opening does not depend on the game's clock.
  Time::SetScale(0);
  // The first round leaves by the button and the second by the close control. Both begin with a
  // tap on the button behind, which must go unheard.
  for (const Ref<Button>& way : {dialog->buttons[0], dialog->close}) {
    dialog->Show();
    EXPECT_THAT(Texts(), ElementsAre("Paused", "Resume"));
    Tap(behind->object());
    Frames(20);
    EXPECT_EQ(dialog->card->object()->localScale(), Vec3(1));
    Tap(way->object());
    EXPECT_FALSE(dialog->shown());
  }
  Tap(behind->object());
  // One single "home" shows that both shielded taps were swallowed, and leaving by the button does
  // not count as a close.
  EXPECT_EQ(heard, "resume close home ");
}

TEST_F(Widgets, DialogsAndChipsGrowWithTheirTexts) {
  const auto dialog = Dialog(canvas, "Note", {.title = "Note", .buttons = {{"OK"}}, .shown = true});
  const auto chip = ScoreChip(canvas, "Score", Place::Top({0, -300}), "0", {.icon = "star"});
  const float height = dialog->card->rect()->size().y;
  dialog->body->text = "One\nTwo\nThree";
  chip->Show("Best: {}", 1234567);
  Frames(30);
  EXPECT_GT(dialog->card->rect()->size().y, height + 150);
  // Screen y grows upwards, so the text's lower edge has to stay above the button's upper edge.
  EXPECT_GT(dialog->body->rect()->screenRect().min.y, dialog->buttons[0]->rect()->screenRect().max.y);
  EXPECT_EQ(chip->fittedSize(), chip->size);
}

TEST_F(Widgets, AChooserReportsTapsButNotLockedOnes) {
  std::vector<int> chosen, refused;
  const auto chooser = ChooserRow(canvas, "Colours", Place::Center(), Swatches({kCoral, kMint, kSky}),
                                  [&](int index) { chosen.push_back(index); });
  chooser->onLockedTap.Listen([&](int index) { refused.push_back(index); });
  chooser->SetLocked(2, true);
  Frames(1);
  // The open choice is tapped before the locked one, so the ring check below also shows that a
  // refused tap leaves the choice alone.
  for (const char* name : {"Colours 1", "Colours 2"}) Tap(Scene::Find(name));
  EXPECT_THAT(chosen, ElementsAre(1));
  EXPECT_THAT(refused, ElementsAre(2));
  EXPECT_EQ(Scene::Find("Ring")->parent()->name, "Colours 1");
  EXPECT_TRUE(Ui::RaycastAll({50, 960}).empty()) << "the screen beside a short row is the toy's";
}

TEST_F(Widgets, ALongChooserOpensOnItsChoice) {
  // Twenty swatches are too many to show at once, so the row has to scroll to number 17.
  const auto chooser = ChooserRow(canvas, "Colours", Place::Center(), Swatches(std::vector(20, kMint)), {}, 17);
  Frames(30);
  EXPECT_TRUE(Ui::VisibleRect(chooser->buttons[17]->object()));
  EXPECT_FALSE(Ui::VisibleRect(chooser->buttons[0]->object()));
}

TEST_F(Widgets, TheHandFollowsItsPathUntilATouchThatItLetsThrough) {
  const auto hint = HintHand(canvas, "Hand", Place::Center(), {.path = {{200, 0}, {200, 300}}});
  float nearest = kInfinity;
  // The hand keeps moving, so its nearest approach is kept. The end of the path is (200, 300) from
  // the screen's centre at (540, 960), which is (740, 1260).
  for (int frame = 0; frame < 150; ++frame, Frames(1))
    nearest = std::min(nearest, Distance(Vec2(hint->hand->object()->position()), Vec2(740, 1260)));
  EXPECT_LT(nearest, 1);
  Down(hint->hand->object()->position());
  // The touch that dismisses the hint is not taken by it, so it still reaches what lies below.
  EXPECT_FALSE(Ui::PointerOverControl());
  EXPECT_FALSE(hint->object()->active());
}

TEST_F(Widgets, AHintCaptionHangsItsDropBelowTheLowestPointOfTheGesture) {
  // The path's lowest point is 100 below the centre at 960, and the drop is measured from there:
  // 860 - 310 = 550 by default, 860 - 150 = 710 when given.
  for (const auto [drop, expected] :
       {std::pair{std::optional<float>(), 960.f - 100 - 310}, {150.f, 960.f - 100 - 150}}) {
    HintOptions options{.path = {{0, 200}, {0, -100}}, .caption = "Slide"};
    if (drop) options.captionDrop = *drop;
    const auto hint = HintHand(canvas, "Hand", Place::Center(), options);
    Frames(2);
    EXPECT_NEAR(hint->caption->object()->position().y, expected, 1);
    Destroy(hint->object());
  }
}

TEST_F(Widgets, ABlinkActsWhileTheScreenIsCoveredAndLeavesItTouchable) {
  const auto fader = Fade(scene());
  std::vector<float> alphas;
  // Notes how opaque the cover is at the moment the action runs.
  fader->Blink([&] { alphas.push_back(fader->Get<Image>()->color.a); });
  // The cover takes touches from the call onwards and gives them up once it has faded.
  EXPECT_EQ(Ui::RaycastAll({500, 500}).size(), 1u);
  Frames(40);
  EXPECT_THAT(alphas, ElementsAre(1));
  EXPECT_EQ(fader->Get<Image>()->color.a, 0);
  EXPECT_TRUE(Ui::RaycastAll({500, 500}).empty());
}

TEST_F(Widgets, AToastReplacesTheLastAndGoes) {
  const int objects = Scene::ObjectCount();
  Toast(scene(), "First");
  Toast(scene(), "Second", 1);
  EXPECT_THAT(Texts(), ElementsAre("Second"));
  Frames(90);
  // An equal object count shows that the replaced toast left nothing behind either.
  EXPECT_EQ(Scene::ObjectCount(), objects);
}

}  // namespace
}  // namespace dawdle::kit
