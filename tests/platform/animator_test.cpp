/*
 * Runs an animator with three short states and a timeline, and reads their effect from one
 * object's position and a log of events. The fixture builds the states before each test, and
 * Frames moves them on at sixty frames a second. A state of 0.1 seconds therefore takes six
 * frames, and Open moves by 1 each frame.
 */
#include "platform/engine.h"
#include "support/engine_test.h"

namespace dawdle {
namespace {

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    animator->State("Idle", 0.1f).Position(thing, {{0, Vec3(0)}}).Loop().At(0, [this] { log += "i"; });
    animator->State("Open", 0.1f).Position(thing, {{0, Vec3(0)}, {0.1f, {6, 0, 0}}}).At(0.1f, [this] { log += "o"; });
    animator->State("Close", 0.1f).Position(thing, {{0, {6, 0, 0}}, {0.1f, Vec3(0)}}).Then("Idle");
  }
  float x() const { return thing->position().x; }

  // Members are set up in this order, ahead of the constructor's body: the animator needs the
  // object, and the states need both.
  Ref<Object> thing = scene().Create("Thing");
  Ref<Animator> animator = thing->Add<Animator>();
  std::string log;
};

TEST_F(AnimatorTest, FlagsAndTriggersChooseStatesAndEventsFireOncePerPass) {
  animator->OnFlag("IsOpen", "Open", "Close");
  animator->SetFlag("IsOpen", true);
  Frames(20);
  animator->SetFlag("IsOpen", true);
  EXPECT_EQ(x(), 6);
  animator->SetFlag("IsOpen", false);
  // Six frames finish Close, and the next eighteen hold three passes of Idle, each logging one
  // "i".
  Frames(6 + 18);
  EXPECT_EQ(log, "oiii");

  animator->OnTrigger("shut", "Close", 0, "Open");
  animator->SetTrigger("shut");
  // The trigger is tied to Open, so it does nothing in Idle.
  EXPECT_EQ(animator->state(), "Idle");
  // No trigger has this name, so the state of that name is played.
  animator->SetTrigger("Open");
  animator->SetTrigger("shut");
  EXPECT_EQ(animator->state(), "Close");
  EXPECT_THROW(animator->SetTrigger("typo"), std::logic_error);
}

TEST_F(AnimatorTest, SeeksAtSpeedZeroAndLetsGoOnceEnded) {
  animator->speed = 0;
  // Starts halfway, at x = 3, and speed 0 holds it there.
  animator->Play("Open", 0.5f);
  Frames(10);
  EXPECT_FLOAT_EQ(x(), 3);
  animator->speed = 1;
  Frames(3);
  thing->SetPosition({9, 0, 0});
  Frames(3);
  EXPECT_EQ(x(), 9);
}

TEST_F(AnimatorTest, CrossFadesAndStartsOverWhenShownAnew) {
  animator->SetDefault("Open");
  Frames(10);
  animator->CrossFade("Idle", 0.2f);
  Frames(6);
  // Six of the fade's twelve frames have passed, so x is halfway between 6 and 0.
  EXPECT_NEAR(x(), 3, 1e-3);
  thing->SetActive(false);
  thing->SetActive(true);
  Frames(2);
  // Being shown again drops the fade and starts the default state from its beginning, two frames
  // in.
  EXPECT_NEAR(x(), 2, 1e-3);
}

TEST_F(AnimatorTest, ATimelinePlaysEachTimeItIsShownAndReportsItsEnd) {
  const Ref<Object> holder = scene().Create("Timeline");
  const auto timeline = holder->Add<Timeline>(0.2f);
  timeline->tracks.Shown(thing, 0.1f);
  // Stopping inside the handler must not report a second end, hence one "s" a round.
  timeline->stopped.Listen([&] { log += "s", timeline->Stop(), holder->SetActive(false); });
  for (int round = 0; round < 2; ++round) {
    holder->SetActive(true);
    Frames(3);
    EXPECT_FALSE(thing->active());
    Frames(20);
    EXPECT_TRUE(thing->active());
  }
  EXPECT_EQ(log, "ss");
}

}  // namespace
}  // namespace dawdle
