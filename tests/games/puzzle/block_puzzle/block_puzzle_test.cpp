/*
 * Plays the block puzzle by touch and checks its rules: fitting, scoring, bombs, the countdown and
 * how a game ends. Apart from the index test and the full playthrough, a test resumes a small
 * hand-drawn position, makes one or two drops through the fixture and reads the outcome from the
 * live game. Expected values depend on the exact position drawn, so a changed board row usually
 * changes the numbers below it.
 */
#include "games/puzzle/block_puzzle/block_puzzle_test.h"

namespace dawdle::block_puzzle {
namespace {

// Grid coordinates are 16 bits and wrap around, as saved boards expect; their text goes into the log.
TEST(BlockPuzzleIndex, WrapsAtSixteenBitsHashesAndPrints) {
  EXPECT_EQ(Index(32767, -32768) + Index(1, 0), Index(-32768, -32768));
  EXPECT_EQ(Index(0, -32768) - Index(0, 1), Index(0, 32767));
  // 70000 does not fit in 16 bits and becomes 70000 - 65536 = 4464.
  EXPECT_EQ(Index(70000, 3), Index(70000 - 65536, 3));
  // The hash ignores which coordinate is which, so a lookup must still compare the indexes
  // themselves.
  EXPECT_EQ(Index(2, 5).Hash(), Index(5, 2).Hash());
  EXPECT_EQ(Index(-4, 7).ToString(), "Index = (-4, 7)");
}

TEST_F(BlockPuzzle, ANewcomerPlaysEveryModeToItsEndByTouch) {
  // Help is not skipped here, because the hand and the explanations are part of what is checked.
  Open();
  int games = 0;
  for (const GameMode mode : kModes) {
    SCOPED_TRACE(ModeName(mode));
    if (games > 0) Press(SelectMode::ButtonName(mode));
    driver.Wait(2);
    // These two modes open without an explanation to dismiss, while the others wait for "Got it".
    const bool explained = mode != GameMode::CLASSIC && mode != GameMode::CHALLENGE;
    ASSERT_EQ(driver.IsShown("Got it"), explained);
    if (explained) Press("Got it");
    EXPECT_EQ(driver.IsShown("Hand"), games == 0);
    EXPECT_EQ(shape(0)->ShapeID >= 100, mode == GameMode::ADVANCE || mode == GameMode::CHALLENGE);

    int moves = 0;
    while (game()->playing() && moves < 400 && PlaceAnything()) ASSERT_EQ(game()->MoveCount, ++moves);
    ASSERT_TRUE(ReachesGameOver());
    EXPECT_GT(moves, 5);
    EXPECT_EQ(Store::GetInt("BestScore_" + ModeName(mode)), score());
    // The balance starts at 100 and a finished game pays 10, so the third game must leave 130.
    EXPECT_EQ(coins(), 100 + 10 * ++games);
    Press("Game modes");
    EXPECT_EQ(windows(), "Main menu;");
    EXPECT_FALSE(Store::Has("GameProgress" + ModeName(mode)));
  }
}

TEST_F(BlockPuzzle, ShapesGoOnlyWhereTheyFitAndCrossingLinesScoreTogether) {
  Resume({.board = {"..######", "..##....", "#.......", "#.......", "#.......", "#.......", "#.......", "#......."},
          .shapes = "7,0,7",
          .score = 1234});
  EXPECT_TRUE(driver.HasText("1,234"));
  // Neither drop may land: at (0, 1) the square would cover the tile at (0, 2), and at (7, 7) it
  // would reach past the edge.
  Place(0, 0, 1);
  Place(0, 7, 7);
  EXPECT_EQ(tiles(), 14);
  EXPECT_EQ(waiting(), "7,0,7");

  // The square completes row 0 and column 0 at once. Four tiles give 40 and the two lines together
  // 300, not twice 100. Of the square, the cell at (1, 1) is in neither line and stays, beside the
  // two tiles at (1, 2) and (1, 3).
  Place(0, 0, 0);
  EXPECT_EQ(score(), 1234 + 340);
  EXPECT_EQ(board(), std::string(9, '.') + "###" + std::string(52, '.'));
  EXPECT_EQ(waiting(), "0,7,-1");
  Place(1, 5, 5);
  EXPECT_EQ(score(), 1234 + 340 + 40);
}

TEST_F(BlockPuzzle, AShapePickedUpRightAfterADropLosesNothing) {
  Resume({.board = {".#######"}, .shapes = "0,7,-1"});
  // Taken before the drop, because the square changes slot once the first shape is gone.
  const Ref<ShapeInfo> square = shape(1);
  driver.Drag(shape(0)->object(), Over(shape(0), game()->CellAt(0, 0)));
  driver.Down(0, square->object());
  driver.Move(0, Over(square, game()->CellAt(4, 4)));
  const Vec3 held = square->object()->position();
  driver.Wait(1);
  // The shapes move up while the finger is down, and the held one must not be pulled along.
  EXPECT_LT(Distance(square->object()->position(), held), 1);
  driver.Up(0);
  driver.Wait(1);
  EXPECT_EQ(score(), 110 + 40);
  EXPECT_EQ(tiles(), 4);
}

TEST_F(BlockPuzzle, ALineThatIsStillBreakingCountsAsRoom) {
  // The square fits only in the two cells of the column that go last.
  Resume({.board = {".##.#.#.", "##.#.#.#", "###.#.#.", "##.#.#.#", "###.#.#.", "##.#.#.#", "#.#.#.#.", "#.##.#.#"},
          .shapes = "0,7,-1"});
  // Completes column 0. Its cells in rows 6 and 7, with the gaps beside them, are the one place
  // for the square, so counting them as filled would end the game.
  Place(0, 0, 0);
  EXPECT_TRUE(game()->playing());
}

TEST_F(BlockPuzzle, BombsComeCountDownAndLeaveWithTheirLine) {
  Resume({.mode = GameMode::BLAST, .board = {".###1###", "5......."}, .moves = 4});
  Place(0, 0, 0);
  EXPECT_TRUE(game()->playing());
  // The bomb at 1 leaves with its row before it can run out, and the other goes from 5 to 4.
  EXPECT_EQ(board().substr(0, 9), "........4");
  EXPECT_EQ(board().find('9') / 8, 1) << "the fifth move brings a bomb, in a row that is in use";
  // BLAST refills the slots after a single drop, where CLASSIC leaves the last one empty.
  EXPECT_TRUE(shape(2));
}

TEST_F(BlockPuzzle, TwoBombsAndTheTimerEndTheGameOnce) {
  Resume({.mode = GameMode::CHALLENGE, .board = {"1..1...."}, .shapes = "100,100,100", .seconds = 3});
  Place(0, 5, 5);
  ASSERT_TRUE(ReachesGameOver());
  // Longer than the three seconds on the clock, so a second ending would have shown up by now.
  driver.Wait(5);
  EXPECT_EQ(windows(), "Gameplay;Gameover;");
  EXPECT_EQ(GamePlayUI::Instance()->currentGameOverReson, GameOverReason::BOMB_COUNTER_ZERO);
  EXPECT_EQ(coins(), 110);
}

TEST_F(BlockPuzzle, TheCountdownGainsFromLinesWaitsInThePauseAndRunsOut) {
  Resume({.mode = GameMode::TIMED, .board = {".#######"}, .seconds = 10});
  Place(0, 0, 0);
  Press("Pause");
  driver.Wait(30);
  // About two seconds of play have gone from the ten, so a reading near 13 needs the time gained
  // from the line. The thirty seconds in the pause must cost nothing.
  EXPECT_NEAR(game()->timeSlider->timeRemaining, 13, 0.5);
  // To the menu, which opens over the pause, and back again. Having left, the pause does not restart the clock.
  Press("Game modes");
  EXPECT_EQ(windows(), "Gameplay;Paused;Main menu;");
  driver.Press(Key::Back);
  driver.Wait(0.4f);
  Press("Resume");
  const float held = game()->timeSlider->timeRemaining;
  driver.Wait(2);
  EXPECT_EQ(game()->timeSlider->timeRemaining, held);
  // A drop sets the clock going again.
  Place(0, 3, 3);
  EXPECT_TRUE(driver.WaitUntil([&] { return driver.HasText("Time is up"); }, 14));
  EXPECT_TRUE(ReachesGameOver());
}

}  // namespace
}  // namespace dawdle::block_puzzle
