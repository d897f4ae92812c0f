/*
 * Checks two hammering scenes by tapping nails and reading their height, their active state and
 * the counters that follow. The first scene needs three blows to finish a nail, the level scene
 * two. The level also keeps its nail count and time in the Store, so its tests write values there,
 * open the scene and compare what it runs on and what it writes back.
 */
#include "toys/satisfying/hammering/hammering.h"

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace dawdle::hammering {
namespace {

// Gathers the tagged objects in visiting order. The references outlive the blows, so a test can
// still ask a driven nail whether it is active.
std::vector<Ref<Object>> StandingNails() {
  std::vector<Ref<Object>> nails;
  Scene::Visit([&](Object& object) {
    if (object.tag == kNailTag) nails.push_back(&object);
  });
  return nails;
}

TEST(HammerNails, TwoBlowsSinkANailAndTheThirdDrivesItQuickBlowsSinkItFaster) {
  Driver app;
  app.Open("HammerNails");
  app.Wait(0.3f);
  const auto controller = Scene::Find<HammerController>();
  const std::vector<Ref<Object>> nails = StandingNails();
  ASSERT_EQ(static_cast<int>(nails.size()), static_cast<int>(controller->numberOfNails));
  EXPECT_GE(nails.size(), 6u);
  EXPECT_LE(nails.size(), 9u);

  const Ref<Object> nail = nails[0];
  app.Tap(nail);
  app.Wait(0.1f);
  // Each blow takes 0.5 off the height, but late: 0.1 s after the tap the nail is still at 1, and
  // by 0.3 s it is at 0.5.
  EXPECT_FLOAT_EQ(nail->position().y, 1) << "it sinks after a moment";
  app.Wait(0.2f);
  EXPECT_NEAR(nail->position().y, 0.5f, 1e-4f);
  app.Tap(nail);
  app.Wait(0.3f);
  EXPECT_NEAR(nail->position().y, 0, 1e-4f);
  EXPECT_TRUE(nail->activeInHierarchy());
  app.Tap(nail);
  app.Frames(2);
  EXPECT_FALSE(nail->activeInHierarchy());
  EXPECT_EQ(controller->numberOfNailsHit, 1);
  // The third blow hides the standing nail and leaves a separate object in the scene for the
  // driven one.
  EXPECT_TRUE(Scene::Find("Driven Nail"));

  // Two blows inside the delay each start a step.
  const Ref<Object> next = nails[1];
  app.Tap(next);
  app.Wait(0.05f);
  app.Tap(next);
  app.Wait(0.4f);
  // Both steps count although the second blow came 0.05 s after the first: 1 - 2 * 0.5 = 0.
  EXPECT_NEAR(next->position().y, 0, 1e-4f);
}

TEST(HammerNails, ABlowAtNothingSwingsTheHammerWhereItIs) {
  Driver app;
  app.Open("HammerNails");
  app.Wait(0.3f);
  const auto controller = Scene::Find<HammerController>();
  const Vec3 resting = controller->mainHammer->position();
  app.Tap(Spot(0.5, 0.12));  // Above the board, clear of the buttons.
  app.Frames(3);
  EXPECT_EQ(controller->mainHammer->position(), resting);
  EXPECT_EQ(controller->hammerAnimator->state(), "HammerAnimation");
  EXPECT_TRUE(controller->hammerAnimator->playing());
  EXPECT_TRUE(app.Heard()) << "the swish of the swing";
}

TEST(HammerLevel, AStoredLevelOutsideFiveToElevenStartsAgainFromFiveAndThirty) {
  struct Case {
    const char* what;
    std::function<void()> store;
    int nails;
    float time;
  };
  // Nails and time are judged apart: in the last case 8 nails are kept while a time of 400 falls
  // back to 30.
  const Case cases[] = {
      {"missing", [] {}, 5, 30},
      {"four", [] { Store::SetInt(kNailsKey, 4); }, 5, 30},
      {"negative", [] { Store::SetInt(kNailsKey, -7); }, 5, 30},
      {"too many", [] { Store::SetInt(kNailsKey, 12); }, 5, 30},
      {"text", [] { Store::SetString(kNailsKey, "nine"); }, 5, 30},
      {"kept", [] { Store::SetInt(kNailsKey, 7), Store::SetFloat(kTimeKey, 40); }, 7, 40},
      {"bad time", [] { Store::SetInt(kNailsKey, 8), Store::SetFloat(kTimeKey, 400); }, 8, 30},
  };
  for (const Case& test : cases) {
    Driver app;
    // The values must be in the Store before the scene opens, as the level takes them up when it
    // starts.
    test.store();
    app.Open("hammer");
    app.Frames(1);
    const auto level = Scene::Find<HammerActivity>();
    EXPECT_EQ(level->num, test.nails) << test.what;
    // One frame has already run, so the clock may be slightly below the starting time.
    EXPECT_NEAR(level->gameTime, test.time, 0.1f) << test.what;
    EXPECT_EQ(StandingNails().size(), static_cast<size_t>(test.nails)) << test.what;
    // The fallback is written back too: a stored 4 reads 5 from here on.
    EXPECT_EQ(Store::GetInt(kNailsKey), test.nails) << test.what;
  }
}

TEST(HammerLevel, AWinAfterABadStoredTimeGivesTheNextLevelFiveSecondsMoreThanThisOne) {
  for (const float stored : {400.f, -3.f, 31.5f}) {
    Driver app;
    Store::SetInt(kNailsKey, 8), Store::SetFloat(kTimeKey, stored);
    app.Open("hammer");
    app.Frames(1);
    const float given = Scene::Find<HammerActivity>()->gameTime;
    Scene::Find<HammerActivity>()->Complete();
    EXPECT_EQ(Store::GetInt(kNailsKey), 9) << stored;
    // The bonus builds on the time actually given: with 400 stored the level runs on 30, so the
    // next gets about 35, not 405.
    EXPECT_NEAR(Store::GetFloat(kTimeKey), given + 5, 0.1f) << stored;
  }
}

TEST(HammerLevel, CreateNailsPlacesFiveToNine) {
  Driver app;
  app.Open("hammer");
  app.Frames(1);
  const auto level = Scene::Find<HammerActivity>();
  std::set<size_t> seen;
  size_t before = StandingNails().size();
  for (int i = 0; i < 40; ++i) {
    level->CreateNails();
    const size_t now = StandingNails().size();
    // Nails add up from call to call, so only the difference counts. It is unsigned: a falling
    // total would wrap to a huge number and fail the upper bound.
    EXPECT_GE(now - before, 5u);
    EXPECT_LE(now - before, 9u);
    seen.insert(now - before);
    before = now;
  }
  EXPECT_GE(seen.size(), 3u) << "the bound is drawn anew";
}

TEST(HammerLevel, ANailTakesTwoBlows) {
  Driver app;
  app.Open("hammer");
  app.Wait(0.3f);
  const auto level = Scene::Find<HammerActivity>();
  const Ref<Object> nail = StandingNails()[0];
  app.Tap(nail);
  app.Wait(0.4f);
  EXPECT_NEAR(nail->position().y, FixingPart::kFixedY, 1e-4f);
  // A nail that is merely fixed adds nothing to the completion; the second blow does.
  EXPECT_EQ(level->completion, 0);
  app.Tap(nail);
  app.Wait(0.4f);
  EXPECT_EQ(level->completion, 1);
  EXPECT_FALSE(nail->activeInHierarchy());
  EXPECT_FALSE(level->end);
}

}  // namespace
}  // namespace dawdle::hammering
