// What a drop sets off: lines, points, bombs and the end of the game.
#include <ranges>

#include "games/puzzle/block_puzzle/audio.h"
#include "games/puzzle/block_puzzle/game_play.h"
#include "games/puzzle/block_puzzle/screens.h"
#include "games/puzzle/block_puzzle/shape_spawner.h"

namespace dawdle::block_puzzle {
namespace {

constexpr int kPointsPerBlock = 10, kSecondsPerLine = 5, kBombMoves = 9, kCoinReward = 10;

// Four lines give 1000 points; beyond that each is worth 300, so five give 1500 and six 1800.
int PointsForLines(int lines) { return lines <= 4 ? std::array{0, 100, 300, 600, 1000}.at(lines) : 300 * lines; }

/// Bombs come ever more often.
bool BringsBomb(int move) {
  // Bombs come on moves 5 and 10, then 14, 18 and so on to 30, then 33, 36 and so on to 48, and
  // from 50 on every second move.
  if (move <= 10) return move % 5 == 0;
  if (move <= 30) return (move + 2) % 4 == 0;
  if (move <= 48) return (move - 30) % 3 == 0;
  return move % 2 == 0;
}

// Filters its own copy and keeps the order, which lets IfComplete compare the result with the
// whole line.
Cells Where(Cells cells, const std::function<bool(const Block&)>& holds) {
  std::erase_if(cells, [&](const Ref<Block>& cell) { return !holds(*cell); });
  return cells;
}

std::optional<Cells> IfComplete(const Cells& line) {
  // Complete means that the filter removed nothing. An empty line would pass that test too, hence
  // the first check. Cells already due to break do not count, so no line is scored twice.
  return !line.empty() && Where(line, &Block::staysFilled) == line ? std::optional(line) : std::nullopt;
}

void AddOnce(std::vector<Cells>& lines, const std::optional<Cells>& line) {
  // A drop of three cells side by side finds the same row three times, which must score once.
  if (line && !std::ranges::count(lines, *line)) lines.push_back(*line);
}

}  // namespace

Cells GamePlay::GetEntireRowForRescue(int rowID) const {
  return Where(blockGrid, [=](const Block& cell) { return cell.rowID == rowID; });
}

Cells GamePlay::GetEntireColumnForRescue(int columnID) const {
  return Where(blockGrid, [=](const Block& cell) { return cell.columnID == columnID; });
}

std::optional<Cells> GamePlay::GetEntireRow(int rowID) const { return IfComplete(GetEntireRowForRescue(rowID)); }

std::optional<Cells> GamePlay::GetEntireColumn(int columnID) const {
  return IfComplete(GetEntireColumnForRescue(columnID));
}

void GamePlay::CheckBoardStatus() {
  // Save may have scored the drop before its delayed check arrives.
  if (_drops.empty()) return;
  const Cells placed = std::move(_drops.front());
  _drops.pop_front();
  std::vector<Cells> rows, columns;
  // Only lines through the placed cells can have been completed. All are gathered before anything
  // breaks, so a crossing row and column both count.
  for (const Ref<Block>& cell : placed) {
    AddOnce(rows, GetEntireRow(cell->rowID));
    AddOnce(columns, GetEntireColumn(cell->columnID));
  }
  const int count = static_cast<int>(placed.size());
  if (rows.empty() && columns.empty()) {
    BlockShapeSpawner::Instance()->FillShapeContainer();
    ScoreManagerBlock::Instance()->AddScore(kPointsPerBlock * count, true);
  } else {
    BreakAllCompletedLines(rows, columns, count);
  }
  if (HasBombs(mode)) After("UpdateBlockCount", 0.5f, [this] { UpdateBlockCount(); });
}

// The lines are passed by value because the sequence goes on after its caller has returned, when
// references to the caller's lists would dangle.
Sequence GamePlay::BreakAllCompletedLines(std::vector<Cells> breakingRows, std::vector<Cells> breakingColumns,
                                          int placingShapeBlockCount) {
  const int total = static_cast<int>(breakingRows.size() + breakingColumns.size());
  const std::array sounds{lineClear1, lineClear2, lineClear3, lineClear4};
  // Five lines or more share the fourth sound.
  AudioManager::Instance()->PlaySound(sounds.at(std::clamp(total, 1, 4) - 1));
  ScoreManagerBlock::Instance()->AddScore(PointsForLines(total) + kPointsPerBlock * placingShapeBlockCount, true);
  // Marks the cells before the first wait, so that no shape lands on them meanwhile. A cell where
  // a row and a column cross gets two marks and is free again only after both have passed.
  for (const Ref<Block>& cell : breakingRows | std::views::join) ++cell->pendingClears;
  for (const Ref<Block>& cell : breakingColumns | std::views::join) ++cell->pendingClears;
  // Keeps awaitsRefill true until the refill below.
  ++_breaksBeforeRefill;

  co_await NextFrame();
  // Not awaited, so the rows break side by side. The columns follow a tenth of a second later.
  for (const Cells& row : breakingRows) BreakThisLine(row);
  if (!breakingRows.empty()) co_await Seconds(0.1f);
  for (const Cells& column : breakingColumns) BreakThisLine(column);

  // Lowered before the refill, so that this break no longer counts as awaited when the new shapes
  // come.
  --_breaksBeforeRefill;
  BlockShapeSpawner::Instance()->FillShapeContainer();
  if (HasTimer(mode)) timeSlider->AddSeconds(kSecondsPerLine * total);
}

Sequence GamePlay::BreakThisLine(Cells breakingLine) {
  for (const Ref<Block>& cell : breakingLine) {
    // Takes off this line's mark only. The effect is read anew for each cell, so a shape placed
    // during the break can change it midway.
    cell->pendingClears = std::max(cell->pendingClears - 1, 0);
    cell->ClearBlock(currentID);
    co_await Seconds(0.02f);
  }
  co_await NextFrame();
}

Cells GamePlay::Bombs() const {
  // Leaves out bombs in a breaking line: a counter must not run out on a bomb that is already
  // cleared.
  return Where(blockGrid, [](const Block& cell) { return cell.isBomb && cell.staysFilled(); });
}

void GamePlay::UpdateBlockCount() {
  if (!playing()) return;
  // The old bombs tick before a new one lands, so the new one keeps its full nine moves.
  for (const Ref<Block>& bomb : Bombs()) bomb->DecreaseCounter();
  if (!BringsBomb(MoveCount)) return;
  // The bomb may land under the shape in hand, or on the last place where anything fits.
  const bool hovering = bool(hittingBlock);
  // Runs before the bomb lands, since clearing a highlight afterwards could blank the bomb's
  // picture. It also resets hittingBlock, so hovering had to be read first.
  StopHighlighting();
  PlaceAtRandomPlace();
  if (currentShape && hovering) ProbeUnderShape();
  BlockShapeSpawner::Instance()->CheckOnBoardShapeStatus();
}

void GamePlay::PlaceAtRandomPlace() {
  const int rows = Get<GameBoardGenerator>()->TotalRows;
  std::vector<int> candidates;
  for (int row = 0; row < rows; ++row) {
    if (CheckRowForBombPlace(row)) candidates.push_back(row);
  }
  // When no row qualifies, a random one is tried, and if that row has no free cell no bomb comes.
  PlaceBombAtRow(candidates.empty() ? Random::Int(0, rows) : Random::Pick(candidates));
}

bool GamePlay::CheckRowForBombPlace(int rowIndex) const {
  const Cells row = GetEntireRowForRescue(rowIndex);
  // Two free cells are needed so that the bomb cannot complete the row by itself.
  return !Where(row, &Block::staysFilled).empty() && Where(row, &Block::isFree).size() >= 2;
}

void GamePlay::PlaceBombAtRow(int rowIndex) {
  const Cells free = Where(GetEntireRowForRescue(rowIndex), &Block::isFree);
  if (!free.empty()) Random::Pick(free)->ConvertToBomb(kBombMoves);
}

void GamePlay::End(GameOverReason reason) {
  if (!playing()) return;
  // Ending makes playing() false, which shuts out later reasons, drops and saves while the rescue
  // is offered.
  _stage = Stage::Ending;
  Get<GameProgressManager>()->ClearProgress();
  const bool rescuesLeft = MaxAllowedRescuePerGame < 0 || TotalRescueDone < MaxAllowedRescuePerGame;
  // With a limit of one rescue already used, running out of moves goes straight to the end.
  // Running out of time still brings up the alert.
  if (!rescuesLeft && reason != GameOverReason::TIME_OVER) return OnGameOver();
  GamePlayUI::Instance()->ShowRescue(reason);
}

void GamePlay::OnGameOver() {
  if (_stage == Stage::Over) return;
  // Sets the stage to Over before the window opens, so OnDisable does not record the score as
  // well.
  Abandon();
  const Ref<Object> window = StackManager::Instance()->SpawnUIScreen("Gameover", true);
  window->Get<GameOver>()->SetLevelScore(ScoreManagerBlock::Instance()->Score, kCoinReward);
}

void GamePlay::Abandon() {
  _stage = Stage::Over;
  timeSlider->PauseTimer();
  Get<GameProgressManager>()->ClearProgress();
}

void GamePlay::Save() {
  // Without cells there is no board to save. Otherwise the waiting drops are scored first, or
  // their points would be lost from the save.
  if (blockGrid.empty()) return;
  while (!_drops.empty()) CheckBoardStatus();
  Get<GameProgressManager>()->SaveGame();
}

void GamePlay::OnFocus(bool focused) {
  if (!focused && playing()) Save();
}

void GamePlay::OnDisable() {
  if (playing()) Save();
  // Leaving during the alert costs neither the best score nor the coins.
  if (_stage == Stage::Ending) GameOver::Record(mode, ScoreManagerBlock::Instance()->Score, kCoinReward);
}

bool GamePlay::isFreeRescueAvailable() const {
  return TotalFreeRescueDone < MaxAllowedVideoWatchRescue || MaxAllowedVideoWatchRescue < 0;
}

void GamePlay::OnRescueDone(bool isFreeRescue) {
  ++(isFreeRescue ? TotalFreeRescueDone : TotalRescueDone);
  CloseRescuePopup();
  // The stage stays Ending until then, so nothing can be placed in between.
  After("ExecuteRescue", 0.5f, [this] { ExecuteRescue(); });
}

void GamePlay::OnRescueDiscarded() {
  // The popup has to go first, as closing removes whichever window is on top.
  CloseRescuePopup();
  OnGameOver();
}

void GamePlay::CloseRescuePopup() { StackManager::Instance()->RemoveTopWindow(); }

void GamePlay::ExecuteRescue() {
  // Comes first, because End ignores any reason unless the game is playing.
  _stage = Stage::Playing;
  const GameOverReason reason = GamePlayUI::Instance()->currentGameOverReson;
  if (reason == GameOverReason::OUT_OF_MOVES) {
    const Ref<GameBoardGenerator> grid = Get<GameBoardGenerator>();
    std::vector<Cells> rows, columns;
    for (int i = 0; i < 3; ++i) {
      // Picks the middle three lines, full or not. With eight rows, 8 * 0.5 - 1.5 is 2.5, cut to
      // 2, so rows 2, 3 and 4 go. Six lines in all bring 1800 points, and 30 seconds in a mode
      // with a timer.
      rows.push_back(GetEntireRowForRescue(static_cast<int>(grid->TotalRows * 0.5f - 1.5f) + i));
      columns.push_back(GetEntireColumnForRescue(static_cast<int>(grid->TotalColumns * 0.5f - 1.5f) + i));
    }
    StopHighlighting();
    BreakAllCompletedLines(rows, columns, 0);
  }
  if (HasBombs(mode) && reason == GameOverReason::BOMB_COUNTER_ZERO) {
    for (const Ref<Block>& bomb : Bombs()) {
      // A counter of 0 becomes 4 and then 3, and 1 becomes 5 and then 4, while 2 drops to 1. None
      // reaches zero here, so the rescue cannot end the game again.
      if (bomb->bombCounter < 2) bomb->SetCounter(bomb->bombCounter + 4);
      bomb->DecreaseCounter();
    }
  }
  if (!HasTimer(mode)) return;
  if (reason == GameOverReason::TIME_OVER) timeSlider->AddSeconds(30);
  timeSlider->ResumeTimer();
}

}  // namespace dawdle::block_puzzle
