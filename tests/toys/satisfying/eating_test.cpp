/*
 * Tests two eating toys: dragging food in Feeding, and biting and switching snacks in SnackBite.
 * The first compares the food's position with the finger's travel, the limits of its box and the
 * number of haptic pulses. The others tap a snack, pick another from the cards and check bites,
 * crumbs and the selection ring. A switch takes time and ignores input until it is over, so the
 * waits between taps decide what each check means.
 */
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
  // The press lands 0.6 above the food's own position. Were the food to jump to the finger, it
  // would move by that much at once.
  app.Down(0, Spot::Pixels(press));
  app.Wait(0.2f);
  EXPECT_LT(glm::distance(pizza->position(), start), 1e-4f);

  // A tenth of the screen across moves it a tenth of the view.
  app.Move(0, Spot::Pixels(press + Vec2(-108, 54)), 0.2f);
  app.Wait(0.1f);
  // 108 pixels are a tenth of the width, so x changes by moveSpeedCoefX / 10; the 54 pixels
  // upwards are half as many, giving moveSpeedCoefY / 20.
  EXPECT_NEAR(start.x - pizza->position().x, pickup->moveSpeedCoefX / 10, 0.01f);
  EXPECT_NEAR(pizza->position().y - start.y, pickup->moveSpeedCoefY / 20, 0.01f);

  // Past the corner of the screen it waits on the corner of its box.
  app.Move(0, Spot::Pixels({5, 5}), 0.2f);
  app.Wait(0.1f);
  EXPECT_FLOAT_EQ(pizza->position().x, pickup->minX);
  EXPECT_FLOAT_EQ(pizza->position().y, pickup->minY);
  EXPECT_FLOAT_EQ(pizza->position().z, start.z);
  // Read just before the release, so the difference counts only pulses fired by letting go and by
  // the tap after it.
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
  // Comes while the first choice is still being carried out, and must neither replace it nor queue
  // up behind it.
  app.Tap("Snack 4");
  app.Wait(0.05f);
  EXPECT_FALSE(eating->readyToSwitch());
  app.Tap(snack);
  app.Wait(1.2f);
  EXPECT_EQ(eating->bites(), 0) << "the old bites go with the old snack";
  // About 1.25 seconds after the choice the switch is still running, so this tap must bite nothing
  // either. Only after another second is the toy ready.
  app.Tap(snack);
  app.Wait(1);
  EXPECT_EQ(eating->bites(), 0);
  ASSERT_TRUE(eating->readyToSwitch());
  // The cards are numbered from 1 and the data from 0, so Snack 2 is entry 1. Snack 4 would have
  // been entry 3.
  EXPECT_EQ(eating->eatingObjectRenderer->sprite.texture, eating->eatingObjectData[1].eatingObject.texture);

  // Bad indices change nothing.
  eating->SetCurrentEatItem(-1);
  eating->SetCurrentEatItem(4);
  EXPECT_TRUE(eating->readyToSwitch());
  app.Tap(snack);
  app.Wait(0.2f);
  EXPECT_EQ(eating->bites(), 1);
}

TEST(SnackBite, CrumbsStayOnThePlateAndAnEatenUpPlateKeepsAFewUntilTheNextSnack) {
  Driver app;
  app.Open("SnackBite");
  app.Wait(1);
  const Ref<Object> plate = Scene::Find("Plate");
  const auto leftovers = Scene::Find("Leftover Crumbs")->Get<ParticleSystem>();
  const auto ringed = [](const char* card) { return Scene::Find(card)->FindChild("Ring")->active(); };
  EXPECT_TRUE(ringed("Snack 1"));
  EXPECT_FALSE(ringed("Snack 2"));

  float farthest = 0;
  // Measures crumbs after every frame, since one that flew off the plate and vanished would be
  // missed by a single look at the end.
  app.aroundFrame = [&](const std::function<void()>& frame) {
    frame();
    for (const Ref<ParticleSystem>& system : Scene::FindAll<ParticleSystem>()) {
      // The leftover crumbs are left out because they have checks of their own below.
      if (system == leftovers) continue;
      for (const Particle& crumb : system->particles) {
        farthest = std::max(farthest, Distance(Vec2(crumb.position), Vec2(plate->position())));
      }
    }
  };
  // Bites over the whole snack, row by row, the rims included.
  int taps = 0;
  for (double y = 0.27; y <= 0.61; y += 0.028) {
    for (double x = 0.2; x <= 0.8; x += 0.05) {
      app.Tap({x, y});
      // Each row holds about 13 taps, so the 40th falls in the fourth of 13 rows, well before the
      // snack is eaten up.
      if (++taps == 40) {
        EXPECT_TRUE(leftovers->particles.empty()) << "the snack is far from eaten";
      }
    }
  }
  app.Wait(1);
  app.aroundFrame = {};
  EXPECT_GT(farthest, 2.5f);
  // A plate 8.6 across has a radius of 4.3, and distances are measured from its centre. The lower
  // bound of 2.5 shows that the crumbs do spread.
  EXPECT_LT(farthest, 4.3f) << "the plate is 8.6 across";
  EXPECT_GT(leftovers->particles.size(), 10u);

  app.Tap("Snack 2");
  app.Wait(2.2f);
  EXPECT_TRUE(leftovers->particles.empty());
  EXPECT_FALSE(ringed("Snack 1"));
  EXPECT_TRUE(ringed("Snack 2"));
}

}  // namespace
}  // namespace dawdle::eating
