/*
 * Plays air hockey matches through one finger on the player's paddle and checks goals, clock,
 * menus and the puck's freedom to move. Play asks a strategy for a target frame by frame, moves
 * the finger there and checks that the puck is still on the table. Attack and Dawdle are such
 * strategies, one to win and one to lose. The player defends the negative z end and the computer
 * the positive one.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "games/arcade/air_hockey/disk_controller.h"
#include "games/arcade/air_hockey/rink.h"

namespace dawdle::air_hockey {
namespace {

class AirHockey : public testing::Test {
 protected:
  AirHockey() { app.Open("AirHockey"); }

  static Ref<DiskController> match() { return Scene::Find<DiskController>(); }
  static Vec3 puck() { return match()->object()->position(); }

  /// Moves the finger a frame at a time to wherever `aim` says, until `done` or the match ends.
  void Play(
      const std::function<Vec3(Vec3 paddle)>& aim, const std::function<bool()>& done = [] { return false; }) {
    app.Down(0, "P1");
    while (!done() && !app.IsShown("Game Over")) {
      const Vec3 edge(kHalfWidth, 1, kHalfLength);
      // Clamping keeps the finger over the table whatever a strategy returns, since a target may
      // lie beyond a rail.
      app.Move(0, Spot::World(glm::clamp(aim(match()->p1->position()), -edge, edge)));
      ASSERT_LT(std::abs(puck().x), kHalfWidth);
      ASSERT_LT(std::abs(puck().z), kHalfLength + kGoalDepth);
    }
    app.Up(0);
  }

  /// Jabs at a puck that lies by a rail.
  static Vec3 Loosen() { return puck() * (Time::Frame() / 15 % 2 ? 1 : 0.5f); }
  /// Guards its goal; gets behind a slow puck and drives it at the corner of the goal that the computer left open.
  static Vec3 Attack(Vec3 paddle) {
    const Vec3 velocity = match()->Get<RigidBody>()->velocity;
    // Keeps goal while the puck is in the computer's half or too fast to aim at: the paddle waits
    // at z -5.5 and follows the puck's x, but no further than 0.8 to either side.
    if (puck().z > 0.2f || Length(velocity) > 8) return {Clamp(puck().x, -0.8f, 0.8f), paddle.y, -5.5f};
    const Vec3 post(match()->p2->position().x > 0 ? -0.9f : 0.9f, 0, kHalfLength);
    // The paddle has to start 1.2 behind the puck on the line to the post. With a shot straight up
    // the table and the puck at z -2, that is z -3.2.
    const Vec3 line = Normalized(post - puck()), behind = puck() - line * 1.2f + kUp * paddle.y;
    // Near a rail the spot behind the puck is out of the paddle's reach, so no aimed shot is
    // possible and the puck is knocked loose first.
    if (std::abs(behind.x) > kHalfWidth - kPaddleRadius || behind.z < kPaddleRadius - kHalfLength) return Loosen();
    // A dot product of 0.97 allows about 14 degrees between the paddle's direction to the puck and
    // the line of the shot. The paddle then drives on at 0.6 a frame; until then it approaches at
    // 0.4.
    const bool linedUp = glm::dot(Normalized(puck() - Vec3(paddle.x, 0, paddle.z)), line) > 0.97f;
    return linedUp ? paddle + line * 0.6f : MoveTowards(paddle, behind, 0.4f);
  }
  /// Serves gently, and leaves its goal open.
  static Vec3 Dawdle(Vec3 paddle) {
    const bool still = puck().z <= 0 && Length(match()->Get<RigidBody>()->velocity) < 1.5f;
    // Pushes only from behind. For a puck at z -2, a paddle at -3 heads for the puck, while one at
    // -2.2 first backs off to -3.2. With no slow puck on its side it parks at x 2.8, away from the
    // goal.
    const Vec3 target = still ? puck() + Vec3(0, 0, paddle.z < puck().z - 0.5f ? 0 : -1.2f) : Vec3(2.8f, 0, -4);
    return MoveTowards(paddle, {target.x, paddle.y, target.z}, 0.2f);
  }

  Driver app;
};

TEST_F(AirHockey, AKeenPlayerWinsAndPlaysAgain) {
  Play(Attack);
  EXPECT_TRUE(app.HasText("YOU WINS!")) << app.State();
  EXPECT_EQ(match()->p1Score, 5);
  EXPECT_TRUE(app.Heard());
  app.Press(Key::Back);
  EXPECT_FALSE(app.IsShown("Pause Menu"));
  app.Wait(3);
  // The puck is set out in the half of the side that conceded: z 2 after the player's goal here, z
  // -2 after the computer's in the pause test.
  EXPECT_EQ(puck(), Vec3(0, 0, 2));

  app.Tap("Play again");
  app.Wait(0.5f);
  EXPECT_FALSE(app.IsShown("Game Over"));
  EXPECT_EQ(match()->p1Score, 0);
}

TEST_F(AirHockey, AnIdlePlayerLosesAndTheCountdownHasTheLastWord) {
  Play(Dawdle);
  EXPECT_TRUE(app.HasText("YOU LOSE!")) << app.State();
  // The clock runs on after the match is lost, and when it reaches zero its own verdict replaces
  // the earlier headline.
  app.Wait(match()->timeLeft + 0.1f);
  EXPECT_TRUE(app.HasText("TIME'S UP!"));
  EXPECT_TRUE(app.HasText("TIME LEFT: 0.0"));
  EXPECT_TRUE(app.HasText("RED WINS!"));
}

TEST_F(AirHockey, AGoalIsResetBehindThePauseMenuWithoutStartingTheClock) {
  Play(Dawdle, [] { return match()->p2Score == 1; });
  EXPECT_TRUE(app.HasText("GOAL!"));
  app.Tap("Pause");
  // Read after pausing. The goal's reset must finish during the three seconds that follow while
  // this value stays the same.
  const float timeLeft = match()->timeLeft;
  app.Wait(3);
  EXPECT_FALSE(app.IsShown("Goal"));
  EXPECT_EQ(puck(), Vec3(0, 0, -2));
  EXPECT_EQ(match()->timeLeft, timeLeft);
  app.Press(Key::Back);
  app.Wait(1);
  EXPECT_NEAR(match()->timeLeft, timeLeft - 1, 0.1f);
}

TEST_F(AirHockey, APuckRammedIntoTheRailsStaysOnTheTableAndCanBeSweptOut) {
  // Two corners and a spot by the end rail. Each gets four seconds of jabs, with the bounds
  // checked in Play on every frame.
  for (const Vec3 place : {Vec3(-3.1f, 0, -3), Vec3(2.9f, 0, -5.8f), Vec3(-2, 0, -6)}) {
    app.Open("AirHockey");
    match()->object()->SetPosition(place);
    const float until = match()->timeLeft - 4;
    Play([](Vec3) { return Loosen(); }, [&] { return match()->timeLeft < until; });
  }
  app.Open("AirHockey");
  match()->object()->SetPosition({-2.9f, 0, -5.8f});
  // Sweeps along the end rail, behind the puck, from the middle to beyond the side rail. The puck
  // has to squirt out up the table.
  app.Drag(Spot::World({0, 0, -6.2f}), Spot::World({-3.3f, 0, -6.2f}));
  EXPECT_TRUE(app.WaitUntil([] { return puck().z > -3; }, 2));
}

TEST_F(AirHockey, APuckAtRestAnywhereInTheFarHalfComesBackIntoPlay) {
  for (const float x : {-3.1f, -2.2f, 0.f, 1.5f, 2.7f}) {
    for (const float z : {0.7f, 3.f, 5.3f, 6.f}) {
      app.Open("AirHockey");
      match()->object()->SetPosition({x, 0, z});
      // No finger is down, so only the computer can bring the puck back. A goal counts too, since
      // that also restarts play.
      EXPECT_TRUE(app.WaitUntil([] { return puck().z < 0 || match()->isGoal; }, 12)) << x << ", " << z;
    }
  }
}

TEST_F(AirHockey, LeavingAStoppedMatchLeavesTheClockRunning) {
  for (const char* way : {"Home", "Replay", "Replay", "Next"}) {
    for (const bool timeUp : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, time up: {}", way, timeUp));
      app.Open("AirHockey");
      app.Wait(11);
      const Ref<DiskController> left = match();
      // Two ways to stop a match: emptying the clock, or opening the pause menu with the back key.
      if (timeUp) left->timeLeft = 0;
      if (!timeUp) app.Press(Key::Back);
      app.Wait(0.5f);
      EXPECT_TRUE(app.HasText(timeUp ? "IT'S A DRAW!" : "Paused"));
      app.Tap(way);
      EXPECT_TRUE(app.WaitUntil([&] { return !left; }, 10));
      // A stopped match must not hand a changed time scale on to the scene that follows it.
      EXPECT_EQ(Time::Scale(), 1);
    }
  }
}

}  // namespace
}  // namespace dawdle::air_hockey
