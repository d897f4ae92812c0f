// What the block puzzle's tests share: a saved game to start from, and a fixture that plays by touch.
#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "games/puzzle/block_puzzle/game_play.h"
#include "games/puzzle/block_puzzle/screens.h"
#include "games/puzzle/block_puzzle/shape_spawner.h"

namespace dawdle::block_puzzle {

/// A saved game. In `board`, '#' is a tile, '.' an empty cell and a digit a bomb; rows left out are empty.
/// Shape 0 (100 in the plus set) is a single tile, and shape 7 a square of four.
struct Saved {
  GameMode mode = GameMode::CLASSIC;
  std::vector<std::string> board;
  // One shape ID per slot, with -1 for an empty slot. Modes with plus shapes need IDs from that
  // set, such as 100.
  std::string shapes = "0,0,0";
  int score = 0, moves = 0, seconds = 60;

  // Writes the text that the game reads back from the Store. A bomb is listed apart from the rows,
  // where its cell counts as empty: a '5' at the start of the second row becomes rowID 1, columnID
  // 0 and bombCounter 5, and -1 in the row.
  std::string Xml() const {
    std::string rows, bombs;
    for (size_t row = 0; row < 8; ++row) {
      std::vector<int> ids;
      // Rows beyond the end of the board are filled in, so eight are written however few were
      // given.
      for (const char mark : row < board.size() ? board[row] : "........") {
        // The cell's ID is added after this, so the size of the list is still the column of the
        // current cell.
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

// No two empty cells share an edge, so a square fits nowhere, while a single tile still does. With
// "7,7,7" waiting, the game is over on loading.
inline const std::vector<std::string> kChequered{"#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#",
                                                 "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#"};

// Reads the game through its singletons at the moment of the call, so the helpers keep working
// after a scene is reopened. Progress goes through the Store, which has to be filled before the
// scene opens.
class BlockPuzzle : public testing::Test {
 protected:
  static Ref<GamePlay> game() { return GamePlay::Instance(); }
  static int score() { return ScoreManagerBlock::Instance()->Score; }
  static int coins() { return Store::GetInt("coinBalance", 100); }
  static std::string waiting() { return BlockShapeSpawner::Instance()->GetAllOnBoardShapeNames(); }
  // Gives null for an empty slot. A slot number out of range throws.
  static Ref<ShapeInfo> shape(int slot) {
    return BlockShapeSpawner::Instance()->ShapeContainers.at(slot)->GetInChildren<ShapeInfo>();
  }
  // One character per cell in grid order, so row and column are found at row * 8 + column. Bomb
  // counters must stay below ten to show as a digit.
  static std::string board() {
    std::string marks;
    for (const Ref<Block>& cell : game()->blockGrid)
      marks += cell->isBomb ? static_cast<char>('0' + cell->bombCounter) : cell->isFilled ? '#' : '.';
    return marks;
  }
  // Bombs count as tiles here, since anything but '.' does.
  static int tiles() { return 64 - static_cast<int>(std::ranges::count(board(), '.')); }
  // Lists the stack from the bottom up, so the window on top comes last.
  static std::string windows() {
    std::string names;
    for (const Ref<Object>& window : StackManager::Instance()->WindowStack) names += window->name + ";";
    return names;
  }

  static void SkipHelp() {
    Store::SetInt("isBasicHelpShown", 1);
    for (const GameMode mode : kModes) Store::SetInt("isHelpShown_" + ModeName(mode), 1);
  }
  // The wait outlasts the quarter second in which a second tap is ignored, so presses can follow
  // one another.
  void Press(const Spot& button) {
    driver.Tap(button);
    driver.Wait(0.4f);
  }
  // Goes by way of the pause window, so a game must be on screen with its Pause button in reach.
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
  // Another mode than CLASSIC is reached through a CLASSIC game that is opened first.
  void Resume(const Saved& saved) {
    SkipHelp();
    Store::SetString("GameProgress" + ModeName(saved.mode), saved.Xml());
    Open(saved.mode);
  }

  /// Where the finger must be for the shape's first block to be over the cell.
  static Spot Over(Ref<ShapeInfo> shape, Ref<Block> cell) {
    // The held shape rides 192 pixels from the finger, and its first block has an offset of its
    // own. With the cell at (500, 900) and the block at (-40, 40), the finger goes to (540, 668).
    return Spot::Pixels(Vec2(cell->object()->position() - shape->firstBlock.block->localPosition()) - Vec2(0, 192));
  }
  // Does not report whether the shape landed. The wait leaves time for the scoring and for the
  // shapes to move up.
  void Place(int slot, int row, int column) {
    driver.Drag(shape(slot)->object(), Over(shape(slot), game()->CellAt(row, column)), 0.2f);
    driver.Wait(0.8f);
  }
  // Takes the first fit, going by cell and then by slot, and returns false when no waiting shape
  // fits anywhere.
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
    // The result is taken before the extra half second, which lets the window settle.
    const bool over = driver.WaitUntil([&] { return driver.IsShown("Play again"); }, seconds);
    driver.Wait(0.5f);
    return over;
  }

  Driver driver;
};

}  // namespace dawdle::block_puzzle
