#include <gtest/gtest.h>

#include <ranges>

#include "drive/driver.h"
#include "platform/audio/haptics.h"
#include "toys/fidget/mechanisms/hand_pump.h"
#include "toys/fidget/mechanisms/stapler.h"

namespace dawdle::mechanisms {
namespace {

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
  EXPECT_TRUE(std::ranges::any_of(desk->papermaterial | std::views::take(4),
                                  [&](const Material& material) { return material.color == paper; }));

  driver.Tap("Arm");
  driver.Wait(0.25f);
  ASSERT_TRUE(desk->PIN);
  EXPECT_EQ(desk->PIN->parent(), first);
  driver.Wait(0.4f);
  ExpectNear(first->position(), activitycontroller::kSecondPlace);
  EXPECT_EQ(desk->staplercounter, 1);
  EXPECT_EQ(desk->stapler->tag, kStaplerTag);
  EXPECT_NEAR(Scene::Find("Arm")->localEuler().z, staplercontroller::kRest, 0.01f);

  driver.Tap("Arm");
  driver.Wait(0.7f);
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
    while (pump->count < 3) {
      driver.Tap("Handle");
      driver.Wait(0.3f);
    }
    driver.Tap("Handle");
    driver.Wait(0.2f);
    EXPECT_EQ(pump->num, release % 6);
    EXPECT_EQ(balloon->sprite, pump->baloons[release % 6]);
    driver.Wait(1);
    EXPECT_NEAR(pump->Baloon->localScale().x, 0.1f, 1e-4f);
  }
}

}  // namespace
}  // namespace dawdle::mechanisms
