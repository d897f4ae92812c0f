/*
 * Builds brick walls by dragging, blows them up and starts again, checking that the site is ready
 * for the next wall. BuildWall picks a brick that can really be touched, carries it to a free slot
 * and repeats until the wall is complete, at which point the detonator appears.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "games/arcade/brick_stack/bricks.h"

namespace dawdle::brick_stack {
namespace {

BricksController& Site() { return *BricksController::Instance; }

/// A loose brick that a touch on its middle would pick up.
Ref<Object> BrickInReach() {
  for (const Ref<Object>& brick : Site().MainBricks) {
    const auto pixels = Spot(brick).Find();
    // Loose bricks may cover one another, so being on screen is not enough: the pick at that pixel
    // has to return this very brick.
    const auto hit = pixels ? Physics::Pick(*pixels) : std::nullopt;
    if (hit && hit->object == brick) return brick;
  }
  return {};
}

void BuildWall(Driver& app) {
  for (int laid = 0; laid < BricksController::kBricks; ++laid) {
    ASSERT_EQ(Site().brickCount, laid);
    ASSERT_FALSE(app.IsShown("Detonator"));
    const Ref<Object> brick = BrickInReach();
    ASSERT_TRUE(brick);
    // The finger takes a brick to the top of the screen at once, then down on the first free slot.
    const auto slot =
        std::ranges::find_if(Site().LaneBricks, [](Ref<Object> s) { return s->Get<Collider>()->enabled(); });
    app.Down(0, brick);
    app.Move(0, Spot::World((*slot)->position() + kUp * 2));
    app.Move(0, Spot::World((*slot)->position()), 0.2f);
    app.Up(0);
    app.Frames(2);
  }
  app.Wait(2);
  for (const Ref<Object>& slot : Site().LaneBricks) {
    // Any brick may fill any slot; what matters is that one has settled within 0.1 of it.
    EXPECT_TRUE(std::ranges::any_of(Site().MainBricks, [&](Ref<Object> brick) {
      return Distance(brick->position(), slot->position()) < 0.1f;
    })) << slot->name;
  }
}

TEST(BrickStack, WallsAreBuiltAndBlownUpOneAfterAnother) {
  Driver app;
  app.Open("BrickStack");
  for (int wall = 0; wall < 4; ++wall) {
    // A fatal assertion only ends BuildWall itself. This wrapper ends the test as well, so no
    // detonator is tapped beside a half-built wall.
    ASSERT_NO_FATAL_FAILURE(BuildWall(app));
    app.Tap("Detonator");
    // An impatient second tap must not add another bomb.
    app.Tap("Detonator");
    EXPECT_EQ(ObjectsNamed("Bomb").size(), 1u);
    // Gravity is stronger while the wall comes down and has to be back to normal when the splash
    // appears.
    EXPECT_EQ(Physics::gravity().y, -15);
    ASSERT_TRUE(app.WaitUntil([&] { return app.IsShown("Splash"); }, 2));
    EXPECT_EQ(Physics::gravity().y, -9.81f);
    app.Wait(3.3f);
    EXPECT_FALSE(Site().GameEnd);
    EXPECT_TRUE(app.IsShown("Slot 2") && !app.IsShown("Slot 3"));
  }
}

TEST(BrickStack, ABrickLetGoOutsideASlotStaysThere) {
  Driver app;
  app.Open("BrickStack");
  const Ref<Object> brick = Scene::Find("Brick 12");
  const Vec3 start = brick->position();
  app.Drag(brick, {0.2, 0.72});
  const Vec3 left = brick->position();
  // Drags from an empty spot to a slot. The brick that was let go must no longer follow the
  // finger, nor be counted as laid.
  app.Drag({0.5, 0.9}, "Slot 1");
  EXPECT_GT(Distance(start, left), 2);
  EXPECT_LT(Distance(brick->position(), left), 0.01f);
  EXPECT_EQ(Site().brickCount, 0);
}

}  // namespace
}  // namespace dawdle::brick_stack
