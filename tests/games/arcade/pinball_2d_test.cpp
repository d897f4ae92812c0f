/*
 * Plays the flat pinball table with a bot, then checks by hand which finger lifts which paddle.
 * The bot reads the ball in the table's own coordinates, so its limits hold however the table is
 * placed in the world. While it plays, the same loop asserts that the ball stays inside and keeps
 * moving, and gathers the places where the single pin turns up.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "games/arcade/pinball_2d/pinball.h"

namespace dawdle::pinball_2d {
namespace {

TEST(Pinball2D, ABotTakesPinsEverywhereAndTheBallNeitherEscapesNorLodges) {
  Driver app;
  app.Open("Pinball2D");
  const Ref<Object> ball = Scene::Find("Ball"), table = Scene::Find("Table");
  std::set<std::pair<float, float>> pinPlaces;
  int drains = 0, stillFrames = 0, heldFrames = 0;
  for (int frame = 0; frame < 400 * 60; ++frame) {
    const Vec3 place = table->ToLocal(ball->position());
    ASSERT_TRUE(std::abs(place.x) < 3 && place.y < 4.7f && place.y > -4.2f) << place.x << ", " << place.y;
    // The count starts again whenever the ball moves, so only 120 slow turns in a row are taken as
    // a lodged ball.
    stillFrames = Length(ball->Get<RigidBody2D>()->velocity) < 0.2f ? stillFrames + 1 : 0;
    ASSERT_LT(stillFrames, 120) << place.x << ", " << place.y;
    // A rolling ball hardly hits the origin exactly, so a match means it was put back there.
    drains += ball->position() == Vec3(0);
    const auto pins = Scene::FindAllWithTag("Finish");
    ASSERT_EQ(pins.size(), 1u);
    pinPlaces.emplace(pins[0]->position().x, pins[0]->position().y);

    // A press lasts ten turns. Until the count reaches zero neither this branch nor the next is
    // taken, so no second press begins while the finger is down.
    if (heldFrames > 0 && --heldFrames == 0) {
      app.Up(0);
    } else if (heldFrames == 0 && place.y < -2.45f && std::abs(place.x) < Random::Float(0.3f, 1.3f)) {
      app.Down(0, {place.x < 0 ? 0.3 : 0.7, 0.5});
      heldFrames = 10;
    } else {
      app.Frames(1);
    }
  }
  // The set holds distinct coordinates, so a pin that returns to an old place adds nothing.
  EXPECT_EQ(pinPlaces.size(), PinballManager::Instance->bonusPoint.size());
  EXPECT_TRUE(app.HasText(std::to_string(static_cast<int>(PinballManager::Instance->_scoreAmount))));
  EXPECT_GT(PinballManager::Instance->_scoreAmount, 20);
  EXPECT_GT(drains, 1);
}

TEST(Pinball2D, EachHalfLiftsItsPaddleAndLiftingEitherFingerDropsBoth) {
  Driver app;
  app.Open("Pinball2D");
  const auto lifted = [&] {
    app.Wait(0.25f);
    const auto up = [](const char* name) { return std::abs(Scene::Find(name)->Get<HingeJoint2D>()->angle()) > 50; };
    return std::pair(up("Left Paddle"), up("Right Paddle"));
  };
  // The exact middle belongs to the left half; 0.51 is already right.
  app.Down(0, {0.5, 0.5});
  EXPECT_EQ(lifted(), std::pair(true, false));
  app.Down(1, {0.51, 0.5});
  EXPECT_EQ(lifted(), std::pair(true, true));
  app.Up(0);
  EXPECT_EQ(lifted(), std::pair(false, false));
}

}  // namespace
}  // namespace dawdle::pinball_2d
