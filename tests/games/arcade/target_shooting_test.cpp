/*
 * Checks the shooting gallery: hits and refills in each row, how the gun turns, and shots at the
 * bare wall. Targets are found by the tag of their faces and told apart by height, since one row
 * holds one target. The crosshair's position closes the loop between finger and gun.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "games/arcade/target_shooting/gun.h"
#include "games/arcade/target_shooting/targets.h"

namespace dawdle::target_shooting {
namespace {

class TargetShooting : public testing::Test {
 protected:
  TargetShooting() { app.Open("TargetShooting"); }

  static bool HasTargetIn(float row) {
    return std::ranges::any_of(Scene::FindAllWithTag("Player"),
                               [=](Ref<Object> face) { return std::abs(face->position().y - row) < 0.1f; });
  }
  static Vec3 aim() { return Scene::Find("Crosshair")->position(); }

  Driver app;
};

TEST_F(TargetShooting, EveryRowCanBeHitAndIsRefilledTwoSecondsLater) {
  Vec2 finger(540, 500);
  app.Down(0, Spot::Pixels(finger));
  for (float row = 2; row <= 6; ++row) {
    // Nudges the finger two pixels at a time until the crosshair reaches the row. It stays down
    // between rows, so the climb goes on from where the last one ended.
    for (int i = 0; i < 60 && aim().y < row - 0.05f; ++i) app.Move(0, Spot::Pixels(finger += Vec2(0, 2)));
    ASSERT_TRUE(app.WaitUntil([=] { return HasTargetIn(row); }, 3));
    ASSERT_TRUE(app.WaitUntil([=] { return !HasTargetIn(row); }, 8)) << row;
    // Looks just before and just after the two seconds: still empty at 1.9, filled at 2.1.
    app.Wait(1.9f);
    EXPECT_FALSE(HasTargetIn(row));
    app.Wait(0.2f);
    EXPECT_TRUE(HasTargetIn(row));
  }
  EXPECT_EQ(Scene::FindAll<TargetObject>().size(), 5u);
}

TEST_F(TargetShooting, TheGunTurnsAtOneSpeedAndNeverLeavesTheGallery) {
  // Ten moves turn the gun by 5 degrees whether they cover 10 pixels or 300, so the turn follows
  // the number of moves and not their length.
  for (const float pixels : {1, 30}) {
    const float before = Scene::Find("Gun")->euler().y;
    app.Down(0, Spot::Pixels({300, 700}));
    for (int i = 1; i <= 10; ++i) app.Move(0, Spot::Pixels({300 + i * pixels, 700}));
    app.Up(0);
    EXPECT_NEAR(DeltaAngle(before, Scene::Find("Gun")->euler().y), 5, 0.05f);
  }
  app.Drag({0.1, 0.5}, {0.9, 0.5}, 4);
  EXPECT_LT(DeltaAngle(0, Scene::Find("Gun")->euler().y), 25);
}

TEST_F(TargetShooting, ShotsByHandAtTheWallCountForNothingAndLeaveNothingBehind) {
  app.Wait(0.1f);
  // Counted once the scene has settled, as the level to which the effects must return after the
  // impacts fade.
  const size_t effects = Scene::FindAll<ParticleSystem>().size();
  app.Press(Key::Space, 2);
  EXPECT_TRUE(app.IsShown("Impact"));
  EXPECT_EQ(Scene::FindAllWithTag("Player").size(), 5u);
  app.Wait(3);
  EXPECT_EQ(Scene::FindAll<ParticleSystem>().size(), effects);
}

}  // namespace
}  // namespace dawdle::target_shooting
