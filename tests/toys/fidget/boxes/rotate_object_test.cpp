/*
 * Checks how dials, wheels and knobs follow the finger: the turn worked out for a movement, the
 * ratchet sound, geared parts, haptic pulses and the loading guard. Rotations are compared as the
 * angle from a rest pose noted before the gesture, so the direction of a turn is not tested here.
 */
#include "toys/fidget/boxes/rotate_object.h"

#include <gtest/gtest.h>

#include <set>

#include "drive/driver.h"

namespace dawdle::boxes {
namespace {

TEST(RotateObject, TheBoxSpinsOnlyInTheCubeAndAlsoTipsElsewhere) {
  // Needs no scene, since TurnFor works from the scene name and the movement it is given.
  rotate_object1 turner;
  const struct {
    const char* scene;
    Vec2 turn;
  } cases[] = {{"Main Box", {0, -3.49f}}, {"Main Box 14", {6.98f, -3.49f}}, {"Main Box 10", {6.98f, -3.49f}}};
  for (const auto& each : cases) {
    // Both axes use 3.49 for one unit of movement: 1 across gives -3.49 about y, and 2 along the
    // other axis gives 6.98 about x. "Main Box" drops the turn about x.
    const Vec2 turn = turner.TurnFor(each.scene, 1, 2);
    EXPECT_NEAR(turn.x, each.turn.x, 0.01f) << each.scene;
    EXPECT_NEAR(turn.y, each.turn.y, 0.01f) << each.scene;
  }
}

TEST(RotateObject, ADraggedDialTurnsWithThePointerAndAStillOneDoesNot) {
  Driver driver;
  driver.Open("Main Box");
  const auto dial = Scene::Find("Dial");
  const Quat rest = dial->localRotation();
  driver.Down(0, "Dial");
  // Holding alone must not turn the dial; the movement after it does.
  driver.Frames(10);
  EXPECT_LT(Angle(dial->localRotation(), rest), 0.01f);
  driver.Move(0, Spot(0.38, 0.55), 0.3f);
  driver.Up(0);
  EXPECT_GT(Angle(dial->localRotation(), rest), 20);
}

TEST(RotateObject, EachTurnPicksUpTheRatchetAtANewPlace) {
  Driver driver;
  driver.Open("Main Box");
  const Ref<AudioSource> ratchet = Scene::Find("Dial")->Get<AudioSource>();
  std::set<int> starts;
  for (int turn = 0; turn < 5; ++turn) {
    driver.Down(0, "Dial");
    driver.Move(0, Spot(0.38, 0.55), 0.1f);
    ASSERT_TRUE(ratchet->isPlaying());
    // Groups positions by 2400 samples, so that near neighbours count as one place: 1000 and 2000
    // both give 0, 2500 gives 1. Four places out of five turns leave room for one coincidence.
    starts.insert(ratchet->samplePosition() / 2400);
    driver.Up(0);
    driver.Wait(0.3f);
  }
  EXPECT_GE(starts.size(), 4u);
}

/// Degrees that a part has turned since `rest`.
float Turned(const char* name, Quat rest) { return Angle(Scene::Find(name)->localRotation(), rest); }

TEST(RotateObject, TheThumbWheelDrivesItsGearsAndAStillDragPulsesNothing) {
  Driver driver;
  driver.Open("Main Box 6");
  const Quat wheel = Scene::Find("Wheel")->localRotation(), top = Scene::Find("Top gear")->localRotation();
  const Quat front = Scene::Find("Front gear")->localRotation();
  driver.Down(0, "Wheel");
  // Read after the touch, so a pulse from the press itself would not count.
  const int pulses = Haptics::pulsesFired();
  driver.Frames(10);
  EXPECT_EQ(Haptics::pulsesFired(), pulses);
  driver.Move(0, Spot::Pixels(*Spot("Wheel").Find() + Vec2(0, -3)), 0);
  driver.Frames(1);
  driver.Up(0);
  const float turned = Turned("Wheel", wheel);
  EXPECT_GT(turned, 2);
  // A wheel turn of 3 degrees should move either gear by about 10.7.
  EXPECT_NEAR(Turned("Top gear", top), 3.571f * turned, 0.5f);
  EXPECT_NEAR(Turned("Front gear", front), 3.571f * turned, 0.5f);
  EXPECT_GT(Haptics::pulsesFired(), pulses);
}

/// Three knobs in a row, in a scene of their own.
void KnobRig(Scene& scene) {
  kit::Stage(scene, {.width = 6, .ground = kit::Ground::None});
  const auto add = [&](const char* name, float x) {
    const auto knob = kit::Solid(scene, name, kit::Cylinder(0.8f, 0.3f), kit::Plastic(), {x, 0, 0}, {-90, 0, 0});
    // Fits the cylinder in its local axes: 1.6 is twice the radius of 0.8, and 0.3 is the height.
    knob->Add<BoxCollider>(Vec3(1.6f, 0.3f, 1.6f));
    return knob;
  };
  add("Four", -2)->Add<rotate_object4>();
  add("Five", 0)->Add<rotate_object5>();
  add("Six", 2)->Add<rotate_object6>();
}

TEST(RotateObject, GuardsDifferByKnobAndTheTopKnobActsOnlyOnThePuck) {
  Scenes::Register("Knob rig", KnobRig);
  Driver driver;
  // Drags a knob 60 pixels to the right and returns the degrees it turned and the pulses it fired.
  const auto turnOf = [&](const char* knob) {
    const Quat rest = Scene::Find(knob)->localRotation();
    const int pulses = Haptics::pulsesFired();
    driver.Down(0, knob);
    driver.Move(0, Spot::Pixels(*Spot(knob).Find() + Vec2(60, 0)), 0.2f);
    driver.Up(0);
    return std::pair{Angle(Scene::Find(knob)->localRotation(), rest), Haptics::pulsesFired() - pulses};
  };
  driver.Open("Knob rig");
  Loading::IsLoadingOn = true;
  EXPECT_GT(turnOf("Four").first, 10);
  EXPECT_GT(turnOf("Five").first, 10);
  // Six stays exactly still in this rig with loading on or off, while Four and Five turn even
  // during loading.
  EXPECT_EQ(turnOf("Six"), std::pair(0.f, 0));
  Loading::IsLoadingOn = false;
  EXPECT_EQ(turnOf("Six"), std::pair(0.f, 0));

  driver.Open("Main Box 14");
  const auto [turned, pulses] = turnOf("Knob");
  EXPECT_GT(turned, 10);
  EXPECT_GT(pulses, 5);
}

}  // namespace
}  // namespace dawdle::boxes
