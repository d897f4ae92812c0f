/*
 * Works several fidget boxes in their own scenes with simulated fingers and reads back positions,
 * blend weights, colliders, colours, sounds and haptic pulses. A test opens its scene, makes a
 * gesture, and waits long enough for the motion before it looks. Where a part acts while held, the
 * check stands between Down and Up.
 */
#include "drive/driver.h"
#include "support/engine_test.h"
#include "toys/fidget/boxes/press_buttons.h"

namespace dawdle::boxes {
namespace {

// A running total, so tests read it before a gesture and compare afterwards.
int Sounds() { return Audio::soundsStarted(); }

TEST(FidgetBoxes, TheSwitchBoxRockerSwapsItsHalvesAndSoftKeysGiveOnlyWhileHeld) {
  Driver driver;
  driver.Open("SwitchBox");
  const auto left = Scene::Find("Rocker left")->Get<BoxCollider>();
  const auto right = Scene::Find("Rocker right")->Get<BoxCollider>();
  // One half takes touches at a time, so the tap goes to whichever collider is on. A tap on the
  // left half gives 10 degrees and turns the right half on; the next one, on the right, gives -10
  // and turns the left on again.
  for (const float z : {10.f, -10.f, 10.f}) {
    driver.Tap(left->enabled() ? "Rocker left" : "Rocker right");
    driver.Wait(0.1f);
    // An angle of -10 may be read back as 350; DeltaAngle counts the two as equal.
    EXPECT_NEAR(DeltaAngle(Scene::Find("Red rocker")->euler().z, z), 0, 0.1f);
    EXPECT_NE(left->enabled(), right->enabled());
    EXPECT_EQ(right->enabled(), z > 0);
  }
  const auto key = Scene::Find("Soft key 3")->Get<MeshRenderer>();
  driver.Down(0, "Soft key 3");
  // Two frames suffice because the key jumps between 0 and 100 instead of easing.
  driver.Frames(2);
  EXPECT_EQ(key->blendWeight(0), 100);
  driver.Up(0);
  driver.Frames(2);
  EXPECT_EQ(key->blendWeight(0), 0);
}

TEST(FidgetBoxes, TheBigButtonSinksToItsMountsMarksAndComesBack) {
  Driver driver;
  driver.Open("SwitchBox");
  const auto button = Scene::Find("Big button");
  driver.Down(0, "Big button");
  driver.Wait(0.11f);
  EXPECT_NEAR(button->localPosition().y, ButtonPressing::kBigButtonDown.y, 0.01f);
  driver.Up(0);
  driver.Wait(0.3f);
  EXPECT_NEAR(button->localPosition().y, ButtonPressing::kBigButtonUp.y, 0.01f);
}

TEST(FidgetBoxes, ASlideButtonNudgesInAndClicksHomeWhileTheRockerFlips) {
  Driver driver;
  driver.Open("SlideBox");
  const auto slide = Scene::Find("Slide 2");
  const Vec3 rest = slide->localPosition();
  const int sounds = Sounds();
  driver.Down(0, "Slide 2");
  driver.Wait(0.11f);
  // kSlideIn is a place on the local x axis, not a distance from rest.
  EXPECT_NEAR(slide->localPosition().x, BoxActivity::kSlideIn, 0.01f);
  EXPECT_EQ(Sounds(), sounds);  // It clicks on the way home.
  driver.Up(0);
  driver.Wait(0.3f);
  EXPECT_LT(Length(slide->localPosition() - rest), 0.01f);
  EXPECT_GT(Sounds(), sounds);

  const auto rocker = Scene::Find("Rocker");
  driver.Tap("Rocker back");
  EXPECT_NEAR(DeltaAngle(rocker->localEuler().z, 10), 0, 0.1f);
  // The pressed half stops taking touches, so the next tap has to go to the front half.
  EXPECT_FALSE(Scene::Find("Rocker back")->Get<BoxCollider>()->enabled());
  driver.Tap("Rocker front");
  EXPECT_NEAR(DeltaAngle(rocker->localEuler().z, -10), 0, 0.1f);
}

TEST(FidgetBoxes, EightKeysShareAColourPickedAtOpeningAndOnlyKeysAnswer) {
  Driver driver;
  std::set<float> keyColours;  // Weighted sums of the channels, which tell the palette's colours apart.
  // The colour is drawn at each opening, and draws may repeat, so twelve openings are asked for no
  // more than three different colours.
  for (int opening = 0; opening < 12; ++opening) {
    driver.Open("EightButtonBox");
    driver.Frames(1);
    const auto rules = Scene::Find("Macro pad")->Get<BoxActivity1>();
    const Color first = rules->Buttons.front()->material.color;
    for (const auto& key : rules->Buttons) EXPECT_EQ(key->material.color, first);
    EXPECT_TRUE(std::ranges::count(rules->ButtonsMaterialColos, first));
    EXPECT_TRUE(std::ranges::count(rules->BackColos, rules->Back.front()->material.color));
    // Pure red, green and blue give 1, 2 and 4 here, where a plain sum would give 1 for all three.
    keyColours.insert(first.r + 2 * first.g + 4 * first.b);
  }
  EXPECT_GT(keyColours.size(), 2u);

  // Goes on in the box from the last opening. The tap on the case must add no pulse, so the same
  // count serves for the key after it.
  const int pulses = Haptics::pulsesFired();
  driver.Tap(Spot(0.5, 0.555));  // The case.
  driver.Wait(0.4f);
  EXPECT_EQ(Haptics::pulsesFired(), pulses);
  driver.Tap("button6");
  EXPECT_EQ(Haptics::pulsesFired(), pulses + 1);
}

TEST(FidgetBoxes, TheFanSwitchRunsTheFanAndItsHumOnlyWhileSoundIsOn) {
  // The stored value runs backwards: 0 is sound on and 1 is sound off, so the hum is expected with
  // 0.
  for (const int sound : {0, 1}) {
    Driver driver;
    // Set before the scene opens, so that the box starts with the setting in place.
    driver.Play(fmt::format(R"(set "Sound" {})", sound));
    driver.Open("SliderSwitch");
    const auto hum = Scene::Find("Fan")->Get<AudioSource>();
    const auto rotor = Scene::Find("Rotor");
    const int before = Sounds();
    driver.Drag("Switch knob", Spot(0.8, 0.62), 0.3f);
    // At least two sounds start with the setting at 0 and at least one with it at 1, since the
    // click is counted even then.
    EXPECT_GE(Sounds() - before, 1 + (sound == 0));  // The click, and the hum.
    driver.Wait(0.5f);
    EXPECT_NEAR(Scene::Find("Switch knob")->localPosition().y, ButtonOnOffActivity::kOnY, 0.01f);
    EXPECT_EQ(hum->isPlaying(), sound == 0);
    const Quat spinning = rotor->localRotation();
    driver.Frames(5);
    EXPECT_GT(Angle(rotor->localRotation(), spinning), 10);

    driver.Drag("Switch knob", Spot(0.2, 0.62), 0.3f);
    // The rotor runs down after the switch goes off, so it gets two seconds before it must stand
    // still.
    driver.Wait(2);
    EXPECT_FALSE(hum->isPlaying());
    EXPECT_NEAR(Scene::Find("Switch knob")->localPosition().y, ButtonOnOffActivity::kOffY, 0.01f);
    const Quat still = rotor->localRotation();
    driver.Frames(5);
    EXPECT_LT(Angle(rotor->localRotation(), still), 0.1f);
  }
}

TEST(FidgetBoxes, AWipeFlattensCellsAndTheReleaseRestoresAllButTheFirstTwoChildren) {
  Driver driver;
  driver.Open("SquashPad");
  const auto pad = Scene::Find("Honeycomb pad");
  pad->child(0)->SetLocalScale({1, 1, 0.5f});  // Were the tray restored, it would shrink.
  const auto middle = Scene::Find("Cell 0 0");
  driver.Down(0, "Cell 0 0");
  // The finger passes over Cell 1 0 on its way, which must go flat as well; Cell -3 0 lies off the
  // path and keeps its rest height.
  driver.Move(0, "Cell 2 0", 0.3f);
  driver.Wait(0.2f);
  EXPECT_LT(middle->localScale().z, 0.02f);
  EXPECT_LT(Scene::Find("Cell 1 0")->localScale().z, 0.02f);
  EXPECT_NEAR(Scene::Find("Cell -3 0")->localScale().z, BumpScript1::kRestScale, 1e-4f);
  driver.Up(0);
  driver.Wait(1.5f);
  // Starts at 2 because the release leaves children 0 and 1 alone. Child 0 still has the 0.5 it
  // was given above, which the last check confirms.
  for (int i = 2; i < pad->childCount(); ++i) {
    EXPECT_NEAR(pad->child(i)->localScale().z, BumpScript1::kRestScale, 1e-4f) << pad->child(i)->name;
  }
  EXPECT_EQ(pad->child(0)->localScale().z, 0.5f);
}

}  // namespace
}  // namespace dawdle::boxes
