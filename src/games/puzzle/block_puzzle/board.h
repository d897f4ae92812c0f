// The cells, the shapes that fill them, and the builder of the grid.
#pragma once

#include "games/puzzle/block_puzzle/saved_game.h"
#include "games/puzzle/block_puzzle/singleton.h"

namespace dawdle::block_puzzle {

/// One cell of the grid. Row 0 is at the top.
class Block : public Component {
 public:
  int rowID = 0, columnID = 0;
  bool isFilled = false;
  Ref<Image> blockImage;
  int blockID = -1;  ///< Of the shape that filled it.
  bool isBomb = false;
  int bombCounter = 0;
  Ref<Text> txtCounter;
  std::vector<Template> explosion;
  int pendingClears = 0;  ///< Breaking lines that have yet to reach it.

  /// Filled, and not about to be cleared.
  bool staysFilled() const { return isFilled && pendingClears == 0; }
  /// Something put here now would stay.
  bool isFree() const { return !isFilled && pendingClears == 0; }

  void SetHighlightImage(const Sprite& sprite);
  void StopHighlighting();
  void SetBlockImage(const Sprite& sprite, int id);
  /// An id that the active set lacks leaves the cell empty.
  void ConvertToFilledBlock(int id);
  void ClearBlock(int effect);

  void ConvertToBomb(int counterValue);
  void SetCounter(int counterValue);
  void DecreaseCounter();
  void RemoveCounter();

 private:
  void OnEnable() override;
  void Look(const Sprite& sprite, Color color);
};

using Cells = std::vector<Ref<Block>>;

struct ShapeBlock {
  Ref<Object> block;
  int rowID = 0, columnID = 0;
};

/// The root of a shape. Its blocks are the objects below it that are named like "Tile-row-column".
class ShapeInfo : public Component {
 public:
  static constexpr float kWaitingScale = 0.6f;

  int ShapeID = 0;
  std::vector<ShapeBlock> ShapeBlocks;
  ShapeBlock firstBlock;  ///< Anchors the shape on the board.
  Sprite blockImage;
  std::string blockImageName;              ///< "1", "2" and so on: it picks the clear effect.
  int startOffsetX = 0, startOffsetY = 0;  ///< The first block's row and column.

  void CreateBlockList();

 private:
  void OnStart() override { CreateBlockList(); }
};

/// Must start before `GamePlay`, and shares its object.
class GameBoardGenerator : public Singleton<GameBoardGenerator> {
 public:
  int TotalRows = 8, TotalColumns = 8;
  int blockSpace = 5;
  Ref<Object> BoardContent;
  Template emptyBlockTemplate, blockPanel;
  int startPosx = 0, startPosy = 0;
  int blockWidth = 0, blockHeight = 0;
  int cellIndex = 0;
  std::optional<PreviousSessionData> previousSessionData;

  void GenerateBoard();
  Ref<Object> GenerateNewBlock(int rowIndex, int columnIndex);
  void SetupPreviousSessionBoard();

 private:
  void OnStart() override;
  void MeasureCell();
};

}  // namespace dawdle::block_puzzle
