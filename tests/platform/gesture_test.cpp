/*
 * Feeds made-up finger input to gesture components on one ball and checks where the ball ends up.
 * The helpers take world units and run one frame after each event, so presses, moves and lifts
 * arrive one at a time. Assertions read the state those frames leave.
 */
#include "platform/engine.h"
#include "platform/input/feed.h"
#include "support/engine_test.h"

namespace dawdle::gesture {
namespace {

/// A flat view in which a world unit is 100 logical pixels, with a ball in its middle.
class GestureTest : public EngineTest {
 protected:
  GestureTest() {
    const auto camera = scene().Create("Camera", {0, 0, -10})->Add<Camera>();
    camera->orthographic = true;
    // 9.6 units either side of the centre make 1920 logical pixels at the factor of 100 that Down
    // and Move use.
    camera->orthographicSize = 9.6f;
    ball->Add<SphereCollider>(2);
  }
  static void Down(Vec2 world, int finger = 0) { feed::FingerDown(finger, Screen::kCenter + world * 100), Frames(1); }
  static void Move(Vec2 world, int finger = 0) { feed::FingerMove(finger, Screen::kCenter + world * 100), Frames(1); }
  static void Up(int finger = 0) { feed::FingerUp(finger), Frames(1); }
  float From(Vec2 point) const { return Distance(ball->position(), Vec3(point, 0)); }

  Ref<Object> ball = scene().Create("Ball");
};

TEST_F(GestureTest, TellsTapsFromSwipesAndHolds) {
  std::string log;
  fingerDown.Listen(ball, [&](const Finger&) { log += "("; });
  fingerUp.Listen(ball, [&](const Finger&) { log += ")"; });
  fingerTap.Listen(ball, [&](const Finger&) { log += "tap"; });
  fingerSwipe.Listen(ball, [&](const Finger& finger) { log += finger.travel().x > 0 ? "right" : "left"; });
  Down({0, 0}), Up();
  Down({0, 0}), Move({-2, 0}), Up();
  // A press held for 60 frames is no longer a tap, and the cancelled one below is neither tap nor
  // swipe, so both log only "()".
  Down({0, 0}), Frames(60), Up();
  Down({0, 0}), feed::CancelTouches(), Frames(1);
  EXPECT_EQ(log, "()tap()left()()");
}

TEST_F(GestureTest, OnlyTheFingerOnASelectableDragsIt) {
  const auto selectable = ball->Add<Selectable>();
  ball->Add<DragTranslate>();
  Down({4, 4}, 0), Move({4, 6}, 0);
  EXPECT_LT(From({0, 0}), 1e-3);
  Down({1, 0}, 1), Move({2, -3}, 1), Move({0, 0}, 0);
  EXPECT_LT(From({1, -3}), 1e-3);
  Up(1), Move({3, 3}, 0);
  EXPECT_FALSE(selectable->selected());
  // Selected from code, the ball has no finger of its own, so finger 0 may drag it: the step from
  // (3, 3) to (2, 3) takes it from (1, -3) to (0, -3).
  selectable->Select();
  Move({2, 3}, 0);
  EXPECT_LT(From({0, -3}), 1e-3);
}

TEST_F(GestureTest, AConstrainedDragKeepsItsGrip) {
  const auto pen = scene().Create("Pen")->Add<BoxCollider>(Vec3(4));
  ball->Add<DragTranslate>();
  ball->Add<ConstrainToCollider>(pen);
  Down({0, 0}), Move({5, 1});
  EXPECT_LT(From({2, 1}), 0.02f);
  // The finger had overshot the wall by 3. Adding its step of -4 to the stopped ball would give x
  // = -2, not 1.
  Move({1, 1});
  EXPECT_LT(From({1, 1}), 0.02f);
}

TEST_F(GestureTest, ChasesThePointAmidTheFingersAlongItsAxes) {
  ball->Add<MultiSet>(Vec3(0), Vec3(1, 0, 0));
  const auto chase = ball->Add<Chase>();
  Down({2, 1}, 0), Down({4, 3}, 1);
  EXPECT_NEAR(chase->target().x, 3, 1e-3);
  EXPECT_GT(From({3, 0}), 1);
  // Only x is chased, so this shift in y must survive.
  ball->Move({0, -1, 0});
  Frames(60);
  EXPECT_LT(From({3, -1}), 1e-3);
}

TEST_F(GestureTest, ADialCountsClockwiseTurnsUpToItsLimit) {
  const auto dial = ball->Add<Dial>();
  dial->maxAngle = 500;
  Down(Polar(0, 2));
  // Small steps keep the direction of each turn clear; a jump of half a turn could be read either
  // way.
  for (int degrees = 0; degrees <= 450; degrees += 30) Move(Polar(-degrees, 2));
  EXPECT_NEAR(dial->angle(), 450, 0.1f);
  EXPECT_LT(Distance(ball->right(), kDown), 0.01f);
  // This is 90 degrees past 450, so 540 is cut to 500.
  Move(Polar(-540, 2));
  EXPECT_EQ(dial->angle(), 500);
  dial->SetAngle(0);
  EXPECT_LT(Distance(ball->right(), kRight), 0.01f);
}

TEST_F(GestureTest, ARollerSeenEdgeOnKeepsPaceWithTheFinger) {
  ball->Add<Dial>(kRight);
  Down({0, 0}), Move({0, kPi / 2});
  EXPECT_LT(Distance(ball->DirectionToWorld(kBack), kUp), 0.01f);
}

}  // namespace
}  // namespace dawdle::gesture
