/*
 * Plays the 3D pinball table with a bot and by scripted touches, covering launches, drains,
 * missions, flippers and the physics settings left behind. Play is the shared engine: it advances
 * a frame, launches when the plunger has a ball, checks each ball against the outline of the table
 * and flips if one is in reach. Tests listen to the game's own events while it runs, or drive the
 * plunger and the missions directly.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "games/arcade/pinball_3d/layout.h"
#include "games/arcade/pinball_3d/mechanisms.h"

namespace dawdle::pinball_3d {
namespace {

class Pinball3D : public testing::Test {
 protected:
  Pinball3D() { app.Open("Pinball3D"); }

  static GameManagerPinball& game() { return *GameManagerPinball::instance; }
  static bool Ready() { return Scene::Find<plunger>()->ballReady; }
  // On the table x runs across and z along it, which is why the checks below pair x with z and
  // leave y out.
  static Vec3 OnTable(Ref<Object> object) { return Scene::Find("Table")->ToLocal(object->position()); }

  // The time the handle is held sets the strength. The frames after the release let the ball leave
  // the plunger before a caller asks Ready() again.
  void Launch(float seconds) {
    app.Down(0, "Handle");
    app.Wait(seconds);
    app.Up(0);
    app.Frames(3);
  }
  /// Launches when it can, flips at any ball over a flipper, and checks that no ball escapes or lodges.
  void Play(float seconds, bool flips = true) {
    const Ref<Object> table = Scene::Find("Table");
    // Several balls can be in play, so each has its own count under its object id; a new ball
    // starts at zero.
    std::map<uint64_t, int> stillFrames;
    for (const double end = Time::Now() + seconds; Time::Now() < end && !app.IsShown("Game Over Panel");) {
      app.Frames(1);
      ASSERT_TRUE(table) << "a ball left the table";
      if (Ready()) Launch(Random::Float(0.8f, 1.6f));
      std::optional<double> side;
      for (const Ref<Object>& ball : ObjectsNamed("Ball")) {
        const Vec3 place = OnTable(ball);
        // The signed distance is negative inside the outline, so zero or more means that the ball
        // has reached or crossed the wall.
        ASSERT_LT(kit::outline::SignedDistance(_walls, {place.x, place.z}), 0);
        int& still = stillFrames[ball.id()];
        still = Length(ball->Get<RigidBody>()->velocity) < 0.3f ? still + 1 : 0;
        ASSERT_LT(still, 150) << place.x << ", " << place.z;
        // Measured from kMiddle and not from zero, because the flippers are not centred on the
        // table's origin. With several balls in reach, the last one looked at decides the side.
        const float across = place.x - kMiddle;
        if (std::abs(across) < Random::Float(0.3f, 1.1f) && place.z < -3.7f && place.z > -4.5f)
          side = across < 0 ? 0.2 : 0.7;
      }
      if (!side || !flips) continue;
      app.Down(0, {*side, 0.5});
      app.Wait(0.15f);
      app.Up(0);
    }
  }

  Driver app;
  const kit::Outline _walls = Perimeter(0, 20);
};

TEST_F(Pinball3D, ThreeDrainsEndTheGameAndThePanelStartsAnother) {
  int drains = 0;
  Scene::Find<LooseArea>()->drained.Listen([&] { ++drains; });
  // Without flips the balls just drain, and Play returns early once the panel shows.
  Play(200, false);
  EXPECT_TRUE(app.HasText("Game Over"));
  EXPECT_EQ(drains, 3);
  EXPECT_TRUE(app.HasText(fmt::format("{:010}", ScoreManager::instance->ReadScore())));
  app.Wait(0.5f);
  app.Tap("Play again");
  EXPECT_TRUE(app.WaitUntil(Ready, 3));
  EXPECT_TRUE(app.HasText("0000000000"));
  // A game has three balls: with one waiting on the plunger, two remain.
  EXPECT_EQ(game().currentBallAmount, 2);
}

TEST_F(Pinball3D, ABotCompletesEveryMissionAndNoBallEscapesOrLodges) {
  std::map<int, int> completed;
  int mostBalls = 0;
  // Counting by id makes the map's size the number of different missions completed. The balls are
  // counted at the moment of completion, so a multiball that begins and ends between two
  // completions would not be seen.
  MissionManager::instance->completed.Listen([&](const Mission& mission) {
    ++completed[mission.missionId];
    mostBalls = std::max(mostBalls, game().activeBallsOnPlayfield);
  });
  // The bot loses balls, and this supply keeps the game from ending before the time is up.
  game().currentBallAmount = 1000;
  Play(240);
  EXPECT_EQ(completed.size(), MissionManager::instance->missionList.size());
  EXPECT_GE(mostBalls, 4);
  EXPECT_EQ(game().activeBallsOnPlayfield, std::ssize(ObjectsNamed("Ball")));
}

TEST_F(Pinball3D, AWeakLaunchComesBackAndTheChargeHasALimit) {
  ASSERT_TRUE(app.WaitUntil(Ready, 3));
  Launch(0.25f);
  EXPECT_FALSE(Ready());
  ASSERT_TRUE(app.WaitUntil(Ready, 3));
  app.Down(0, "Handle");
  app.Wait(2);
  // Two seconds of holding would pass the limit of 1.5. The tolerance allows the charge to
  // overshoot it by one physics step.
  EXPECT_NEAR(Scene::Find<plunger>()->power, 1.5f, 1.01f * Time::kStep);
  app.Up(0);
  EXPECT_TRUE(app.WaitUntil([] { return OnTable(Scene::Find("Ball")).x < 0; }, 1.5f));

  app.Open("Pinball3D");
  ASSERT_TRUE(app.WaitUntil(Ready, 3));
  app.Press(Key::Down, 1);
  EXPECT_TRUE(app.WaitUntil([] { return OnTable(Scene::Find("Ball")).x < 0; }, 2));
}

TEST_F(Pinball3D, TimedMissionsRunOneAtATimeAndEachForItsWholeTime) {
  MissionManager& missions = *MissionManager::instance;
  // Both missions finish with a single update, last three seconds and pay 250, so they differ in
  // nothing but their id.
  for (const int id : {20, 21})
    missions.missionList.push_back(
        {.missionId = id, .resetOnComplete = true, .timeToComplete = 3, .score = 250, .amountToComplete = 1});
  missions.StartMission(20);
  missions.StartMission(21);
  EXPECT_FALSE(missions.CheckIfMissionStarted(21));
  app.Wait(2.5f);
  missions.UpdateMission(20);
  EXPECT_TRUE(app.HasText("0000000250"));
  // Mission 20 was completed with half a second left. If its clock ran on into mission 21, that
  // one would stop after 0.5 seconds; it must still run after 2.9 and be over after 3.2.
  missions.StartMission(21);
  app.Wait(2.9f);
  EXPECT_TRUE(missions.CheckIfMissionStarted(21));
  app.Wait(0.3f);
  EXPECT_FALSE(missions.CheckIfMissionStarted(21) || missions.timeBasedMissionActive);
}

TEST_F(Pinball3D, EachThumbWorksItsOwnFlipper) {
  const auto up = [&] {
    app.Wait(0.2f);
    const auto raised = [](const char* name) { return std::abs(Scene::Find(name)->Get<HingeJoint>()->angle()) > 20; };
    return std::pair(raised("Left Flipper"), raised("Right Flipper"));
  };
  ASSERT_TRUE(app.WaitUntil(Ready, 3));
  Launch(1.2f);
  ASSERT_TRUE(app.WaitUntil([] { return !Ready(); }, 1));
  app.Down(0, {0.2, 0.5});
  EXPECT_EQ(up(), std::pair(true, false));
  app.Down(1, {0.8, 0.5});
  EXPECT_EQ(up(), std::pair(true, true));
  app.Up(0);
  EXPECT_EQ(up(), std::pair(false, true));
  // Finger 0 comes down on the right before finger 1 lifts, so the right flipper never lacks a
  // finger and has to stay up. A side drops when its last finger leaves.
  app.Down(0, {0.85, 0.6});
  app.Up(1);
  EXPECT_EQ(up(), std::pair(false, true));
  app.Up(0);
  EXPECT_EQ(up(), std::pair(false, false));
}

TEST_F(Pinball3D, LeavingInPlayHandsTheNextActivityTheUsualPhysics) {
  Launch(1.2f);
  app.Wait(1);
  app.Tap("Home");
  app.Wait(1);
  // Default-constructed settings serve as the reference, so the check needs no copy taken before
  // the game was opened.
  const Physics::Settings usual;
  EXPECT_EQ(Physics::gravity(), usual.gravity);
  EXPECT_EQ(Physics::settings().substeps, usual.substeps);
  EXPECT_EQ(Physics::settings().sleepThreshold, usual.sleepThreshold);
  EXPECT_TRUE(ObjectsNamed("Ball").empty());
}

}  // namespace
}  // namespace dawdle::pinball_3d
