#include "toys/satisfying/eating/eating.h"

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace dawdle::eating {
namespace {

TEST(Feeding, AFoodFollowsTheFingerInsideItsBoxAndDoesNotLeapAtTheFirstTouch) {
  Driver app;
  app.Open("Feeding");
  app.Wait(1);
  const auto pizza = Scene::Find("Pizza");
  const auto pickup = pizza->Get<EatingPickup>();
  const Vec3 start = pizza->position();

  // Pressed and held still, far from the screen's centre: nothing moves.
  const Vec2 press = *Spot::World(start + Vec3(0, 0.6f, 0)).Find();
  app.Down(0, Spot::Pixels(press));
  app.Wait(0.2f);
  EXPECT_LT(glm::distance(pizza->position(), start), 1e-4f);

  // A tenth of the screen across moves it a tenth of the view.
  app.Move(0, Spot::Pixels(press + Vec2(-108, 54)), 0.2f);
  app.Wait(0.1f);
  EXPECT_NEAR(start.x - pizza->position().x, pickup->moveSpeedCoefX / 10, 0.01f);
  EXPECT_NEAR(pizza->position().y - start.y, pickup->moveSpeedCoefY / 20, 0.01f);

  // Past the corner of the screen it waits on the corner of its box.
  app.Move(0, Spot::Pixels({5, 5}), 0.2f);
  app.Wait(0.1f);
  EXPECT_FLOAT_EQ(pizza->position().x, pickup->minX);
  EXPECT_FLOAT_EQ(pizza->position().y, pickup->minY);
  EXPECT_FLOAT_EQ(pizza->position().z, start.z);
  const int pulses = Haptics::pulsesFired();
  app.Up(0);
  app.Wait(0.1f);
  EXPECT_FALSE(pickup->startDraging);
  EXPECT_EQ(pickup->xSpeed, 0);
  EXPECT_EQ(Haptics::pulsesFired(), pulses + 1) << "one pulse, from the food let go";

  // A tap on the backdrop lets go of no food.
  app.Tap(Spot(0.5, 0.16));
  app.Wait(0.1f);
  EXPECT_EQ(Haptics::pulsesFired(), pulses + 1);
}

TEST(SnackBite, WhileTheSnackIsSwitchedTapsBiteNothingAndASecondChoiceIsIgnored) {
  Driver app;
  app.Open("SnackBite");
  app.Wait(1);
  const auto eating = Scene::Find<Eating>();
  const Spot snack(0.42, 0.42);
  app.Tap(snack);
  app.Tap(snack);
  app.Wait(0.2f);
  EXPECT_EQ(eating->bites(), 2);

  app.Tap("Snack 2");
  app.Tap("Snack 4");
  app.Wait(0.05f);
  EXPECT_FALSE(eating->readyToSwitch());
  app.Tap(snack);
  app.Wait(1.2f);
  EXPECT_EQ(eating->bites(), 0) << "the old bites go with the old snack";
  app.Tap(snack);
  app.Wait(1);
  EXPECT_EQ(eating->bites(), 0);
  ASSERT_TRUE(eating->readyToSwitch());
  EXPECT_EQ(eating->eatingObjectRenderer->sprite.texture, eating->eatingObjectData[1].eatingObject.texture);

  // Bad indices change nothing.
  eating->SetCurrentEatItem(-1);
  eating->SetCurrentEatItem(4);
  EXPECT_TRUE(eating->readyToSwitch());
  app.Tap(snack);
  app.Wait(0.2f);
  EXPECT_EQ(eating->bites(), 1);
}

}  // namespace
}  // namespace dawdle::eating
