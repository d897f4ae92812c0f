/*
 * Plays scripted taps on pen and pencil toys and checks where their parts come to rest, which
 * colours they take, and how many haptic pulses and sounds follow. Each test builds its own Driver
 * and opens a scene before it looks up objects by name. Pulse and sound counts are compared with a
 * reading taken earlier in the same test, so what came before does not matter. Short waits such as
 * 0.05 s catch a part in mid-movement, while longer ones let it settle.
 */
#include "toys/fidget/pens/pens.h"

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace dawdle::pens {
namespace {

// Both helpers use the result of Find without a check, so the name has to exist in the scene that
// is open.
float TiltOf(std::string_view name) { return Scene::Find(name)->localEuler().x; }
float LocalY(std::string_view name) { return Scene::Find(name)->localPosition().y; }

TEST(ClickyPen, RockerAndCapToggleBetweenTheirStops) {
  Driver driver;
  driver.Open("ClickyPen");
  const int pulses = Haptics::pulsesFired();
  driver.Play(R"(tap "Rocker"
                 tap "Cap"
                 wait 0.4)");
  EXPECT_NEAR(TiltOf("Rocker"), Pen1Script::kRockerDegrees, 0.01f);
  EXPECT_NEAR(LocalY("Cap"), Pen1Script::kCapDown, 1e-6f);
  driver.Play(R"(tap "Rocker"
                 tap "Cap"
                 wait 0.4)");
  // DeltaAngle measures round the circle, so a tilt read as 359.995 counts as 0.005 from zero and
  // not as a large error.
  EXPECT_NEAR(DeltaAngle(TiltOf("Rocker"), 0), 0, 0.01f);
  EXPECT_NEAR(LocalY("Cap"), Pen1Script::kCapUp, 1e-6f);
  // Two rounds of two taps give four pulses: a part pulses on its way back as well as on its way
  // out.
  EXPECT_EQ(Haptics::pulsesFired() - pulses, 4);
}

TEST(ClickyPen, IgnoresTapsWhileLoading) {
  Driver driver;
  driver.Open("ClickyPen");
  // The flag belongs to Loading and not to this Driver, so the test clears it itself before the
  // final check and does not leave it set for others.
  Loading::IsLoadingOn = true;
  driver.Play(R"(tap "Rocker"
                 wait 0.4)");
  Loading::IsLoadingOn = false;
  // The 0.4 s wait is the one in which the rocker reaches its stop in the test above, so a zero
  // tilt means the tap was dropped and not that it is still moving.
  EXPECT_NEAR(DeltaAngle(TiltOf("Rocker"), 0), 0, 0.01f);
}

TEST(ButtonPen, AColouredKeyIgnoresTapsUntilItsCycleEnds) {
  Driver driver;
  driver.Open("ButtonPen");
  const auto key = Scene::Find("Red Button");
  const int pulses = Haptics::pulsesFired();
  driver.Play(R"(tap "Red Button"
                 wait 0.05)");
  // After 0.05 s the key is below its rest height of 0 and still in its cycle.
  EXPECT_LT(key->localPosition().y, -0.01f);
  // The pointer callbacks no longer reach it: a second tap lands on the body behind and changes nothing.
  driver.Play(R"(tap "Red Button"
                 wait 0.5)");
  EXPECT_NEAR(key->localPosition().y, 0, 1e-5f);
  // Two taps but one pulse: the second tap did not restart the cycle.
  EXPECT_EQ(Haptics::pulsesFired() - pulses, 1);
  EXPECT_TRUE(key->Get<Collider>()->enabled());
}

TEST(ButtonPen, SlidesRestApartAndMeetWhenDown) {
  Driver driver;
  driver.Open("ButtonPen");
  // The slides have separate up stops, kLeftSlideUp and kRightSlideUp, but share kSlideDown. That
  // is why the checks below use one constant for down and two for up.
  EXPECT_NE(LocalY("LeftGogsButton"), LocalY("RightGogsButton"));
  driver.Play(R"(tap "LeftGogsButton"
                 tap "RightGogsButton"
                 wait 0.6)");
  EXPECT_NEAR(LocalY("LeftGogsButton"), PenActicity::kSlideDown, 1e-4f);
  EXPECT_NEAR(LocalY("RightGogsButton"), PenActicity::kSlideDown, 1e-4f);
  driver.Play(R"(tap "LeftGogsButton"
                 tap "RightGogsButton"
                 wait 0.6)");
  EXPECT_NEAR(LocalY("LeftGogsButton"), PenActicity::kLeftSlideUp, 1e-4f);
  EXPECT_NEAR(LocalY("RightGogsButton"), PenActicity::kRightSlideUp, 1e-4f);
}

TEST(EightButtonPen, TapsReachEachOperation) {
  Driver driver;
  driver.Open("EightButtonPen");
  const auto pen = Scene::Find<PenActicity1>();
  const float restZ = pen->c1->localPosition().z;
  // Heavy pulses are counted apart from the rest. Four taps follow, on button1, button5, button6
  // and Switch, and exactly one of them may add to this count.
  const int heavy = Haptics::pulsesFired(Haptics::Strength::Heavy);
  driver.Play(R"(tap "button1"
                 wait 0.05)");
  EXPECT_GT(pen->c1->localPosition().z, restZ + 0.01f);  // Into the pen.
  driver.Play(R"(tap "button5"
                 tap "button6"
                 tap "Switch"
                 wait 0.6)");
  // button1 springs back without a second tap, whereas c5 and c6 below stay down until they are
  // tapped again.
  EXPECT_NEAR(pen->c1->localPosition().z, pen->buttonupval, 1e-5f);
  EXPECT_EQ(Haptics::pulsesFired(Haptics::Strength::Heavy) - heavy, 1);
  EXPECT_TRUE(pen->updonwcheck && pen->updonwcheck1 && pen->onoffcheck);
  EXPECT_NEAR(pen->c5->localPosition().y, PenActicity1::kSlideDown, 1e-4f);
  EXPECT_NEAR(pen->c6->localPosition().y, PenActicity1::kSlideDown, 1e-4f);
  driver.Play(R"(tap "button5"
                 tap "button6"
                 wait 0.6)");
  EXPECT_NEAR(pen->c5->localPosition().y, PenActicity1::kUpperSlideUp, 1e-4f);
  EXPECT_NEAR(pen->c6->localPosition().y, PenActicity1::kLowerSlideUp, 1e-4f);
}

TEST(EightButtonPen, SecondPressTablePushesSlidesToTheirLowStop) {
  Driver driver;
  driver.Open("EightButtonPen");
  const auto pen = Scene::Find<PenActicity1>();
  const int pulses = Haptics::pulsesFired();
  // ButtonPress1 is called directly, so no pointer or collider takes part. Nor does this path fire
  // a pulse, as the last check shows.
  pen->ButtonPress1("button5");
  pen->ButtonPress1("button7");
  pen->ButtonPress1("button9");
  driver.Wait(0.12f);
  EXPECT_NEAR(pen->c5->localPosition().y, PenActicity1::kSlideDown, 1e-4f);
  EXPECT_NEAR(pen->c7->localPosition().y, pen->buttondownval, 1e-4f);
  driver.Wait(0.3f);
  // By 0.42 s the slide has come back by itself, and to buttonupval, where a slide that is tapped
  // up rests at kUpperSlideUp.
  EXPECT_NEAR(pen->c5->localPosition().y, pen->buttonupval, 1e-4f);
  EXPECT_EQ(Haptics::pulsesFired(), pulses);
}

TEST(EightButtonPen, ColoursComeFromTheirLists) {
  Driver driver;
  driver.Open("EightButtonPen");
  const auto pen = Scene::Find<PenActicity1>();
  // Any colour in the list will do, so the test does not depend on which one was picked. A count
  // above zero converts to true.
  EXPECT_TRUE(std::ranges::count(pen->BackColos, kit::MaterialOf(pen->Back).color));
  // The buttons must share one colour, so checking the first against the list below covers them
  // all.
  for (const auto& button : pen->Buttons)
    EXPECT_EQ(kit::MaterialOf(button).color, kit::MaterialOf(pen->Buttons[0]).color);
  EXPECT_TRUE(std::ranges::count(pen->ButtonsMaterialColos, kit::MaterialOf(pen->Buttons[0]).color));
}

TEST(Pencil, OnlyTheClickOutPulsesAndStoredSoundOffSilencesBoth) {
  for (const bool soundOn : {true, false}) {
    Driver driver;
    // A stored 1 means sound off. It is written before the scene opens, so the pencil finds it
    // there from the start.
    if (!soundOn) Store::SetInt("Sound", 1);
    driver.Open("Pencil");
    const auto tip = Scene::Find("Classic")->FindChild("Tip");
    // Read after opening, so that sounds started while the scene opens are left out.
    const int pulses = Haptics::pulsesFired(), sounds = Audio::soundsStarted();
    driver.Play(R"(tap "Pencil"
                   wait 0.3)");
    EXPECT_NEAR(tip->localPosition().y, Pencil::kTipIn.y, 1e-4f);
    EXPECT_EQ(Haptics::pulsesFired(), pulses);
    driver.Play(R"(tap "Pencil"
                   wait 0.3)");
    EXPECT_NEAR(tip->localPosition().y, Pencil::kTipOut.y, 1e-4f);
    EXPECT_EQ(Haptics::pulsesFired(), pulses + 1);
    // Two taps start two sounds, or none when sound is off. The pulse checks above are the same in
    // both runs, so the setting leaves haptics alone.
    EXPECT_EQ(Audio::soundsStarted() - sounds, soundOn ? 2 : 0);
  }
}

TEST(Pencil, ModelActivatorShowsExactlyOneAndIgnoresABadIndex) {
  Driver driver;
  driver.Open("Pencil");
  const auto handler = Scene::Find<Orvek_PencilModelHandler>();
  const auto shown = [&] {
    return std::ranges::count_if(handler->pencils, [](Ref<Object> pencil) { return pencil->active(); });
  };
  handler->ModelActivator(0);
  EXPECT_EQ(shown(), 1);
  EXPECT_TRUE(handler->pencils[0]->active());
  handler->ModelActivator(2);
  // Index 7 must leave model 2 showing, not hide everything.
  handler->ModelActivator(7);
  EXPECT_EQ(shown(), 1);
  EXPECT_TRUE(handler->pencils[2]->active());
}

TEST(Pencil, AWatchedVideoOpensALockedModel) {
  // This test passes the project's default configuration. The first tap on "Models 3" brings up
  // the unlock offer, and the same tap after the video switches the model.
  Driver driver({.config = ProjectPath("config/default.json")});
  driver.Play(R"(open "Pencil"
                 wait 2
                 tap "Models 3"
                 wait 0.4
                 expect text "Unlock this pencil"
                 tap "Watch"
                 wait 3.5
                 tap "AdClose"
                 wait 0.4
                 tap "Models 3"
                 wait 0.4
                 expect shown "Crystal"
                 expect hidden "Classic")");
}

}  // namespace
}  // namespace dawdle::pens
