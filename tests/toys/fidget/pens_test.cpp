#include "toys/fidget/pens/pens.h"

#include "drive/driver.h"
#include "support/engine_test.h"

namespace dawdle::pens {
namespace {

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
  EXPECT_NEAR(DeltaAngle(TiltOf("Rocker"), 0), 0, 0.01f);
  EXPECT_NEAR(LocalY("Cap"), Pen1Script::kCapUp, 1e-6f);
  EXPECT_EQ(Haptics::pulsesFired() - pulses, 4);
}

TEST(ClickyPen, IgnoresTapsWhileLoading) {
  Driver driver;
  driver.Open("ClickyPen");
  Loading::IsLoadingOn = true;
  driver.Play(R"(tap "Rocker"
                 wait 0.4)");
  Loading::IsLoadingOn = false;
  EXPECT_NEAR(DeltaAngle(TiltOf("Rocker"), 0), 0, 0.01f);
}

}  // namespace
}  // namespace dawdle::pens
