/*
 * Builds the grid of cells, restores a saved game into it, and changes what a cell shows and
 * holds. The saved session is loaded first, because its size replaces the default one before any
 * cell is spawned. The cells go into the list that GamePlay keeps, and only then are the saved
 * shapes, bombs, score and moves put back through it. From then on, placing, bombing and clearing
 * change a cell's picture together with its flags. A shape learns its own layout from the names of
 * its child objects.
 */
#include "games/puzzle/block_puzzle/board.h"

#include "games/puzzle/block_puzzle/game_play.h"
#include "games/puzzle/block_puzzle/shape_spawner.h"

namespace dawdle::block_puzzle {

void Block::OnEnable() {
  // Only modes with bombs look the label up. Elsewhere it stays null, which ClearBlock tests for,
  // while SetCounter and RemoveCounter rely on its being there.
  if (HasBombs(GameController::gameMode)) txtCounter = object()->child(0)->child(0)->Get<Text>();
}

void Block::Look(const Sprite& sprite, Color color) {
  blockImage->sprite = sprite;
  blockImage->color = color;
}

// A preview changes the picture alone: isFilled and blockID stay as they are.
void Block::SetHighlightImage(const Sprite& sprite) { Look(sprite, kWhite.WithAlpha(0.5f)); }
void Block::StopHighlighting() { Look({}, kWhite.WithAlpha(0)); }

void Block::SetBlockImage(const Sprite& sprite, int id) {
  Look(sprite, kWhite);
  isFilled = true;
  blockID = id;
}

void Block::ConvertToFilledBlock(int id) {
  const ShapeBlockSpawn* entry = BlockShapeSpawner::Instance()->ActiveShapeBlockModule.Find(id);
  if (entry) SetBlockImage(entry->blockImage, id);
}

void Block::ClearBlock(int effect) {
  VibrateMedium();
  if (!explosion.empty()) {
    // An effect outside the list, such as the -1 that comes from an unreadable image name, picks a
    // random explosion.
    const bool named = effect >= 0 && effect < std::ssize(explosion);
    const Ref<Object> burst = Spawn(named ? explosion.at(effect) : Random::Pick(explosion), object());
    burst->SetLocalScale({75, 75, 1.25f});
    burst->SetLocalPosition({});
  }
  // A punch from placing or ticking may still be running. It has to stop before the scale is
  // reset, or it would go on changing it.
  Tween::Kill(blockImage->object());
  blockImage->object()->SetLocalScale(1);
  Look({}, kClear);
  isFilled = false;
  blockID = -1;
  if (txtCounter) RemoveCounter();
}

void Block::ConvertToBomb(int counterValue) {
  Look(GamePlay::Instance()->BombSprite, kWhite);
  // A bomb counts as filled, so it blocks shapes and helps to complete lines.
  isBomb = isFilled = true;
  SetCounter(counterValue);
  Tween::PunchScale(blockImage->object(), Vec3(0.4f), 0.4f);
}

void Block::SetCounter(int counterValue) {
  bombCounter = counterValue;
  txtCounter->object()->SetActive(true);
  txtCounter->Show(bombCounter);
  txtCounter->color = bombCounter <= 3 ? kit::kYellow : kWhite;
}

void Block::DecreaseCounter() {
  SetCounter(bombCounter - 1);
  Tween::PunchScale(blockImage->object(), Vec3(0.18f), 0.3f);
  // Only reaching exactly zero ends the game, so a counter of 1 is on its last move.
  if (bombCounter == 0) GamePlay::Instance()->OnBombCounterOver();
}

void Block::RemoveCounter() {
  txtCounter->text.clear();
  txtCounter->object()->SetActive(false);
  isBomb = false;
  bombCounter = 0;
}

// A child named "Tile-1-2" becomes row 1, column 2. The root is skipped whatever its name, and the
// first match in visiting order becomes the anchor. Clearing the list first lets this run again
// without duplicates.
void ShapeInfo::CreateBlockList() {
  ShapeBlocks.clear();
  object()->Visit([this](Object& part) {
    const std::vector<std::string> words = Split(part.name, '-');
    if (&part == object().get() || words.size() != 3) return;
    ShapeBlocks.push_back({&part, Extentions::TryParseInt(words[1]), Extentions::TryParseInt(words[2])});
  });
  if (ShapeBlocks.empty()) return;
  firstBlock = ShapeBlocks.front();
  blockImage = firstBlock.block->Get<Image>()->sprite;
  startOffsetX = firstBlock.rowID;
  startOffsetY = firstBlock.columnID;
}

void GameBoardGenerator::OnStart() { previousSessionData = Get<GameProgressManager>()->GetPreviousSessionData(); }

void GameBoardGenerator::MeasureCell() {
  const Ref<Object> sample = Spawn(emptyBlockTemplate, BoardContent);
  const Vec2 size = sample->Get<UiRect>()->size();
  blockHeight = static_cast<int>(size.x);
  blockWidth = static_cast<int>(size.y);
  DestroyNow(sample);
}

void GameBoardGenerator::GenerateBoard() {
  // Taken before a saved grid changes the totals, as the scale below compares the two sizes.
  const int usualSide = std::max(TotalRows, TotalColumns);
  if (previousSessionData && !previousSessionData->blockGridInfo.empty()) {
    TotalRows = static_cast<int>(previousSessionData->blockGridInfo.size());
    TotalColumns = static_cast<int>(Split(previousSessionData->blockGridInfo.front(), ',').size());
  }
  MeasureCell();
  const int pitch = blockWidth + blockSpace;
  // Centres the grid on the content. With cells of 100 and a space of 5 the pitch is 105, so eight
  // columns run from -367 to 368, and rows go down from 367.
  startPosx = -(pitch * (TotalColumns - 1) / 2);
  startPosy = (TotalRows - 1) * pitch / 2;
  // The panel follows the content's size, and a restored grid of another size takes up the usual room.
  BoardContent->Get<UiRect>()->SetSize(Vec2(TotalColumns, TotalRows) * pitch);
  // A restored grid of ten rows on the usual eight is scaled to 0.8.
  BoardContent->SetLocalScale(static_cast<float>(usualSide) / std::max(TotalRows, TotalColumns));

  const Ref<Object> panel = Spawn(blockPanel, BoardContent);
  panel->SetLocalScale(0.92f);
  panel->Get<UiRect>()->SetAnchoredPosition({0, -10});

  for (int row = 0; row < TotalRows; ++row) {
    for (int column = 0; column < TotalColumns; ++column, ++cellIndex) {
      const Ref<Object> cell = GenerateNewBlock(row, column);
      cell->Get<UiRect>()->SetAnchoredPosition({startPosx + column * pitch, startPosy - row * pitch});
      const Ref<Block> block = cell->Get<Block>();
      block->blockImage = cell->child(0)->Get<Image>();
      block->rowID = row;
      block->columnID = column;
      GamePlay::Instance()->blockGrid.push_back(block);
    }
  }
  // Comes last, since it finds the cells through blockGrid.
  SetupPreviousSessionBoard();
}

Ref<Object> GameBoardGenerator::GenerateNewBlock(int rowIndex, int columnIndex) {
  const Ref<Object> cell = Spawn(emptyBlockTemplate, BoardContent);
  cell->Get<UiRect>()->SetSize({blockWidth, blockHeight});
  cell->name = fmt::format("Block-{}-{}", rowIndex, columnIndex);
  return cell;
}

void GameBoardGenerator::SetupPreviousSessionBoard() {
  if (previousSessionData) {
    const PreviousSessionData& saved = *previousSessionData;
    const Ref<GamePlay> game = GamePlay::Instance();
    for (int row = 0; row < std::ssize(saved.blockGridInfo); ++row) {
      int column = 0;
      for (const std::string& value : Split(saved.blockGridInfo[row], ',')) {
        const int id = Extentions::TryParseInt(value);
        // Negative ids mark empty cells. Bombs follow in a second pass, so that their picture
        // replaces any shape's.
        if (const Ref<Block> cell = game->CellAt(row, column++); cell && id >= 0) cell->ConvertToFilledBlock(id);
      }
    }
    for (const PlacedBomb& bomb : saved.placedBombInfo) {
      if (const Ref<Block> cell = game->CellAt(bomb.rowID, bomb.columnID)) cell->ConvertToBomb(bomb.bombCounter);
    }
    ScoreManagerBlock::Instance()->AddScore(saved.score, false);
    game->MoveCount = saved.movesCount;
    if (HasTimer(game->mode)) game->timeSlider->SetTime(saved.remainingTime);
  }
  // A saved game is used up once restored. GamePlay writes a new one when it loses focus or is
  // disabled during play.
  Get<GameProgressManager>()->ClearProgress();
}

}  // namespace dawdle::block_puzzle
