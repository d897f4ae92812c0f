#pragma once

#include <deque>

#include "games/puzzle/block_puzzle/board.h"
#include "games/puzzle/block_puzzle/scoring.h"
#include "games/puzzle/block_puzzle/window_stack.h"

namespace dawdle::block_puzzle {

/// One game, from the empty or restored board to its end. Its object needs `PointerEvents`.
class GamePlay : public Singleton<GamePlay> {
 public:
  /// Its own copy, as the menu chooses the next mode while this game is still to be saved.
  const GameMode mode = GameController::gameMode;
  Cells blockGrid;  ///< Row by row from the top left.
  Ref<ShapeInfo> currentShape;
  Ref<Block> hittingBlock;   ///< Under the dragged shape's first block.
  Cells highlightingBlocks;  ///< What the dragged shape would fill; empty where it does not fit.
  int MoveCount = 0;
  int currentID = 0;  ///< The clear effect of the shape placed last.
  bool isHelpOnScreen = false;

  std::vector<AudioClip> blockPlaceSounds, blockSelectSounds;  ///< Takes, one at random each time.
  AudioClip blockNotPlacedSound;
  AudioClip lineClear1, lineClear2, lineClear3, lineClear4;
  Sprite BombSprite;
  Ref<Timer> timeSlider;

  int MaxAllowedRescuePerGame = 0, MaxAllowedVideoWatchRescue = 0;  ///< Negative for no limit.
  int TotalRescueDone = 0, TotalFreeRescueDone = 0;

  /// Empty outside the grid.
  Ref<Block> CellAt(int row, int column) const;
  bool playing() const { return _stage == Stage::Playing; }
  /// A shape was dropped and the refill that follows it has yet to come.
  bool awaitsRefill() const { return !_drops.empty() || _breaksBeforeRefill > 0; }

  // Placing (game_play.cpp).

  /// Highlights what the dragged shape would fill with its first block on `cell`.
  bool CanPlaceShape(Ref<Object> cell);
  void SetHighLightImage();
  void StopHighlighting();
  void SetImageToPlacingBlocks();
  bool CheckShapeCanPlace(Ref<Block> cell, Ref<ShapeInfo> shape) const;
  bool CanExistingBlocksPlaced(const std::vector<Ref<ShapeInfo>>& shapes) const;

  void CheckForHelp();
  void ShowBasicHelp();
  void OnHelpPopupClosed();
  /// Does nothing in a mode without a timer, after the end, or under another window.
  void ResumeCountdown();

  // Lines, bombs and the end (game_play_rules.cpp).

  /// Scores the oldest drop that has not been scored.
  void CheckBoardStatus();
  /// Nothing unless the line is complete.
  std::optional<Cells> GetEntireRow(int rowID) const;
  std::optional<Cells> GetEntireColumn(int columnID) const;
  Sequence BreakAllCompletedLines(std::vector<Cells> breakingRows, std::vector<Cells> breakingColumns,
                                  int placingShapeBlockCount);
  Sequence BreakThisLine(Cells breakingLine);

  void UpdateBlockCount();
  void PlaceAtRandomPlace();
  bool CheckRowForBombPlace(int rowIndex) const;
  void PlaceBombAtRow(int rowIndex);

  void OnUnableToPlaceShape() { End(GameOverReason::OUT_OF_MOVES); }
  void OnBombCounterOver() { End(GameOverReason::BOMB_COUNTER_ZERO); }
  /// Stops play for a reason. Only the first reason counts.
  void End(GameOverReason reason);
  void OnGameOver();
  /// Gives the game up for a fresh one: it is neither saved nor rewarded.
  void Abandon();

  bool isFreeRescueAvailable() const;
  void OnRescueDone(bool isFreeRescue);
  void OnRescueDiscarded();
  void CloseRescuePopup();
  void ExecuteRescue();
  /// The line's cells, filled or not.
  Cells GetEntireRowForRescue(int rowID) const;
  Cells GetEntireColumnForRescue(int columnID) const;

 private:
  enum class Stage { Playing, Ending, Over };

  void OnStart() override;
  void OnFocus(bool focused) override;
  void OnDisable() override;

  void PickUp(const PointerEvent& event);
  void BeginDrag(const PointerEvent& event);
  void Drag(const PointerEvent& event);
  void Drop(const PointerEvent& event);
  bool Holds(const PointerEvent& event) const { return currentShape && event.finger == _finger; }
  void ProbeUnderShape();
  Ref<Block> Target(const Block& anchor, const ShapeInfo& shape, const ShapeBlock& block) const;
  /// No window but the hand's covers the board.
  bool InFront() const;
  void Save();
  Cells Bombs() const;

  Stage _stage = Stage::Playing;
  int _finger = 0;
  /// The cells of each drop until it is scored, so that the next shape may be picked up meanwhile.
  std::deque<Cells> _drops;
  int _breaksBeforeRefill = 0;
};

}  // namespace dawdle::block_puzzle
