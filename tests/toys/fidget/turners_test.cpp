#include "toys/fidget/turners/turners.h"

#include "drive/driver.h"
#include "support/engine_test.h"

namespace dawdle::turners {
namespace {

/// Degrees about the screen's axis, anticlockwise.
float Turn(std::string_view name) { return PartAngle(Scene::Find(name)); }

TEST(GearTrain, PressingAnywhereAndHoldingStillTurnsNothingOrPulses) {
  Driver driver;
  driver.Open("GearTrain");
  const float before = Turn("Driver");
  const int pulses = Haptics::pulsesFired();
  driver.Play(R"(down 0 0.6,0.45
                 wait 0.3)");
  EXPECT_NEAR(DeltaAngle(before, Turn("Driver")), 0, 0.01f);
  EXPECT_EQ(Haptics::pulsesFired(), pulses);
  driver.Play("up 0");
}

TEST(GearTrain, GearsTurnOneToOneInAlternateDirections) {
  Driver driver;
  driver.Open("GearTrain");
  driver.Play(R"(down 0 0.62,0.49
                 move 0 0.5,0.56 0.3
                 wait 0.1)");
  const float turned = Turn("Driver");
  EXPECT_NEAR(turned, -90, 5);  // From the right to the bottom: a quarter turn clockwise.
  EXPECT_NEAR(DeltaAngle(Turn("gear5"), turned), 0, 0.01f);
  EXPECT_NEAR(DeltaAngle(Turn("gear7"), turned), 0, 0.01f);
  EXPECT_NEAR(DeltaAngle(Turn("gear6"), -turned), 0, 0.01f);
  EXPECT_NEAR(DeltaAngle(Turn("gear8"), -turned), 0, 0.01f);
  EXPECT_GT(Haptics::pulsesFired(), 5);
  Scene::Find("bubble1")->SetLocalPosition({});
  driver.Play("up 0");
  EXPECT_EQ(Scene::Find("bubble1")->localPosition(), Vec3(-1.277f, 0.857f, 0));
}

}  // namespace
}  // namespace dawdle::turners
