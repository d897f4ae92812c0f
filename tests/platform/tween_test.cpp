/*
 * Drives tweens on one scene object frame by frame and compares its position, turn, scale or
 * colour with values worked out by hand. A test starts its tweens, lets Frames move the clock on
 * and then reads the object. A frame lasts a sixtieth of a second, so a tween of 0.1 seconds takes
 * 6 frames and is halfway after 3. The expected numbers also rely on the fixture's object starting
 * at the origin.
 */
#include "platform/engine.h"
#include "support/engine_test.h"

namespace dawdle {
namespace {

class TweenTest : public EngineTest {
 protected:
  Ref<Object> thing = scene().Create("Thing");
  float x() const { return thing->position().x; }
};

// Neighbouring samples lie 1/2000 apart and may differ by 0.04, so a curve may be as steep as 80
// but may not skip further than that where two of its branches meet.
TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    for (int i = 0; i < 2000; ++i) {
      ASSERT_NEAR(Eased(Ease(ease), i / 2000.f), Eased(Ease(ease), (i + 1) / 2000.f), 0.04f) << ease << " at " << i;
    }
  }
}

// The tween heads for 8 from wherever x is once the delay is over, here 4. Three frames later the
// ease has covered 1 - 0.5 * 0.5 = 0.75 of the way: 4 + 0.75 * 4 = 7. A start read at creation
// would give 6.
TEST_F(TweenTest, ReadsItsStartAfterTheDelayEasesOutAndEndsOnTime) {
  int completions = 0;
  Tween::X(thing, 8, 0.1f).Delay(0.1f).OnComplete([&] { ++completions; });
  Frames(6);
  thing->SetPosition({4, 1, 0});
  Frames(3);
  EXPECT_NEAR(x(), 7, 1e-3);
  Frames(3);
  EXPECT_EQ(thing->position(), Vec3(8, 1, 0));
  Frames(3);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Tween::IsTweening(thing));
}

TEST_F(TweenTest, Loops) {
  const struct {
    Loop loop;
    float inSecondPass, atEnd;
  } cases[] = {{Loop::Restart, 1, 3}, {Loop::Yoyo, 2, 0}, {Loop::Incremental, 4, 6}};
  for (const auto& [loop, inSecondPass, atEnd] : cases) {
    int passes = 0;
    thing->SetPosition({});
    Tween::X(thing, 3, 0.1f).Ease(Ease::Linear).Loops(2, loop).OnPass([&] { ++passes; });
    // Eight frames are one pass and a third of the next, so Restart is at 1, Yoyo at 3 - 1 = 2 and
    // Incremental at 3 + 1 = 4.
    Frames(8);
    EXPECT_NEAR(x(), inSecondPass, 1e-3);
    Frames(10);
    EXPECT_EQ(x(), atEnd);
    EXPECT_EQ(passes, 2);
  }
}

TEST_F(TweenTest, TurnsTheWayItIsTold) {
  // Halfway from 10 to 310: the short way is -60 and gives -20, read as 340; the long way is +300
  // and gives 160; adding 310 gives 10 + 155 = 165.
  const std::pair<Turn, float> halfway[] = {{Turn::Shortest, 340}, {Turn::Beyond360, 160}, {Turn::Added, 165}};
  for (const auto& [turn, angle] : halfway) {
    thing->SetEuler({0, 0, 10});
    Tween::Rotate(thing, {0, 0, 310}, 0.1f, turn).Ease(Ease::Linear);
    Frames(3);
    EXPECT_NEAR(thing->euler().z, angle, 0.1f);
    Tween::Kill(thing);
  }
}

TEST_F(TweenTest, PresetsRestartFromTheirStartOrAfreshAndPlayBackwards) {
  Tween::X(thing, 2, 0.1f).Relative().Preset("Out");
  Frames(10);
  EXPECT_EQ(x(), 0);
  EXPECT_FALSE(Tween::Restart(thing, "In"));
  // The type of the parameter picks the overload that takes an object and a preset name.
  auto play = [&](bool (*how)(Ref<Object>, std::string_view)) { return how(thing, "Out"), Frames(10), x(); };
  EXPECT_EQ(play(Tween::Restart), 2);
  EXPECT_EQ(play(Tween::Restart), 2);
  // Afresh reads the start again, so the relative 2 is added to the 2 already reached. A plain
  // restart goes back to 0 first.
  EXPECT_EQ(play(Tween::RestartAfresh), 4);
  EXPECT_EQ(play(Tween::PlayBackwards), 2);
  Tween::Kill(thing);
  EXPECT_EQ(play(Tween::PlayForwards), 4);
}

TEST_F(TweenTest, APresetStopsItsOpposite) {
  Tween::X(thing, 9, 1).Preset("Out");
  Tween::X(thing, -1, 0.1f).Preset("In");
  Tween::Restart(thing, "Out");
  Frames(5);
  Tween::Restart(thing, "In");
  // 80 frames outlast the one second of "Out", which would end at 9 if it were still running.
  Frames(80);
  EXPECT_EQ(x(), -1);
}

TEST_F(TweenTest, InterruptedPunchesShakesAndYoyosNeverDrift) {
  Tween::LocalY(thing, 1, 0.1f).Relative().Loops(2, Loop::Yoyo).Preset();
  Tween::ShakeRotation(thing, Vec3(20), 0.3f).Preset();
  for (int tap = 0; tap < 5; ++tap) {
    Tween::PunchScale(thing, Vec3(0.5f), 0.3f);
    // This comes 3 frames after the last tap, in mid-motion. Taking that displaced pose as the new
    // start would leave a little drift with each tap.
    Tween::RestartAfresh(thing);
    Frames(3);
    EXPECT_GT(thing->localScale().x, 1.2f);
    EXPECT_GT(Angle(thing->rotation(), Quat()), 1);
  }
  Frames(30);
  EXPECT_EQ(thing->localScale(), Vec3(1));
  EXPECT_EQ(thing->position(), Vec3(0));
  EXPECT_LT(Angle(thing->rotation(), Quat()), 0.1f);
}

TEST_F(TweenTest, JumpsAndPathsPassThroughTheirPoints) {
  Tween::Jump(thing, {4, 0, 0}, 2, 0.1f);
  Frames(3);
  EXPECT_LT(Distance(thing->position(), Vec3(2, 2, 0)), 1e-3);
  Frames(3);
  Tween::Path(thing, {{4, 1, 0}, {4, 1, 2}}, 0.1f, {.smooth = false});
  // The path runs evenly over its length of 1 + 2, so a third of the time ends exactly at the
  // first corner.
  Frames(2);
  EXPECT_LT(Distance(thing->position(), Vec3(4, 1, 0)), 1e-3);
  Frames(4);
  EXPECT_EQ(thing->position(), Vec3(4, 1, 2));
}

TEST_F(TweenTest, FindsWhatAnObjectShowsAndFadesItWithoutTouchingItsColour) {
  EXPECT_THROW(Tween::Fade(thing, 0, 1), std::logic_error);
  const auto sprite = thing->Add<SpriteRenderer>();
  const auto mesh = scene().Create("Mesh")->Add<MeshRenderer>();
  Tween::Fade(thing, 0.5f, 0.2f);
  Tween::Color(mesh->object(), kClear, 0.2f).Ease(Ease::OutBack);
  Frames(8);
  EXPECT_EQ(mesh->material.color, kClear);  // The overshoot is clamped.
  // A colour set in mid-fade has to survive, because the fade writes alpha alone.
  sprite->color = kBlack;
  Frames(4);
  EXPECT_EQ(sprite->color, kBlack.WithAlpha(0.5f));
}

TEST_F(TweenTest, FromShowsAtOnceAndOnlyUnscaledTweensRunAtTimeScaleZero) {
  Time::SetScale(0);
  Tween::X(thing, 0, 0.1f).From(5).Delay(1);
  Tween::Y(thing, 3, 0.1f).Unscaled();
  Frames(100);
  EXPECT_EQ(thing->position(), Vec3(5, 3, 0));
}

TEST_F(TweenTest, SurvivesItsCallbacksAndDropsThoseOfADestroyedMaker) {
  const auto maker = scene().Create("Maker")->Add<Component>();
  bool called = false;
  Guarded(maker, [&] { Tween::X(thing, 1, 0.1f).OnComplete([&] { called = true; }); });
  DestroyNow(maker);
  // Declared before it is assigned, because its own callback refers to it.
  Tween again;
  int passes = 0;
  // The first completion restarts the tween from inside its callback; the second destroys the
  // target there, while the Z tween is still running on it.
  again = Tween::Y(thing, 1, 0.1f).OnComplete([&] { ++passes < 2 ? again.Restart() : DestroyNow(thing); });
  Tween::Z(thing, 1, 1);
  Frames(30);
  EXPECT_FALSE(called);
  EXPECT_EQ(passes, 2);
  EXPECT_FALSE(again.playing());
}

Sequence ThereAndBack(Ref<Object> object) {
  co_await Tween::X(object, 1, 0.1f);
  co_await Tween::X(object, -1, 0.1f).Ease(Ease::Linear);
  object->name = "Done";
}

TEST_F(TweenTest, CanBeAwaited) {
  ThereAndBack(thing);
  Frames(6);
  EXPECT_EQ(x(), 1);
  Frames(8);
  EXPECT_EQ(thing->name, "Done");
  EXPECT_EQ(x(), -1);
}

TEST_F(TweenTest, TheControllerPlaysPresetsOnlyWhileEnabled) {
  Tween::X(thing, 1, 0.1f).Ease(Ease::Linear).Loops(Tween::kForever, Loop::Incremental).Preset();
  const auto controller = thing->Add<TweenController>();
  Frames(9);
  controller->SetEnabled(false);
  Frames(20);
  // Enabling resumes at 1.5 instead of starting over: 9 + 6 frames make 2.5 passes of 1 each.
  controller->SetEnabled(true);
  Frames(6);
  EXPECT_NEAR(x(), 2.5f, 1e-3);
}

}  // namespace
}  // namespace dawdle
