#pragma once

#include "games/puzzle/block_puzzle/board.h"

namespace dawdle::block_puzzle {

struct ShapeBlockSpawn {
  int BlockID = 0;  ///< Saved games name shapes by it.
  Template shapeBlock;
  Sprite blockImage;         ///< What the template's blocks show.
  int spawnProbability = 1;  ///< How often it is in the bag.
};

struct ShapeBlockList {
  std::vector<ShapeBlockSpawn> ShapeBlocks;

  /// Null if there is none.
  const ShapeBlockSpawn* Find(int id) const;
};

/// Deals shapes from a shuffled bag into the containers under the board.
class BlockShapeSpawner : public Singleton<BlockShapeSpawner> {
 public:
  bool keepFilledAlways = false;  ///< Otherwise it waits until every container is empty.
  ShapeBlockList shapeBlockList, shapeBlockList_Plus, ActiveShapeBlockModule;
  std::vector<Ref<Object>> ShapeContainers;    ///< Front first. A container's shape is its only child.
  std::vector<int> shapeBlockProbabilityPool;  ///< The bag, front first.
  int shapeBlockPoolCount = 1;                 ///< Multiplies every weight.

  void FillShapeContainer();
  /// Slides the shapes to the front containers.
  void ReorderShapes();
  void AddRandomShapeToContainer(Ref<Object> container);
  void CreateShapeWithID(Ref<Object> container, int shapeID);
  void createShapeBlockProbabilityList();
  void AddShapeInProbabilityPool(int blockID, int probability);
  /// Ends the game if no waiting shape fits.
  void CheckOnBoardShapeStatus();
  /// Such as "4,-1,7", where -1 is an empty container.
  std::string GetAllOnBoardShapeNames() const;
  void SetupPreviousSessionShapes();

 private:
  void OnChosen() override;
  void OnStart() override;
};

}  // namespace dawdle::block_puzzle
