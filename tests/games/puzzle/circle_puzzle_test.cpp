/*
 * Turns the rings of the circle puzzle by their studs and checks when a picture counts as solved
 * and which one comes next. The number of the current picture is in the Store, so the tests can
 * both follow it and set it.
 */
#include "games/puzzle/circle_puzzle/circle_puzzle.h"

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace dawdle::circle_puzzle {
namespace {

/// Turns a ring by its stud until it is `off` degrees from home.
void TurnRing(Driver& app, int index, float off = 0) {
  const Ref<Object> ring = Scene::Find(fmt::format("Ring {}", index));
  const Vec2 stud = ring->FindChild("TargetCube")->position();
  // A ring is home with its stud at the top, at 90 degrees. DeltaAngle gives the shorter way
  // round, at most half a turn.
  const float from = AngleOf(stud), turn = DeltaAngle(from, 90 + off), radius = Length(stud) - 0.1f;
  app.Down(0, Spot::World({Polar(from, radius), -0.15f}));
  app.Frames(1);
  // Twenty steps keep the finger on the arc, with no step above 9 degrees. One straight move could
  // cut across the middle.
  for (int step = 1; step <= 20; ++step) app.Move(0, Spot::World({Polar(from + turn * step / 20, radius), -0.15f}));
  app.Frames(2);
  app.Up(0);
}

TEST(CirclePuzzle, EachPictureIsSolvedInTurnAndTheFirstComesRoundAgain) {
  Driver app;
  app.Open("CirclePuzzle");
  for (int number = 0; number < 4; ++number) {
    EXPECT_EQ(Store::GetInt("CirclePuzzleNumber", -1), number);
    // Four degrees off is close enough, and the ring must then settle at exactly zero. Fifteen
    // degrees, as for ring 2 below, is too far.
    TurnRing(app, 0, 4);
    TurnRing(app, 1);
    TurnRing(app, 2, 15);
    app.Wait(3.5f);
    EXPECT_FALSE(app.IsShown("Solved"));
    TurnRing(app, 2, -4);
    app.Wait(3.5f);
    EXPECT_NEAR(DeltaAngle(Scene::Find("Ring 0")->euler().z, 0), 0, 0.1f);
    app.Tap("Next picture");
    app.Wait(0.2f);
  }
  EXPECT_TRUE(app.IsShown("fox"));
}

TEST(CirclePuzzle, AStoredNumberOutsideTheListGivesTheFirst) {
  Driver app;
  // The pictures are numbered 0 to 3, so 4 is just past the end.
  for (const auto& [stored, shown] : {std::pair{2, "panda"}, {4, "fox"}, {-1, "fox"}}) {
    Store::SetInt("CirclePuzzleNumber", stored);
    app.Open("CirclePuzzle");
    EXPECT_TRUE(app.IsShown(shown)) << stored;
  }
}

}  // namespace
}  // namespace dawdle::circle_puzzle
