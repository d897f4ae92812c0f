// Dragging and dropping shapes, and when help is offered.
#include "games/puzzle/block_puzzle/game_play.h"

#include "games/puzzle/block_puzzle/audio.h"
#include "games/puzzle/block_puzzle/help.h"

namespace dawdle::block_puzzle {
namespace {

// Also the pause between tries while another window is in front.
constexpr float kHelpDelay = 0.5f;

// Measures from the centre of the screen: a touch 384 pixels to the right of it gives x = 2.
Vec3 WorldPoint(const PointerEvent& event) { return {(event.position - Screen::kCenter) / kWorldUnit, 0}; }

}  // namespace

void GamePlay::OnStart() {
  Time::SetTargetFrameRate(60);
  // Fills blockGrid, so it has to run before the pointer events and the help are hooked up.
  Get<GameBoardGenerator>()->GenerateBoard();
  if (HasTimer(mode)) timeSlider->object()->SetActive(true);
  After("CheckForHelp", kHelpDelay, [this] { CheckForHelp(); });

  const Ref<PointerEvents> pointer = Get<PointerEvents>();
  pointer->onPress.Listen(this, &GamePlay::PickUp);
  pointer->onDragBegin.Listen(this, &GamePlay::BeginDrag);
  pointer->onDrag.Listen(this, &GamePlay::Drag);
  pointer->onRelease.Listen(this, &GamePlay::Drop);
}

// The null for a place outside the grid is what rejects a shape that hangs over the edge.
Ref<Block> GamePlay::CellAt(int row, int column) const {
  const auto found = std::ranges::find_if(
      blockGrid, [=](const Ref<Block>& cell) { return cell->rowID == row && cell->columnID == column; });
  return found == blockGrid.end() ? nullptr : *found;
}

void GamePlay::PickUp(const PointerEvent& event) {
  // One shape is held at a time, so a second finger is ignored until the first lets go.
  if (InputBlocked() || !playing() || currentShape || !event.pressed || event.pressed->childCount() == 0) return;
  currentShape = event.pressed->Get<ShapeInfo>();
  if (!currentShape) return;
  _finger = event.finger;
  // A shape dropped in the wrong place glides home for half a second. If it is caught on the way,
  // that tween would keep pulling it back.
  Tween::Kill(event.pressed);
  // Takes the board's own scale, so that its blocks match the cells even on a restored grid of
  // another size.
  event.pressed->SetLocalScale(Get<GameBoardGenerator>()->BoardContent->localScale());
  event.pressed->SetLocalPosition(WorldPoint(event));
  event.pressed->Get<Canvas>()->sortOrder = kDraggedShape;
  AudioManager::Instance()->PlaySound(Random::Pick(blockSelectSounds));
  if (isHelpOnScreen) Get<InGameHelp>()->StopHelp();
  // Coming back from the main menu leaves the countdown stopped, which must not make the game endless.
  ResumeCountdown();
}

void GamePlay::BeginDrag(const PointerEvent& event) {
  if (Holds(event)) currentShape->object()->SetLocalPosition(WorldPoint(event));
}

void GamePlay::Drag(const PointerEvent& event) {
  if (!Holds(event)) return;
  // Holds the shape one world unit, 192 pixels, above the finger, so it is not hidden beneath it.
  currentShape->object()->SetPosition({event.position.x, event.position.y + kWorldUnit, 0});
  ProbeUnderShape();
}

void GamePlay::ProbeUnderShape() {
  const auto hit = Physics2D::Raycast(Vec2(currentShape->firstBlock.block->position()));
  const Ref<Block> cell = hit ? hit->object->Get<Block>() : nullptr;
  if (!cell) return StopHighlighting();
  CanPlaceShape(cell->object());
  // Set after CanPlaceShape, which begins by clearing it. It is kept even when the shape does not
  // fit.
  hittingBlock = cell;
}

void GamePlay::Drop(const PointerEvent& event) {
  if (!Holds(event)) return;
  const Ref<Object> shape = currentShape->object();
  // The last probe decides: a list that is not empty means that every block had a free cell. If
  // the game ended during the drag, the shape goes home instead.
  if (playing() && !highlightingBlocks.empty()) {
    SetImageToPlacingBlocks();
    // Emptying the list matters as much as queueing it, for a later StopHighlighting would
    // otherwise blank the cells just filled.
    _drops.push_back(std::exchange(highlightingBlocks, {}));
    DestroyNow(shape);
    ++MoveCount;
    // Each drop books its own check, and each check takes the oldest drop, so quick drops are
    // scored in order.
    After("CheckBoardStatus", 0.1f, [this] { CheckBoardStatus(); });
  } else {
    StopHighlighting();
    Tween::LocalMove(shape, Vec3(0), 0.5f);
    Tween::Scale(shape, ShapeInfo::kWaitingScale, 0.5f);
    shape->Get<Canvas>()->sortOrder = kWaitingShapes;
    AudioManager::Instance()->PlaySound(blockNotPlacedSound);
  }
  currentShape = nullptr;
}

Ref<Block> GamePlay::Target(const Block& anchor, const ShapeInfo& shape, const ShapeBlock& block) const {
  // Here x is the row and y the column. With the anchor on cell (4, 5), a first block at (0, 1)
  // and this block at (1, 2), the target is (5, 6).
  const Index at = Index(anchor.rowID, anchor.columnID) + Index(block.rowID, block.columnID) -
                   Index(shape.startOffsetX, shape.startOffsetY);
  return CellAt(at.x, at.y);
}

bool GamePlay::CanPlaceShape(Ref<Object> cell) {
  StopHighlighting();
  for (const ShapeBlock& block : currentShape->ShapeBlocks) {
    const Ref<Block> target = Target(*cell->Get<Block>(), *currentShape, block);
    // All or nothing: one bad cell empties the list, and nothing has been painted yet. A cell that
    // is about to break is refused too, because the break would wipe whatever was put there.
    if (!target || !target->isFree()) {
      highlightingBlocks.clear();
      return false;
    }
    // Two blocks with the same row and column count as one cell, which keeps the score per cell
    // right.
    if (!std::ranges::count(highlightingBlocks, target)) highlightingBlocks.push_back(target);
  }
  SetHighLightImage();
  return true;
}

void GamePlay::SetHighLightImage() {
  for (const Ref<Block>& cell : highlightingBlocks) cell->SetHighlightImage(currentShape->blockImage);
}

void GamePlay::StopHighlighting() {
  for (const Ref<Block>& cell : std::exchange(highlightingBlocks, {})) cell->StopHighlighting();
  hittingBlock = nullptr;
}

void GamePlay::SetImageToPlacingBlocks() {
  for (const Ref<Block>& cell : highlightingBlocks) {
    cell->SetBlockImage(currentShape->blockImage, currentShape->ShapeID);
    Tween::PunchScale(cell->blockImage->object(), Vec3(-0.14f), 0.22f, 2);
  }
  // Turns "1" into 0, the first explosion. Unreadable text gives -1, which ClearBlock answers with
  // a random one.
  currentID = Extentions::TryParseInt(currentShape->blockImageName) - 1;
  AudioManager::Instance()->PlaySound(Random::Pick(blockPlaceSounds));
}

bool GamePlay::CheckShapeCanPlace(Ref<Block> cell, Ref<ShapeInfo> shape) const {
  // Looser than CanPlaceShape: cells about to break count as open, as this asks whether a move
  // will exist, not whether one can be made now. A null shape fits anywhere.
  return !shape || std::ranges::all_of(shape->ShapeBlocks, [&](const ShapeBlock& block) {
    const Ref<Block> target = Target(*cell, *shape, block);
    return target && !target->staysFilled();
  });
}

// Tries every cell that will be open as the anchor of every shape. An empty list of shapes gives
// false.
bool GamePlay::CanExistingBlocksPlaced(const std::vector<Ref<ShapeInfo>>& shapes) const {
  return std::ranges::any_of(blockGrid, [&](const Ref<Block>& cell) {
    return !cell->staysFilled() &&
           std::ranges::any_of(shapes, [&](const Ref<ShapeInfo>& shape) { return CheckShapeCanPlace(cell, shape); });
  });
}

bool GamePlay::InFront() const {
  const Ref<Object> top = StackManager::Instance()->PeekWindow();
  return top && top->IsUnder(object());
}

void GamePlay::ResumeCountdown() {
  if (HasTimer(mode) && playing() && InFront()) timeSlider->ResumeTimer();
}

void GamePlay::CheckForHelp() {
  if (!playing()) return;
  // Asks again every half second until the board is in front, and gives up once play has ended.
  if (!InFront()) return After("CheckForHelp", kHelpDelay, [this] { CheckForHelp(); });
  if (!InGameHelp::OwesModeHelp(mode)) return ShowBasicHelp();
  object()->Add<InGameHelp>()->StartHelp();
}

void GamePlay::ShowBasicHelp() {
  if (!InGameHelp::OwesBasicHelp() || !playing()) return;
  if (!InFront()) return After("ShowBasicHelp", kHelpDelay, [this] { ShowBasicHelp(); });
  (Get<InGameHelp>() ? Get<InGameHelp>() : object()->Add<InGameHelp>())->ShowBasicHelp();
}

void GamePlay::OnHelpPopupClosed() {
  // In CHALLENGE the countdown is left to the next PickUp.
  if (mode == GameMode::TIMED) ResumeCountdown();
  ShowBasicHelp();
}

}  // namespace dawdle::block_puzzle
