/*
 * Deals shapes into the containers from a shuffled bag of ids, in which a shape's weight sets its
 * number of copies. At the start the saved shapes return first, and the remaining places are
 * filled later. Each fill is followed by a delayed test that tells `GamePlay` when no waiting
 * shape fits. Saving and restoring share one text format, in which a shape's position is its
 * container's index.
 */
#include "games/puzzle/block_puzzle/shape_spawner.h"

#include "games/puzzle/block_puzzle/game_play.h"

namespace dawdle::block_puzzle {
namespace {

constexpr float kSlideSeconds = 0.3f;

Ref<ShapeInfo> ShapeIn(Ref<Object> container) {
  return container->childCount() > 0 ? container->child(0)->Get<ShapeInfo>() : nullptr;
}

}  // namespace

const ShapeBlockSpawn* ShapeBlockList::Find(int id) const {
  const auto entry = std::ranges::find(ShapeBlocks, id, &ShapeBlockSpawn::BlockID);
  return entry == ShapeBlocks.end() ? nullptr : &*entry;
}

void BlockShapeSpawner::OnChosen() {
  ActiveShapeBlockModule = HasPlusShapes(GameController::gameMode) ? shapeBlockList_Plus : shapeBlockList;
}

void BlockShapeSpawner::OnStart() {
  // With bombs on the board each fill tops up every empty container, instead of waiting for all of
  // them to be empty.
  if (HasBombs(GameController::gameMode)) keepFilledAlways = true;
  // The saved shapes must be in place before the fill at 0.5 seconds, which would otherwise deal
  // new ones into their containers.
  After("SetupPreviousSessionShapes", 0.2f, [this] { SetupPreviousSessionShapes(); });
  After("createShapeBlockProbabilityList", 0.5f, [this] { createShapeBlockProbabilityList(); });
  After("FillShapeContainer", 0.5f, [this] { FillShapeContainer(); });
}

void BlockShapeSpawner::createShapeBlockProbabilityList() {
  shapeBlockProbabilityPool.clear();
  for (const ShapeBlockSpawn& entry : ActiveShapeBlockModule.ShapeBlocks)
    AddShapeInProbabilityPool(entry.BlockID, entry.spawnProbability);
  Extentions::Shuffle(shapeBlockProbabilityPool);
}

void BlockShapeSpawner::AddShapeInProbabilityPool(int blockID, int probability) {
  // A pool count of 2 and a probability of 3 put six copies in the bag. A probability of 0 puts in
  // none, so the shape is never dealt.
  for (int i = 0; i < shapeBlockPoolCount * probability; ++i) shapeBlockProbabilityPool.push_back(blockID);
}

void BlockShapeSpawner::FillShapeContainer() {
  ReorderShapes();
  // After the reordering, an empty front container means that all of them are empty, so testing
  // one is enough.
  if (keepFilledAlways || !ShapeIn(ShapeContainers.at(0))) {
    for (const Ref<Object>& container : ShapeContainers) {
      if (!ShapeIn(container)) AddRandomShapeToContainer(container);
    }
  }
  After("CheckOnBoardShapeStatus", 0.2f, [this] { CheckOnBoardShapeStatus(); });
}

void BlockShapeSpawner::ReorderShapes() {
  size_t kept = 0;
  for (const Ref<Object>& container : ShapeContainers) {
    const Ref<ShapeInfo> shape = ShapeIn(container);
    if (!shape) continue;
    // `kept` never runs ahead of the container being visited, so the new home is either the same
    // container or one already empty. Shapes in containers 1 and 2 move to 0 and 1, in the same
    // order.
    const Ref<Object> home = ShapeContainers.at(kept++);
    if (home == container) continue;
    shape->object()->SetParent(home);
    // A shape in hand stays in hand.
    if (shape != GamePlay::Instance()->currentShape) Tween::LocalMove(shape->object(), Vec3(0), kSlideSeconds);
  }
}

void BlockShapeSpawner::AddRandomShapeToContainer(Ref<Object> container) {
  // The bag is rebuilt only when it runs out, so every copy is dealt before the next shuffle. At
  // least one shape needs a positive weight, or `at` throws on an empty bag.
  if (shapeBlockProbabilityPool.empty()) createShapeBlockProbabilityList();
  const int id = shapeBlockProbabilityPool.at(0);
  shapeBlockProbabilityPool.erase(shapeBlockProbabilityPool.begin());
  CreateShapeWithID(container, id);
}

void BlockShapeSpawner::CreateShapeWithID(Ref<Object> container, int shapeID) {
  const ShapeBlockSpawn* entry = ActiveShapeBlockModule.Find(shapeID);
  // An id that the active list lacks, such as one from a saved game, leaves the container empty.
  if (!entry) return Log::Warning("the block puzzle has no shape {}", shapeID);
  const Ref<Object> shape = Spawn(entry->shapeBlock, container);
  shape->SetLocalScale(ShapeInfo::kWaitingScale);
  // The shape starts 800 units to the side and slides to the middle of its container.
  shape->Get<UiRect>()->SetAnchoredPosition({800, 0});
  Tween::LocalMove(shape, Vec3(0), kSlideSeconds);
}

void BlockShapeSpawner::CheckOnBoardShapeStatus() {
  const Ref<GamePlay> game = GamePlay::Instance();
  // The newest drop may yet clear a line or bring new shapes, and is followed by a test of its own.
  if (game->awaitsRefill()) return;
  std::vector<Ref<ShapeInfo>> shapes;
  for (const Ref<Object>& container : ShapeContainers) {
    if (const Ref<ShapeInfo> shape = ShapeIn(container)) shapes.push_back(shape);
  }
  if (!game->CanExistingBlocksPlaced(shapes)) game->OnUnableToPlaceShape();
}

std::string BlockShapeSpawner::GetAllOnBoardShapeNames() const {
  const auto& restored = GameBoardGenerator::Instance()->previousSessionData;
  // Until the restoring call has run, the containers do not yet hold the saved shapes. A save in
  // that time passes on the old text, so the shapes are not lost.
  if (restored && HasCall("SetupPreviousSessionShapes")) return restored->shapeInfo;
  std::vector<int> ids;
  for (const Ref<Object>& container : ShapeContainers)
    ids.push_back(ShapeIn(container) ? ShapeIn(container)->ShapeID : -1);
  return fmt::to_string(fmt::join(ids, ","));
}

void BlockShapeSpawner::SetupPreviousSessionShapes() {
  const auto& restored = GameBoardGenerator::Instance()->previousSessionData;
  if (!restored) return;
  const std::vector<std::string> ids = Split(restored->shapeInfo, ',');
  // The shorter of the two lengths wins, so a text with too many or too few ids does no harm. An
  // id that is -1 or cannot be read leaves its container empty, and the others keep their places.
  for (size_t i = 0; i < std::min(ids.size(), ShapeContainers.size()); ++i) {
    if (const int id = Extentions::TryParseInt(ids[i], -1); id >= 0) CreateShapeWithID(ShapeContainers[i], id);
  }
}

}  // namespace dawdle::block_puzzle
