/*
 * Plays noughts and crosses from strings of cell numbers, where two players take turns and player
 * 1 begins. The cells run from 0 to 8, row by row. The tests check the result and the tally, and
 * that neither a pending end nor a blocked tap carries over into the next game.
 */
#include "games/puzzle/tic_tac_toe/tic_tac_toe.h"

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace dawdle::tic_tac_toe {
namespace {

void Mark(Driver& app, std::string_view cells) {
  for (const char cell : cells) {
    app.Tap(fmt::format("Cell {}", cell));
    // A tap right after another is not taken as a move, so the cells need a gap between them.
    app.Wait(0.25f);
  }
}

TEST(TicTacToe, AGameEndsOnceWithItsTrueResultAndTheNextIsClean) {
  struct Game {
    const char *moves, *result;
    std::array<int, 3> tally;
  };
  Driver app;
  app.Open("TicTacToe");
  app.Wait(11);
  // In the first game player 1 holds 0, 1 and 2 after five moves. The sixth tap would have given
  // player 2 the row 3, 4, 5.
  for (const Game& game : {Game{"031425", "Player 1 Wins!", {1, 0, 0}},  // The last tap comes too late to count.
                           Game{"041286", "Player 2 Wins!", {0, 1, 0}}, Game{"012435768", "It's a Draw!", {0, 0, 1}},
                           Game{"142538670", "Player 1 Wins!", {1, 0, 0}}}) {  // Two lines with the ninth move.
    SCOPED_TRACE(game.moves);
    EXPECT_TRUE(app.HasText("Players 1 Turn"));
    EXPECT_FALSE(app.IsShown("Bean"));
    Mark(app, game.moves);
    app.Wait(1.5f);
    const auto rules = TicTacGameController::Instance;
    EXPECT_TRUE(app.HasText(game.result));
    // The tally starts again with "Play again", so it shows one game and not the sum. The double
    // line of the last game must count as one win.
    EXPECT_EQ((std::array{rules->x, rules->o, rules->draws}), game.tally);
    app.Tap("Play again");
    app.Wait(0.1f);
  }
}

TEST(TicTacToe, OneMoveAtATimeEvenAcrossVisits) {
  Driver app;
  app.Open("TicTacToe");
  app.Tap("Cell 0");
  app.Tap("Cell 1");
  EXPECT_EQ(TicTacGameController::Instance->moveCount, 1);
  // Reopened while the last move may still be blocking taps, and the new visit must accept one.
  app.Open("TicTacToe");
  // The second tap hits a taken cell, so the turn stays with player 2.
  Mark(app, "44");
  EXPECT_TRUE(app.HasText("Players 2 Turn"));
  app.Wait(2);
  EXPECT_NEAR(Scene::Find("Bean")->localPosition().z, 0, 0.05f);
}

TEST(TicTacToe, ARestartDropsTheEndThatWasStillToBeAnnounced) {
  Driver app;
  app.Open("TicTacToe");
  // Player 1 completes the top row, and the restart comes before the result is shown.
  Mark(app, "03142");
  TicTacGameController::Instance->RestartGame();
  app.Wait(2);
  EXPECT_FALSE(app.IsShown("Game Over"));
  Mark(app, "8");
  EXPECT_TRUE(app.HasText("Players 2 Turn"));
}

}  // namespace
}  // namespace dawdle::tic_tac_toe
