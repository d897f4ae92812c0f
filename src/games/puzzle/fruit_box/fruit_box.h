#pragma once

#include "shell/shell.h"

namespace dawdle::fruit_box {

/// The kind of an item, or of the items that a box takes.
class ItemMatching : public Component {
 public:
  enum class ObjectID { Candy, Cherry, Spoon, Cucumber, Oranges };
  enum class ObjectType { Item, Box };

  ObjectID id = ObjectID::Candy;
  ObjectType objectType = ObjectType::Item;
  std::vector<Ref<Object>> wayPoints;  ///< A box's slots.
  int wayPointIndex = 0;               ///< The next free one.
  bool isAllItemsCollected = false;

  void ResetRigidBodyComponent();
  void OnCompleteTweenAnimation();
  void CheckItemInAir();

 private:
  void OnStart() override;
};

/// Brings the tapped box forward, and closes the lid when all five are full. A box's presets are its way forward.
class FruitBoxController : public Component {
 public:
  static inline Ref<FruitBoxController> Instance;
  static constexpr const char* CloseLidAnimationTrigger = "Cap Close";

  Ref<Object> currentSelectedBox, boxLid, confettiParticles;
  Ref<Object> handIcon, hand2Icon;  ///< They point at a box and at an item in the first game.
  bool isItemMoving = false;
  Ref<ItemMatching> currentItemMatching;

  void OnBoxSelected(Ref<Object> box);
  Sequence MoveBoxForward(Ref<Object> box);
  void UpdateNumberOfBoxes();
  Sequence OnBoxesCompleted();
  void ReloadScene() { Scenes::Reload(); }

 private:
  void OnStart() override;
  void OnUpdate() override;

  bool _isReadyToSelect = true;
  int _numberOfBoxesCompleted = 0;
};

/// Makes a tapped item jump into the forward box, if that is its own.
class ItemPickController : public Component {
 public:
  static inline Ref<ItemPickController> Instance;

  Ref<Object> wayPoint;  ///< Its local position is where items jump to, in the world.

  void SetItemStatusToPick(bool ready);

 private:
  void OnWake() override { Instance = this; }
  void OnUpdate() override;

  bool _isReadyToPickItem = true;
};

/// The looks that one kind can have.
struct ItemsData {
  using ItemID = ItemMatching::ObjectID;

  ItemID itemID = ItemID::Candy;
  Material material;
  std::vector<Ref<MeshRenderer>> items;  ///< They share `material`.
  Ref<SpriteRenderer> iconImage;
  std::vector<Color> itemColors;
  std::vector<Sprite> itemTexture, iconTexture;  ///< For slices: at least one for each colour.
};

/// Gives each kind one of its looks.
class ItemRandomizer : public Component {
 public:
  std::vector<ItemsData> itemData;

 private:
  void OnStart() override;
};

}  // namespace dawdle::fruit_box
