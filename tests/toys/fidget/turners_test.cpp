/*
 * Plays the toys that turn under a finger and compares angles before and after. Gestures come
 * either as driver calls or as short scripts handed to Play, and the two can be mixed within a
 * test. Angles wrap round, so they are compared by their shortest difference or as the angle
 * between two rotations, never by plain subtraction. Pulses and sounds are mostly counted from a
 * value noted earlier.
 */
#include "toys/fidget/turners/turners.h"

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace dawdle::turners {
namespace {

/// Degrees about the screen's axis, anticlockwise.
float Turn(std::string_view name) { return PartAngle(Scene::Find(name)); }

TEST(GearTrain, PressingAnywhereAndHoldingStillTurnsNothingOrPulses) {
  Driver driver;
  driver.Open("GearTrain");
  const float before = Turn("Driver");
  const int pulses = Haptics::pulsesFired();
  // A little off the centre, so that a gear that jumped to face the finger would show it.
  driver.Down(0, Spot::World(Scene::Find("Driver")->position() + Vec3(0.4f, 0.3f, 0)));
  driver.Wait(0.3f);
  EXPECT_NEAR(DeltaAngle(before, Turn("Driver")), 0, 0.01f);
  EXPECT_EQ(Haptics::pulsesFired(), pulses);
  driver.Play("up 0");
}

TEST(GearTrain, GearsTurnOneToOneInAlternateDirections) {
  Driver driver;
  driver.Open("GearTrain");
  const Vec3 centre = Scene::Find("Driver")->position();
  driver.Down(0, Spot::World(centre + kRight * 0.6f));
  // Goes straight from the right of the gear to below it. Only the direction from the centre
  // matters, so this is a quarter turn.
  driver.Move(0, Spot::World(centre + kDown * 0.6f), 0.3f);
  driver.Wait(0.1f);
  const float turned = Turn("Driver");
  EXPECT_NEAR(turned, -90, 5);  // From the right to the bottom: a quarter turn clockwise.
  EXPECT_NEAR(DeltaAngle(Turn("gear5"), turned), 0, 0.01f);
  EXPECT_NEAR(DeltaAngle(Turn("gear7"), turned), 0, 0.01f);
  // The mirrored gears must show the opposite angle: -90 on the driver means 90 here.
  EXPECT_NEAR(DeltaAngle(Turn("gear6"), -turned), 0, 0.01f);
  EXPECT_NEAR(DeltaAngle(Turn("gear8"), -turned), 0, 0.01f);
  EXPECT_GT(Haptics::pulsesFired(), 5);
  // Moved out of place on purpose: letting go must put the bubble back where it belongs.
  Scene::Find("bubble1")->SetLocalPosition({});
  driver.Play("up 0");
  EXPECT_EQ(Scene::Find("bubble1")->localPosition(), Vec3(-1.277f, 0.857f, 0));
}

TEST(GearTrain, TeethStayInTheirNeighboursGapsAllTheWayRound) {
  // Two equal gears that touch along the direction d mesh when their turns mirror each other about d, half a tooth
  // apart: b = 2d - a + half a pitch, modulo a pitch.
  constexpr float kPitch = 360.f / 12;
  // Names each gear after the neighbour it meshes with, so that both arms are followed outward
  // from the driver.
  const std::array<std::pair<const char*, const char*>, 4> pairs{
      {{"gear6", "Driver"}, {"gear5", "gear6"}, {"gear8", "Driver"}, {"gear7", "gear8"}}};
  Driver driver;
  driver.Open("GearTrain");
  const Vec3 centre = Scene::Find("Driver")->position();
  driver.Down(0, Spot::World(centre + kRight * 0.6f));
  for (int step = 1; step <= 12; ++step) {
    // Twelve steps of 37 degrees make 444, more than a full turn. As 37 is no multiple of the 30
    // degree pitch, the teeth are caught at a different phase each time.
    driver.Move(0, Spot::World(centre + Vec3(Polar(-37.f * step, 0.6f), 0)), 0.1f);
    for (const auto& [name, other] : pairs) {
      const Vec2 line = Vec2(Scene::Find(name)->position() - Scene::Find(other)->position());
      const float a = Turn(fmt::format("{} teeth", other)), b = Turn(fmt::format("{} teeth", name));
      // Folds the error into half a pitch either side of zero, so that 29.98 reads as -0.02 and
      // not as nearly a whole tooth.
      const float miss = Repeat(b - (2 * AngleOf(line) - a + kPitch / 2) + kPitch / 2, kPitch) - kPitch / 2;
      EXPECT_NEAR(miss, 0, 0.05f) << name << " against " << other << " at step " << step;
    }
  }
  driver.Play("up 0");
}

TEST(Pedal, AFlickCoastsAndTicks) {
  Driver driver;
  driver.Open("Pedal");
  const int sounds = Audio::soundsStarted();
  driver.Play(R"(down 0 "Foot Pedal"
                 move 0 0.2,0.67 0.3
                 move 0 0.4,0.55 0.2
                 up 0
                 wait 0.2)");
  const auto body = Scene::Find<RigidBody2D>();
  EXPECT_LT(body->angularVelocity, -100);  // Clockwise, as it was turned.
  const int ticks = Audio::soundsStarted();
  driver.Wait(1);
  // These ticks come after the release, from coasting alone. The next line counts those up to this
  // point, mainly from the stroke.
  EXPECT_GT(Audio::soundsStarted() - ticks, 3);
  EXPECT_GT(ticks - sounds, 3);
  const auto wheel = Scene::Find("Wheel"), pedal = Scene::Find("Pedal");
  // The wheel turns twice as far as the pedal and the other way: a pedal at 350, which is -10,
  // puts the wheel at 20.
  EXPECT_NEAR(DeltaAngle(wheel->localEuler().z, -2 * pedal->localEuler().z), 0, 0.1f);
}

TEST(Pedal, OneTickForEachTwentyDegreesAndNoFlickWithoutAPressOnIt) {
  Driver driver;
  driver.Open("Pedal");
  const auto pedal = Scene::Find("Pedal");
  const int sounds = Audio::soundsStarted(), pulses = Haptics::pulsesFired();
  // Across 0 and back round, 5 degrees a frame.
  for (int i = 1; i <= 24; ++i) {
    pedal->SetLocalEuler({0, 0, 5.f * -i});
    driver.Frames(1);
  }
  EXPECT_EQ(Audio::soundsStarted() - sounds, 6);
  EXPECT_EQ(Haptics::pulsesFired() - pulses, 6);
  EXPECT_TRUE(Scene::Find<FollowP>()->moveright);
  // A drag well away from the pedal, so the body must stay quite still.
  driver.Play(R"(drag 0.1,0.12 0.3,0.12 0.2
                 wait 0.2)");
  EXPECT_EQ(Scene::Find<RigidBody2D>()->angularVelocity, 0);
}

TEST(TapWheel, ATapWhirlsOnFromWhereverTheWheelIs) {
  Driver driver;
  driver.Open("TapWheel");
  const auto wheel = Scene::Find("Pinwheel 1");
  const Quat rest = wheel->rotation();
  driver.Play(R"(tap "Pinwheel 1"
                 wait 0.25)");
  // A second tap while it turns whirls it on from there, four whole turns, rather than from where it began.
  driver.Play("down 0 \"Pinwheel 1\"");
  const Quat pressed = wheel->rotation();
  // More than a quarter turn from rest, which shows the second press caught the wheel in motion.
  EXPECT_GT(Angle(rest, pressed), 90);
  driver.Play(R"(up 0
                 wait 3)");
  const Quat stopped = wheel->rotation();
  // Whole turns end where they began, so the wheel has to stop close to the angle it was pressed
  // at.
  EXPECT_LT(Angle(pressed, stopped), 30);
  driver.Wait(0.5f);
  // Nothing may be left of the whirl by now.
  EXPECT_LT(Angle(stopped, wheel->rotation()), 0.01f);
}

TEST(RollerWall, AHeldFingerRollsEveryBeadItCrossesOnce) {
  Driver driver;
  driver.Open("RollerWall");
  std::map<std::string, Quat> before;
  // Keeps the rotations by name, since the beads are looked up by name again afterwards.
  for (const auto& bead : Scene::FindAllWithTag(RayCastCount::kTag)) before[bead->name] = bead->localRotation();
  const auto turned = [&](const char* name) { return Angle(before[name], Scene::Find(name)->localRotation()); };
  driver.Play(R"(drag "Bead 1-2" "Bead 5-2" 0.6)");
  // Those passed over roll, and none off the path.
  EXPECT_GT(turned("Bead 3-2"), 10);
  EXPECT_GT(turned("Bead 1-2"), 10);
  EXPECT_EQ(turned("Bead 3-3"), 0);
  EXPECT_EQ(turned("Bead 1-1"), 0);
}

TEST(RollerWall, OnlyOnePulseAStepWhateverTheNumberOfBeads) {
  Driver driver;
  driver.Open("RollerWall");
  driver.Play(R"(down 0 "Bead 2-2"
                 wait 0.1)");
  const int pulses = Haptics::pulsesFired();
  driver.Frames(10);
  // One pulse for each frame, even with the finger still.
  EXPECT_EQ(Haptics::pulsesFired() - pulses, 10);
  driver.Play("up 0");
}

TEST(Globe, TurnsAboutTheUprightAxisAgainstTheFingerAndNotWhileLoading) {
  Driver driver;
  driver.Open("Globe");
  const auto globe = Scene::Find("Globe");
  const auto spin = globe->Get<RotateAroundAxis>();
  driver.Play("drag 0.3,0.45 0.7,0.45 0.4");
  // The slide in pixels: 0.4 of a width of 1080 is 432.
  const float slid = 0.4f * 1080;
  // Its up stays up, and it has turned by the slide times the factor, the front moving with the finger.
  EXPECT_LT(Angle(globe->up(), kUp), 0.01f);
  // The yaw is the slide times the modifier with its sign turned round, so a slide to the right
  // gives a negative angle.
  EXPECT_NEAR(DeltaAngle(0, globe->euler().y), -slid * spin->rotateSpeedModifier, 3);
  const Quat turned = globe->rotation();
  Loading::IsLoadingOn = true;
  driver.Play("drag 0.3,0.45 0.7,0.45 0.4");
  Loading::IsLoadingOn = false;
  EXPECT_LT(Angle(turned, globe->rotation()), 0.01f);
}

TEST(Compass, TheMagnetKeepsItsGripAndEveryNeedlePointsAtTheFinger) {
  Driver driver;
  driver.Open("Compass");
  const auto magnet = Scene::Find("Magnet");
  const Ref<Camera> camera = Camera::Main();
  // Taken off centre, so a magnet that jumped to the finger would fail the check of its travel.
  const Vec2 grip = Vec2(camera->WorldToScreen(magnet->position())) + Vec2(30, 40);
  const Vec3 start = magnet->position();
  driver.Down(0, Spot::Pixels(grip));
  driver.Move(0, Spot::Pixels(grip + Vec2(200, 600)), 0.5f);
  driver.Frames(2);
  const Vec3 moved = magnet->position() - start;
  EXPECT_NEAR(moved.z, 0, 1e-4f);
  EXPECT_NEAR(Vec2(camera->WorldToScreen(magnet->position())).y - Vec2(camera->WorldToScreen(start)).y, 600, 2);
  for (int i = 1; i <= 12; ++i) {
    const auto needle = Scene::Find(fmt::format("Needle {}", i));
    // The finger is projected onto a plane at the needle's own depth. The z part is then dropped,
    // as the needles turn only in the plane of the screen.
    const Vec3 toward = camera->ScreenToPlane(grip + Vec2(200, 600), needle->position()) - needle->position();
    EXPECT_LT(Angle(needle->up(), Normalized(Vec3(toward.x, toward.y, 0))), 1) << i;
  }
  driver.Up(0);
}

}  // namespace
}  // namespace dawdle::turners
