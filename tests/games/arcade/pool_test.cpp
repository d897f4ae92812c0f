/*
 * Plays pool through the same drags a player makes: aim beside the table, pull the power handle,
 * wait for the balls to rest. AimAt, Strike and Settle are those three steps, Shoot joins them,
 * and ChooseShot lets a bot pick a target for it. On top of these the tests check the rack, the
 * aiming guide, spin, fouls, sounds, the shop and what remains after leaving. The state they share
 * is the running Game(), which opening the scene anew resets.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "games/arcade/pool/accessories.h"
#include "games/arcade/pool/balls.h"
#include "games/arcade/pool/shot_controls.h"

namespace dawdle::pool {
namespace {

class Pool : public testing::Test {
 protected:
  Pool() {
    app.Open("Pool");
    app.Wait(0.4f);
  }

  static CueController& cue() { return *Game().cueController; }
  static Vec2 At(int number) { return Game().balls.at(number)->position(); }
  static void Put(int number, Vec2 place) { MoveOver(Game().balls.at(number), place); }
  static bool InPlay(int number) { return Game().balls.at(number)->Get<LockZPosition>()->ballActive; }

  /// Drags up or down beside the table until the cue points at `target`, slowing as it nears.
  void AimAt(Vec2 target) {
    // The signed turn in degrees from the cue to the target; its sign tells which way the finger
    // has to go.
    const auto error = [&] { return DeltaAngle(cue().cue->euler().z, AngleOf(target - At(0))); };
    while (std::abs(error()) > 0.03f) {
      float y = 1000;
      app.Down(0, Spot::Pixels({900, y}));
      // The finger has 600 pixels each way from its start at 1000. If that is not enough, the
      // outer loop lifts it and begins another drag.
      while (std::abs(error()) > 0.03f && y >= 400 && y <= 1600) {
        // The step shrinks with the root of the error: 4 degrees give 2.5 * 2 = 5 pixels, and from
        // 144 degrees on it stays at 30. The floor of 0.5 keeps the finger from creeping.
        y += std::copysign(Clamp(2.5f * std::sqrt(std::abs(error())), 0.5f, 30), error());
        app.Move(0, Spot::Pixels({900, y}));
      }
      app.Up(0);
    }
    app.Frames(3);
  }
  /// `share` of a full pull.
  void Strike(float share) {
    const Vec2 handle = *Spot("Power Handle").Find();
    // A full pull is 450 pixels, so a share of 1.3 drags 585 and tests the limit of the handle.
    app.Drag(Spot::Pixels(handle), Spot::Pixels(handle - Vec2(0, 450 * share)), 0.1f);
    app.Frames(1);
  }
  // Waits for the shot to end, then checks that every ball still in play lies within the cushions,
  // give or take 0.1. Potted balls lie elsewhere and are passed over.
  void Settle() {
    ASSERT_TRUE(app.WaitUntil([] { return !cue().dataSent; }, 15));
    app.Wait(0.6f);
    for (int number = 0; number <= kBallCount; ++number) {
      const Vec2 offset = glm::abs(At(number) - kTableCenter);
      ASSERT_TRUE(!InPlay(number) || (offset.x < kNose.x + 0.1f && offset.y < kNose.y + 0.1f)) << number;
    }
  }
  void Shoot(Vec2 target, float share) {
    AimAt(target);
    Strike(share);
    Settle();
  }
  /// The ghost ball of the easiest pot whose way is clear, else the nearest ball.
  static Vec2 ChooseShot() {
    const auto clear = [](Vec2 from, Vec2 to, int number) {
      for (int other = 1; other <= kBallCount; ++other) {
        // The point of the path nearest to the other ball. Clamping holds it between the two ends,
        // so a ball behind the start or past the target is measured from that end.
        const float along = Clamp(glm::dot(At(other) - from, Normalized(to - from)), 0, Distance(from, to));
        if (other != number && InPlay(other) && Distance(MoveTowards(from, to, along), At(other)) < kClearance)
          return false;
      }
      return true;
    };
    // Sorted by difficulty, so the first entry is the shot to take.
    std::map<float, Vec2> shots;
    for (int number = 1; number <= kBallCount; ++number) {
      if (!InPlay(number)) continue;
      // The 1000 ranks this behind any pot. The random shift varies the hit, so a position without
      // a pot does not lead to the same failure again and again.
      shots[1000 + Distance(At(0), At(number))] = At(number) + Random::InCircle() * 0.2f;
      for (const Vec2 offset : kPockets) {
        // Aims a quarter unit inside the pocket on both axes. For a middle pocket offset.x is 0,
        // its sign is 0, and only y moves.
        const Vec2 pocket = kTableCenter + offset - glm::sign(offset) * 0.25f, way = Normalized(pocket - At(number));
        // Where the centre of the cue ball must be at contact: two radii behind the ball, on the
        // line to the pocket.
        const Vec2 ghost = At(number) - way * (2 * kBallRadius);
        const float fullness = glm::dot(Normalized(ghost - At(0)), way);
        // Fullness is the cosine of the cut, 1 for a straight shot; 0.35 refuses cuts above some
        // 70 degrees. A middle pocket is also refused when the ball would come in more than about
        // 45 degrees off square.
        if (fullness < 0.35f || (offset.x == 0 && std::abs(way.y) < 0.7f)) continue;
        if (!clear(At(0), ghost, number) || !clear(At(number), pocket, number)) continue;
        // The way after contact counts double and thin cuts cost more: a ghost 2 away and 1 from
        // the pocket costs 4 when straight, but 8 at a fullness of 0.5.
        shots[(Distance(At(0), ghost) + 2 * Distance(ghost, pocket)) / fullness] = ghost;
      }
    }
    // Needs at least one ball in play, or the map is empty and there is no first entry.
    return shots.begin()->second;
  }

  Driver app;
};

TEST_F(Pool, ABotClearsTheTableAndRacksAgain) {
  // Rows lie 1.8 radii apart, a little over the 1.73 at which the balls would touch. Neighbours in
  // a row differ by two columns, one diameter, so the fifth row runs from +4 to -4.
  const Vec2 apex = kFootSpot, row(1.8f * kBallRadius, 0), column(0, kBallRadius);
  for (const auto& [number, place] : {std::pair{1, apex + row * 4 + column * 4},
                                      {8, apex + row * 2},
                                      {9, apex + row * 4 - column * 2},
                                      {15, apex + row * 4 - column * 4}}) {
    EXPECT_LT(Distance(At(number), place), 0.001f) << number;
  }
  Audio::TakePeak();
  Strike(1.3f);
  EXPECT_EQ(cue().steps, 50);
  app.Wait(1.5f);
  EXPECT_LT(Audio::TakePeak(), 0.6f) << "the knocks of the break pile up";
  Settle();
  EXPECT_GT(Game().ballTouchBeforeStrike.size(), 5u);

  int shots = 0;
  for (; Game().numberOfBallPoted < kBallCount && shots < 60; ++shots) {
    EXPECT_FALSE(app.IsShown("Restart Dialog"));
    // A failed ASSERT leaves just the helper it stands in; the wrapper is what ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(Shoot(ChooseShot(), 0.5f));
  }
  EXPECT_TRUE(app.HasText("Balls Potted: 15"));
  app.Wait(10);
  for (int number = 1; number <= kBallCount; ++number) EXPECT_NEAR(At(number).x, kTrayX, 0.35f) << number;

  app.Tap("Play again");
  app.Wait(0.5f);
  EXPECT_TRUE(app.HasText("Balls Potted: 0"));
  EXPECT_TRUE(Game().hasCueInHand && !Game().ballsStriked);
}

TEST_F(Pool, AnObjectBallLeavesAlongItsGuideAtAnyCutAndSpeed) {
  for (const auto& [offCenter, share] : {std::pair{0.05f, 0.2f}, {0.2f, 1.f}, {-0.3f, 0.6f}, {-0.33f, 1.f}}) {
    app.Open("Pool");
    Put(1, {-0.5f, -0.4f});
    AimAt(At(1) + Vec2(0, offCenter));
    // Copied before the strike, because the guide belongs to the aim and the comparison comes
    // after the balls have moved.
    const std::vector<Vec3> guide = cue().lineRenderer3->points;
    Strike(share);
    // The direction is taken once the ball is a full unit from the start of the guide, far enough
    // for a small offset not to distort the angle.
    ASSERT_TRUE(app.WaitUntil([&] { return Distance(At(1), Vec2(guide[0])) > 1; }, 3));
    EXPECT_NEAR(AngleOf(At(1) - Vec2(guide[0])), AngleOf(guide[1] - guide[0]), 1.5f) << offCenter;
  }
}

TEST_F(Pool, TopSpinFollowsBackSpinDrawsAndSideSpinBendsTheRebound) {
  const auto spin = [&](double x, double y) {
    app.Tap("Spin");
    app.Wait(0.3f);
    app.Drag({0.5, 0.5}, {x, y});
    app.Wait(0.3f);
  };
  for (const int top : {1, -1}) {
    app.Open("Pool");
    Put(1, At(0) + Vec2(1.5f, 0));
    spin(0.5, 0.5 - top * 0.2);
    Strike(0.5f);
    app.Wait(0.55f);
    // Multiplying by top folds both cases into one check: top spin must carry the cue ball 0.4
    // beyond the mark, back spin must bring it 0.4 short of it.
    EXPECT_GT(top * (At(0).x - (kHeadSpot.x + 1.13f)), 0.4f) << top;
  }
  // Right-hand spin kicks to the player's right whichever way the shot goes.
  for (const float way : {1.f, -1.f}) {
    app.Open("Pool");
    AimAt(At(0) + Vec2(0, way));
    spin(0.8, 0.5);
    Strike(0.3f);
    app.Wait(0.9f);
    // Shooting up the player's right is +x, shooting down it is -x, which the factor way turns
    // into the same sign.
    EXPECT_GT(way * (At(0).x - kHeadSpot.x), 0.3f) << way;
    Settle();
    EXPECT_EQ(cue().trickShotAdd, Vec3(0));
  }
}

TEST_F(Pool, OnlyAPottedCueBallPassesTheTurnAndGivesTheBallInHand) {
  app.Drag("WhiteBall", Spot::World({1, 1, 0}));
  // Before the break the ball may not pass the head string, so a drag to x = 1 stops there.
  EXPECT_NEAR(Distance(At(0), {kHeadString, 1}), 0, 0.01f);
  // A pull of a hundredth is too little to count as a shot, so nothing may start.
  Strike(0.01f);
  EXPECT_FALSE(cue().dataSent);
  app.Wait(0.6f);
  Shoot(At(0) + Vec2(1, 0), 0.06f);
  EXPECT_EQ(At(0), Vec2(kHeadSpot)) << "a feeble break is put back";
  EXPECT_TRUE(Game().offlinePlayerTurn == 1 && !Game().hasCueInHand);

  Put(3, {0.1f, kHeadSpot.y});
  for (const int player : {2, 1}) {
    Shoot(kTableCenter + kPockets[3], 0.3f);
    EXPECT_TRUE(app.WaitUntil([&] { return app.HasText(fmt::format("Player {} turn", player)); }, 6));
    EXPECT_NEAR(At(0).x, -0.3f, 0.001f);
    // Dropping the cue ball right on ball 3 must push it aside until the two no longer overlap.
    app.Drag("WhiteBall", Spot::World({At(3), 0}));
    EXPECT_GE(Distance(At(0), At(3)), kClearance);
    // Even the very corner is safe to put it in.
    app.Drag("WhiteBall", Spot::World({-5.4f, 2.2f, 0}));
    app.Wait(1.5f);
    EXPECT_TRUE(app.IsShown("WhiteBall") && InPlay(0));
    // Out of the corner again, so that the second player's shot at the pocket has a clear start.
    app.Drag("WhiteBall", Spot::World({-3, -1, 0}));
  }
}

TEST_F(Pool, WildShotsStayOnTheTableAndLeavingRestoresPhysics) {
  Audio::TakePeak();
  for (int shot = 0; shot < 12 && Game().numberOfBallPoted < kBallCount; ++shot) {
    ASSERT_NO_FATAL_FAILURE(Shoot(At(0) + Polar(Random::Float(0, 360)), 1));
  }
  EXPECT_LT(Audio::TakePeak(), 0.6f) << "balls drop into pockets while the knocks of hard shots ring";
  // Leaves while the balls are still rolling, the moment at which the game's own physics settings
  // are in use.
  Strike(1);
  app.Tap("Home");
  app.Wait(2);
  EXPECT_EQ(Physics::gravity(), Physics::Settings().gravity);
  EXPECT_EQ(Physics::settings().sleepThreshold, Physics::Settings().sleepThreshold);
  app.Open("Pool");
  EXPECT_TRUE(Game().numberOfBallPoted == 0 && !Game().stopTimer && !Game().ballsStriked);
}

TEST_F(Pool, EachShotStrikesTheCueBallInOneOfSeveralTakes) {
  const Ref<AudioSource> strike = Game().balls.at(0)->GetAll<AudioSource>().back();
  std::vector<AudioClip> heard;
  for (int shot = 0; shot < 8; ++shot) {
    Strike(0.3f);
    EXPECT_TRUE(strike->isPlaying());
    // Keeps one entry per clip, so the size at the end counts the different takes heard in eight
    // shots.
    if (std::ranges::find(heard, strike->clip) == heard.end()) heard.push_back(strike->clip);
    ASSERT_NO_FATAL_FAILURE(Settle());
  }
  EXPECT_GT(heard.size(), 1u);
}

TEST_F(Pool, ACueInTheShopIsPaidForOnce) {
  const Ref<Text> label = kit::Label(Scene::Find("Canvas"), "Row", Place::Center(), "");
  const auto row = label->object()->Add<CueShopController>();
  row->label = label;
  row->index = 1;
  row->price = 1050000;
  (row->notEnoughCoinsDialog = Scene::Active().Create("Too Dear"))->SetActive(false);
  row->Choose();
  app.Frames(1);
  EXPECT_TRUE(app.HasText("1 050 000") && row->notEnoughCoinsDialog->active());
  // Seven coins more than the price: the first Choose leaves 7, and the second must take up the
  // cue without charging again.
  Game().coinsCount = 1050007;
  for (int i = 0; i < 2; ++i) row->Choose();
  app.Frames(1);
  EXPECT_TRUE(app.HasText("Using"));
  EXPECT_EQ(Game().coinsCount, 7);
}

}  // namespace
}  // namespace dawdle::pool
