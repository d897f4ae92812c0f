/*
 * Runs each listed breathing exercise in a simulated app and checks that its labels, its moving
 * figure and its announced length agree. A first run is started and closed seven seconds past the
 * countdown; only the second run is measured, so state left over from the first would show as a
 * wrong count or time.
 */
#include <gtest/gtest.h>

#include "breathing/exercises.h"
#include "breathing/figures.h"
#include "drive/driver.h"

namespace dawdle::breathing {
namespace {

struct Case {
  std::string name;
  int breathsPerMinute;
  float countdown;
};

class Breathing : public testing::TestWithParam<Case> {};

TEST_P(Breathing, KeepsItsAnnouncedTimeInStepWithItsLabelsEvenAfterARunLeftHalfWay) {
  const auto& [name, breathsPerMinute, countdown] = GetParam();
  Driver app;
  app.Open("Breathing");
  app.Tap(name);
  app.Frames(2);
  app.Drag({0.6, 0.61}, {0.46, 0.61}, 1);
  app.Wait(1);
  app.Tap("Start");
  app.Wait(countdown + 7);
  app.Tap("Close");
  app.Wait(11);

  app.Tap(name);
  EXPECT_TRUE(app.HasText(fmt::format("{} Breathes, Estimated Duration: 2 minutes", 2 * breathsPerMinute)));
  app.Tap("Start");
  app.Wait(countdown + 0.1f);
  const auto figure = Scene::Find<Exercise>()->animatingImage->Get<Figure>();
  const double start = Time::Now();
  int inhales = 0, contradictions = 0;
  for (bool wasInhaling = false; !app.HasText("Well done") && Time::Now() < start + 130;) {
    const bool inhaling = app.HasText("Inhale"), exhaling = app.HasText("Exhale");
    // The exchange runs only while the label says Inhale, so wasInhaling rises once per breath and
    // a breath sampled many times counts once.
    if (inhaling && !std::exchange(wasInhaling, true)) {
      ++inhales;
      EXPECT_TRUE(breathsPerMinute == 7 || app.HasText(fmt::format("Breath {}", inhales)));
    }
    wasInhaling = inhaling;
    const float before = figure->fullness;
    app.Wait(0.1f);
    const float change = figure->fullness - before;
    // A change of up to 0.005 per sample is accepted under any label; beyond that, growth needs
    // Inhale and shrinking needs Exhale.
    contradictions += (change > 0.005f && !inhaling) || (change < -0.005f && !exhaling);
  }
  EXPECT_NEAR(Time::Now() - start, 120, 0.5);
  EXPECT_EQ(inhales, 2 * breathsPerMinute);
  EXPECT_EQ(contradictions, 0);
  app.Wait(3.1f);
  EXPECT_TRUE(app.HasText("Take a breath"));
}

INSTANTIATE_TEST_SUITE_P(, Breathing,
                         testing::Values(Case{"Balanced", 7, 4.3f}, Case{"Calm", 7, 4.3f}, Case{"Four78", 4, 3},
                                         Case{"ThreeD", 5, 3}, Case{"Reverse", 6, 3}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace dawdle::breathing
