/*
 * Plays the stapler, the hand pump and the boxing bags by touch, then compares objects, counters
 * and haptic pulses with what each stroke should leave behind. The waits are matched to the
 * motions: some checks fall in the middle of one, others after it has settled. Where a toy goes
 * round a series, such as balloon sprites or punch clips, the test runs it far enough to see the
 * start come back.
 */
#include <gtest/gtest.h>

#include <ranges>

#include "drive/driver.h"
#include "platform/audio/haptics.h"
#include "toys/fidget/mechanisms/boxing_bag.h"
#include "toys/fidget/mechanisms/hand_pump.h"
#include "toys/fidget/mechanisms/stapler.h"

namespace dawdle::mechanisms {
namespace {

// Bounds the distance between the points, so one limit covers all three axes, and prints the
// actual point on failure.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_LT(Distance(actual, expected), 1e-3f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(Stapler, TwoStaplesASheetThenAFreshSheet) {
  Driver driver;
  driver.Open("Stapler");
  driver.Wait(0.3f);
  const Ref<activitycontroller> desk = Scene::Find<activitycontroller>();
  const Ref<Object> first = desk->PAPER;
  ExpectNear(first->position(), activitycontroller::kFirstPlace);
  ExpectNear(first->localScale(), Vec3(activitycontroller::kSheetScale));
  const Color paper = kit::MaterialOf(first).color;
  // The sheet may have any of the first four paper colours, so the test accepts each of them
  // instead of fixing one.
  EXPECT_TRUE(std::ranges::any_of(desk->papermaterial | std::views::take(4),
                                  [&](const Material& material) { return material.color == paper; }));

  driver.Tap("Arm");
  driver.Wait(0.25f);
  ASSERT_TRUE(desk->PIN);
  // As a child of the sheet, the staple moves along with it to the second place.
  EXPECT_EQ(desk->PIN->parent(), first);
  driver.Wait(0.4f);
  ExpectNear(first->position(), activitycontroller::kSecondPlace);
  EXPECT_EQ(desk->staplercounter, 1);
  EXPECT_EQ(desk->stapler->tag, kStaplerTag);
  EXPECT_NEAR(Scene::Find("Arm")->localEuler().z, staplercontroller::kRest, 0.01f);

  driver.Tap("Arm");
  driver.Wait(0.7f);
  // The second staple finishes the sheet: its object is destroyed, so the Ref tests false, and the
  // counter is back at 0.
  EXPECT_FALSE(first);
  EXPECT_EQ(desk->staplercounter, 0);
  ExpectNear(desk->PAPER->position(), activitycontroller::kFirstPlace);
  EXPECT_EQ(desk->PAPER->childCount(), 1) << "a fresh sheet has no staple";
  EXPECT_EQ(desk->PAGER->tag, kPaperTag);
}

TEST(HandPump, APressDuringAStrokeOnlyPulsesAndTheColoursComeRoundAgain) {
  Driver driver;
  driver.Open("HandPump");
  const Ref<HandPump> pump = Scene::Find<HandPump>();
  const Ref<SpriteRenderer> balloon = pump->Baloon->Get<SpriteRenderer>();
  EXPECT_EQ(balloon->sprite, pump->baloons[0]);

  const int pulses = Haptics::pulsesFired();
  driver.Tap("Handle");
  driver.Tap("Handle");
  driver.Wait(0.5f);
  EXPECT_EQ(pump->count, 1);
  EXPECT_EQ(Haptics::pulsesFired() - pulses, 2);
  EXPECT_NEAR(pump->Baloon->localScale().x, HandPump::kSizes[0], 1e-4f);

  for (int release = 1; release <= 6; ++release) {
    // Strokes bring the count to 3, and the next tap lets the balloon go. The first pass starts
    // from the count of 1 left by the taps above, so two strokes are enough there.
    while (pump->count < 3) {
      driver.Tap("Handle");
      driver.Wait(0.3f);
    }
    driver.Tap("Handle");
    driver.Wait(0.2f);
    // Release 5 shows sprite 5, and release 6 wraps to 6 % 6 = 0, the sprite the scene began with.
    EXPECT_EQ(pump->num, release % 6);
    EXPECT_EQ(balloon->sprite, pump->baloons[release % 6]);
    driver.Wait(1);
    EXPECT_NEAR(pump->Baloon->localScale().x, 0.1f, 1e-4f);
  }
}

TEST(HandPump, TheHandleStaysDownWhileHeldAndRisesWhenLetGo) {
  Driver driver;
  driver.Open("HandPump");
  const Ref<HandPump> pump = Scene::Find<HandPump>();
  const auto height = [&] { return pump->pump->localPosition().y; };
  driver.Down(0, "Handle");
  driver.Wait(0.6f);
  EXPECT_NEAR(height(), HandPump::kHandleDown.y, 1e-3f);
  EXPECT_EQ(pump->count, 1);
  driver.Up(0);
  driver.Wait(0.1f);
  // The handle was still down after 0.6 s of holding, so a rise of more than 0.2 within 0.1 s of
  // letting go shows that the release started it.
  EXPECT_GT(height(), HandPump::kHandleDown.y + 0.2f);
  driver.Wait(0.5f);
  EXPECT_NEAR(height(), HandPump::kHandleUp.y, 1e-3f);

  // A quick tap still shows the whole stroke before the handle comes back.
  driver.Tap("Handle");
  driver.Wait(0.05f);
  EXPECT_LT(height(), HandPump::kHandleDown.y + 0.1f);
  driver.Wait(0.6f);
  EXPECT_NEAR(height(), HandPump::kHandleUp.y, 1e-3f);
  EXPECT_EQ(pump->count, 2);
}

TEST(BoxingBag, ZonesSwingTheTweenBagAndPunchesPushThePhysicsBag) {
  Driver driver;
  driver.Open("BoxingBag");
  const Ref<BoxingBagManager> bags = Scene::Find<BoxingBagManager>();
  const Ref<Audioscript> punches = bags->audioScript;
  const Ref<Object> swing = Scene::Find("Bag 1/Swing");
  ASSERT_EQ(bags->boxingBag, swing);

  for (const auto& [zone, z] : {std::pair{"L", 10.f}, {"M", 0.f}, {"R", -10.f}}) {
    driver.Tap(fmt::format("Bag 1/Swing/{}", zone));
    EXPECT_TRUE(driver.WaitUntil([&] { return swing->localEuler().x < 350.5f; }, 0.4f)) << zone;
    // The remainder folds whole turns away. A tilt of -10 may be read as 350, and 350 + 10 = 360
    // then leaves 0.
    EXPECT_NEAR(std::remainder(swing->localEuler().z - z, 360.f), 0, 0.5f) << zone;
    driver.Wait(1.3f);
    EXPECT_LT(Length(swing->localEuler() - Vec3(0)), 0.5f) << zone << ": back at rest";
  }
  // Off the zones the bag stays still, but the punch is still heard.
  const int heard = punches->AudioCount;
  driver.Tap("Bag 1/Swing/Straps");
  driver.Wait(0.1f);
  EXPECT_LT(Length(swing->localEuler()), 0.01f);
  EXPECT_EQ(punches->AudioCount, heard + 1);

  driver.Tap("Bags 1");
  driver.Wait(0.2f);
  EXPECT_EQ(bags->BegCount, 0);
  const Ref<RigidBody> speedBag = Scene::Find("Bag 2/PunchingBag")->Get<RigidBody>();
  driver.Tap("Platform");
  // A tap that misses the bag neither counts as a punch nor pushes it.
  EXPECT_EQ(punches->AudioCount, heard + 1);
  EXPECT_LT(Length(speedBag->velocity), 0.01f);
  driver.Tap("Bag 2/PunchingBag");
  EXPECT_EQ(punches->AudioCount, heard + 2);
  EXPECT_GT(speedBag->velocity.z, 1) << "away from the camera";

  // The push acts where the fist lands: a punch square on the ball drives it back without turning it.
  driver.Tap("Bags 2");
  driver.Wait(0.2f);
  const Ref<RigidBody> ball = Scene::Find("Bag 3/PunchingBag")->Get<RigidBody>();
  driver.Tap("Bag 3/PunchingBag");
  EXPECT_GT(ball->velocity.z, 1);
  EXPECT_LT(Length(ball->angularVelocity), 0.3f);

  // The clips come round in turn.
  const int next = punches->AudioCount;
  for (size_t i = 0; i < punches->Allaudio.size(); ++i) punches->ClickAudioSound();
  // As many plays as there are clips bring the index back to where it stood, whatever clip the
  // punches above had reached.
  EXPECT_EQ(punches->AudioCount, next);
}

}  // namespace
}  // namespace dawdle::mechanisms
