#include <gtest/gtest.h>

#include "drive/driver.h"
#include "games/puzzle/block_puzzle/game_play.h"
#include "games/puzzle/block_puzzle/screens.h"
#include "games/puzzle/block_puzzle/shape_spawner.h"

namespace dawdle::block_puzzle {
namespace {

/// A saved game. In `board`, '#' is a tile, '.' an empty cell and a digit a bomb; rows left out are empty.
/// Shape 0 (100 in the plus set) is a single tile, and shape 7 a square of four.
struct Saved {
  GameMode mode = GameMode::CLASSIC;
  std::vector<std::string> board;
  std::string shapes = "0,0,0";
  int score = 0, moves = 0, seconds = 60;

  std::string Xml() const {
    std::string rows, bombs;
    for (size_t row = 0; row < 8; ++row) {
      std::vector<int> ids;
      for (const char mark : row < board.size() ? board[row] : "........") {
        if (std::isdigit(mark))
          bombs += fmt::format("<Bomb rowID='{}' columnID='{}' bombCounter='{}'/>", row, ids.size(), mark);
        ids.push_back(mark != '#' ? -1 : HasPlusShapes(mode) ? 100 : 0);
      }
      rows += fmt::format("<Row>{}</Row>", fmt::join(ids, ","));
    }
    return fmt::format(
        "<Board><ModeName>{}</ModeName><BlockData>{}</BlockData><ShapeInfo>{}</ShapeInfo><Score>{}</Score>"
        "<TotalRescueDone/><TotalFreeRescueDone/><PlacedBombs>{}</PlacedBombs><RemainingTime>{}</RemainingTime>"
        "<MovesCount>{}</MovesCount></Board>",
        ModeName(mode), rows, shapes, score, bombs, seconds, moves);
  }
};

const std::vector<std::string> kChequered{"#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#",
                                          "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#"};

class BlockPuzzle : public testing::Test {
 protected:
  static Ref<GamePlay> game() { return GamePlay::Instance(); }
  static int score() { return ScoreManagerBlock::Instance()->Score; }
  static int coins() { return Store::GetInt("coinBalance", 100); }
  static std::string waiting() { return BlockShapeSpawner::Instance()->GetAllOnBoardShapeNames(); }
  static Ref<ShapeInfo> shape(int slot) {
    return BlockShapeSpawner::Instance()->ShapeContainers.at(slot)->GetInChildren<ShapeInfo>();
  }
  static std::string board() {
    std::string marks;
    for (const Ref<Block>& cell : game()->blockGrid)
      marks += cell->isBomb ? static_cast<char>('0' + cell->bombCounter) : cell->isFilled ? '#' : '.';
    return marks;
  }
  static int tiles() { return 64 - static_cast<int>(std::ranges::count(board(), '.')); }
  static std::string windows() {
    std::string names;
    for (const Ref<Object>& window : StackManager::Instance()->WindowStack) names += window->name + ";";
    return names;
  }

  static void SkipHelp() {
    Store::SetInt("isBasicHelpShown", 1);
    for (const GameMode mode : kModes) Store::SetInt("isHelpShown_" + ModeName(mode), 1);
  }
  void Press(const Spot& button) {
    driver.Tap(button);
    driver.Wait(0.4f);
  }
  void Choose(GameMode mode) {
    for (const std::string& button : {std::string("Pause"), std::string("Game modes"), SelectMode::ButtonName(mode)})
      Press(button);
    driver.Wait(0.6f);
  }
  void Open(GameMode mode = GameMode::CLASSIC) {
    driver.Open("BlockPuzzle");
    driver.Wait(1);
    if (mode != GameMode::CLASSIC) Choose(mode);
  }
  void Resume(const Saved& saved) {
    SkipHelp();
    Store::SetString("GameProgress" + ModeName(saved.mode), saved.Xml());
    Open(saved.mode);
  }

  /// Where the finger must be for the shape's first block to be over the cell.
  static Spot Over(Ref<ShapeInfo> shape, Ref<Block> cell) {
    return Spot::Pixels(Vec2(cell->object()->position() - shape->firstBlock.block->localPosition()) - Vec2(0, 192));
  }
  void Place(int slot, int row, int column) {
    driver.Drag(shape(slot)->object(), Over(shape(slot), game()->CellAt(row, column)), 0.2f);
    driver.Wait(0.8f);
  }
  bool PlaceAnything() {
    for (const Ref<Block>& cell : game()->blockGrid) {
      for (int slot = 0; slot < 3; ++slot) {
        if (!shape(slot) || !game()->CheckShapeCanPlace(cell, shape(slot))) continue;
        Place(slot, cell->rowID, cell->columnID);
        return true;
      }
    }
    return false;
  }
  bool ReachesGameOver(float seconds = 3) {
    const bool over = driver.WaitUntil([&] { return driver.IsShown("Play again"); }, seconds);
    driver.Wait(0.5f);
    return over;
  }

  Driver driver;
};

TEST_F(BlockPuzzle, ANewcomerPlaysEveryModeToItsEndByTouch) {
  Open();
  int games = 0;
  for (const GameMode mode : kModes) {
    SCOPED_TRACE(ModeName(mode));
    if (games > 0) Press(SelectMode::ButtonName(mode));
    driver.Wait(2);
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
  Place(0, 0, 1);
  Place(0, 7, 7);
  EXPECT_EQ(tiles(), 14);
  EXPECT_EQ(waiting(), "7,0,7");

  Place(0, 0, 0);
  EXPECT_EQ(score(), 1234 + 340);
  EXPECT_EQ(board(), std::string(9, '.') + "###" + std::string(52, '.'));
  EXPECT_EQ(waiting(), "0,7,-1");
  Place(1, 5, 5);
  EXPECT_EQ(score(), 1234 + 340 + 40);
}

TEST_F(BlockPuzzle, AShapePickedUpRightAfterADropLosesNothing) {
  Resume({.board = {".#######"}, .shapes = "0,7,-1"});
  const Ref<ShapeInfo> square = shape(1);
  driver.Drag(shape(0)->object(), Over(shape(0), game()->CellAt(0, 0)));
  driver.Down(0, square->object());
  driver.Move(0, Over(square, game()->CellAt(4, 4)));
  const Vec3 held = square->object()->position();
  driver.Wait(1);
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
  Place(0, 0, 0);
  EXPECT_TRUE(game()->playing());
}

TEST_F(BlockPuzzle, BombsComeCountDownAndLeaveWithTheirLine) {
  Resume({.mode = GameMode::BLAST, .board = {".###1###", "5......."}, .moves = 4});
  Place(0, 0, 0);
  EXPECT_TRUE(game()->playing());
  EXPECT_EQ(board().substr(0, 9), "........4");
  EXPECT_EQ(board().find('9') / 8, 1) << "the fifth move brings a bomb, in a row that is in use";
  EXPECT_TRUE(shape(2));
}

TEST_F(BlockPuzzle, TwoBombsAndTheTimerEndTheGameOnce) {
  Resume({.mode = GameMode::CHALLENGE, .board = {"1..1...."}, .shapes = "100,100,100", .seconds = 3});
  Place(0, 5, 5);
  ASSERT_TRUE(ReachesGameOver());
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
  Place(0, 3, 3);
  EXPECT_TRUE(driver.WaitUntil([&] { return driver.HasText("Time is up"); }, 14));
  EXPECT_TRUE(ReachesGameOver());
}

TEST_F(BlockPuzzle, AnUnfinishedGameIsResumedAfterQuitting) {
  SkipHelp();
  Open(GameMode::CHALLENGE);
  for (int move = 0; move < 6; ++move) PlaceAnything();
  const auto state = [] { return std::tuple(board(), waiting(), score(), game()->MoveCount); };
  const auto before = state();
  const float seconds = game()->timeSlider->timeRemaining;
  driver.Restart();
  Open();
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
  EXPECT_EQ(std::tuple(tiles(), waiting(), score()), std::tuple(1, "7,-1,-1", 110));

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

TEST_F(BlockPuzzle, OfTwoTapsWithinAQuarterSecondOnlyTheFirstActs) {
  Resume({.board = {"#......."}});
  Press("Pause");
  for (const float gap : {0.1f, 0.3f}) {
    driver.Tap("Sound");
    driver.Wait(gap);
  }
  driver.Tap("Sound");
  driver.Wait(0.4f);
  EXPECT_EQ(Store::GetInt("isSoundEnabled"), 0);  // Off, and on again.
}

TEST_F(BlockPuzzle, TheCoinsCountUpToTheNewBalanceInFiftyFrames) {
  const auto shown = [] { return Scene::Find<CoinBalance>()->txtCoinBalance->text; };
  SkipHelp();
  driver.Open("BlockPuzzle");
  driver.Frames(20);
  const int partway = std::stoi(shown());
  EXPECT_GT(partway, 10);
  EXPECT_LT(partway, 100);
  driver.Frames(40);
  EXPECT_EQ(shown(), "100");

  driver.Open(kFavouritesScene);  // Which saves the game under way: it is overwritten below.
  Store::SetString("GameProgressCLASSIC", Saved{.board = kChequered, .shapes = "7,7,7"}.Xml());
  driver.Open("BlockPuzzle");
  ASSERT_TRUE(driver.WaitUntil([&] { return driver.IsShown("Play again"); }, 4));
  // Ten coins over fifty frames is a step of nothing, and then the whole ten at once.
  driver.Frames(40);
  EXPECT_EQ(shown(), "100");
  driver.Frames(12);
  EXPECT_EQ(shown(), "110");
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
    driver.Open(kFavouritesScene);
    Store::SetString("GameProgressCLASSIC", std::string(good).replace(good.find(from), from.size(), to));
    int warnings = 0;
    Log::Redirect([&](Log::Level level, const std::string&) { warnings += level == Log::Level::Warning; });
    EXPECT_NO_THROW(Open());
    Log::Redirect({});
    EXPECT_EQ(std::tuple(warnings, tiles(), score()), std::tuple(1, 0, 0));
    EXPECT_TRUE(shape(2));
  }
}

TEST_F(BlockPuzzle, ARescueClearsTheMiddleAndPlayGoesOn) {
  Resume({.board = kChequered, .shapes = "0,7,-1"});
  StackManager::Instance()->SpawnUIScreen("Rescue", true);
  driver.Wait(0.4f);
  Press("Rescue me");
  driver.Wait(1);
  EXPECT_EQ(board().substr(8, 32), ".#...#.#" + std::string(24, '.'));
  EXPECT_EQ(std::tuple(score(), coins(), windows()), std::tuple(1800, 50, "Gameplay;"));
}

TEST_F(BlockPuzzle, TheOptionsWorkAndTheBackKeyLeadsOutThroughEveryWindow) {
  const auto back = [&] {
    driver.Press(Key::Back);
    driver.Wait(0.4f);
    return windows();
  };
  Resume({.board = kChequered, .shapes = "7,7,7"});
  ASSERT_TRUE(ReachesGameOver());
  EXPECT_EQ(back(), "Main menu;");
  for (const char* button : {"Open Language", "English", "Open Coins", "Close", "Open Options", "Sound", "Music"})
    Press(button);
  EXPECT_EQ(windows(), "Main menu;Setting;");
  EXPECT_EQ(Store::GetInt("isSoundEnabled") + Store::GetInt("isMusicEnabled"), 2);
  driver.Wait(1);
  driver.Heard();
  Press("Close");
  EXPECT_FALSE(driver.Heard());

  EXPECT_EQ(back(), "MainScreen;");
  EXPECT_EQ(back(), "MainScreen;Quit;");
  Press("Quit now");
  driver.Wait(0.2f);
  EXPECT_TRUE(Engine::quitRequested());
}

TEST_F(BlockPuzzle, ASingletonIsMadeWhenMissingAndASecondOneGoes) {
  driver.Open(kFavouritesScene);
  const Ref<CurrencyManager> first = CurrencyManager::Instance();
  EXPECT_EQ(first->object()->name, "Controller");
  const Ref<Object> second = Scene::Active().Create("Second");
  second->Add<CurrencyManager>();
  EXPECT_FALSE(second);
  EXPECT_TRUE(CurrencyManager::Instance() == first);
}

}  // namespace
}  // namespace dawdle::block_puzzle
