/*
 * Checks that progress survives leaving the block puzzle and that unusable progress is dropped. A
 * test plays, or writes a save into the Store, then reopens the scene and compares board, waiting
 * shapes and score. Saves are stored per mode, under GameProgress plus the mode's name, so a game
 * shows up again only when its own mode is open.
 */
#include "games/puzzle/block_puzzle/block_puzzle_test.h"

namespace dawdle::block_puzzle {
namespace {

TEST_F(BlockPuzzle, AnUnfinishedGameIsResumedAfterQuitting) {
  SkipHelp();
  Open(GameMode::CHALLENGE);
  for (int move = 0; move < 6; ++move) PlaceAnything();
  const auto state = [] { return std::tuple(board(), waiting(), score(), game()->MoveCount); };
  const auto before = state();
  const float seconds = game()->timeSlider->timeRemaining;
  driver.Restart();
  Open();
  // CLASSIC has no save of its own here, so the board is empty until CHALLENGE is chosen again.
  EXPECT_EQ(tiles(), 0);
  Choose(GameMode::CHALLENGE);
  EXPECT_EQ(state(), before);
  EXPECT_NEAR(game()->timeSlider->timeRemaining, seconds - 1.5f, 0.7);
  EXPECT_EQ(ObjectsNamed("Game-Content").size(), 1);
}

TEST_F(BlockPuzzle, LeavingAtAnAwkwardMomentLosesNothing) {
  Resume({.board = {".#######", "#......."}, .shapes = "0,7,-1"});
  driver.Drag(shape(0)->object(), Over(shape(0), game()->CellAt(0, 0)));
  // Before the drop is scored, then before the shapes are back and while the input gate is shut.
  driver.Open("BlockPuzzle");
  driver.Frames(3);
  Open();
  // The tile scores 10 and the row it completes 100. The tile in the second row stays, and the
  // square moves up from slot 1 to slot 0.
  EXPECT_EQ(std::tuple(tiles(), waiting(), score()), std::tuple(1, "7,-1,-1", 110));

  // No square fits on this board, so the game is lost as soon as it loads. Home is tapped without
  // waiting for the game over screen.
  Store::SetString("GameProgressBLAST", Saved{GameMode::BLAST, kChequered, "7,7,7", 500}.Xml());
  Choose(GameMode::BLAST);
  driver.Tap("Home");
  EXPECT_EQ(Store::GetInt("BestScore_BLAST"), 500);
  EXPECT_EQ(coins(), 110);
}

TEST_F(BlockPuzzle, ARestartedGameDoesNotComeBack) {
  Open();  // With the hand still up, which is one more window on the stack.
  for (const std::vector<std::string>& way : {std::vector<std::string>{"Pause", "Start over"}, {"Replay"}}) {
    for (const std::string& button : way) Press(button);
    driver.Wait(1);
    EXPECT_EQ(ObjectsNamed("Game-Content").size(), 1);
    EXPECT_EQ(tiles(), 0);
    EXPECT_FALSE(Store::Has("GameProgressCLASSIC"));
    PlaceAnything();
    driver.SetForeground(false);
    EXPECT_TRUE(Store::Has("GameProgressCLASSIC"));
    driver.SetForeground(true);
  }
}

TEST_F(BlockPuzzle, ASavedGameThatMakesNoSenseIsDroppedWithAWarning) {
  const std::string good = Saved{.board = {"####...."}, .score = 50}.Xml();
  const std::pair<std::string, std::string> damage[] = {
      {"</Board>", ""},
      {"CLASSIC", "CHESS"},
      {"<TotalRescueDone/>", ""},
      {">0,0,0<", ">0,999,0<"},
      {">0,0,0<", ">x<"},
      {">50<", ">-50<"},
      {"<Row>", "<Row>" + std::string(5000, ',')},
  };
  for (const auto& [from, to] : damage) {
    SCOPED_TRACE(from);
    // Leaving a game saves it, so this must come before the damaged text is stored.
    driver.Open(kFavouritesScene);
    Store::SetString("GameProgressCLASSIC", std::string(good).replace(good.find(from), from.size(), to));
    int warnings = 0;
    Log::Redirect([&](Log::Level level, const std::string&) { warnings += level == Log::Level::Warning; });
    EXPECT_NO_THROW(Open());
    // The lambda refers to a local counter and must be gone before that goes out of scope.
    Log::Redirect({});
    EXPECT_EQ(std::tuple(warnings, tiles(), score()), std::tuple(1, 0, 0));
    EXPECT_TRUE(shape(2));
  }
}

}  // namespace
}  // namespace dawdle::block_puzzle
