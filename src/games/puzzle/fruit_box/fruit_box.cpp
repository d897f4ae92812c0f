/*
 * Lets the player bring a box forward and tap the items that belong in it, until the fifth full
 * box closes the lid. The two controllers take turns: a tap on a box stops picking, and the
 * callback of the box's tween allows it again on arrival. A tapped item jumps, and its landing
 * fills a slot and sends a full box back. The controllers share currentSelectedBox and
 * isItemMoving through their static Instance pointers, which must be set before the first tap.
 */
#include "games/puzzle/fruit_box/fruit_box.h"

#include "kit/sound/varied_source.h"

namespace dawdle::fruit_box {
namespace {

constexpr const char* kTutorialKey = "FruitPickTutorial";

// True until the first item is picked, which stores 1 under the key; tapping a box alone doesn't
// end it.
bool FirstGame() { return Store::GetInt(kTutorialKey) <= 0; }

/// The box or item on which the pointer came down in this frame.
Ref<ItemMatching> Tapped() {
  if (!Input::PointerDown() || InputBlockedOrOverControl()) return {};
  const auto hit = Physics::Pick(Input::PointerPosition(), {.maxDistance = 100});
  return hit ? hit->object->Get<ItemMatching>() : nullptr;
}

Ref<ItemMatching> ForwardBox() {
  const Ref<Object> box = FruitBoxController::Instance->currentSelectedBox;
  return box ? box->Get<ItemMatching>() : nullptr;
}

/// Plays `source`, on one of its object's takes if it has any.
void Acknowledge(Ref<AudioSource> source) {
  if (SoundOn()) {
    if (const Ref<kit::Takes> takes = source->object()->Get<kit::Takes>()) source->clip = Random::Pick(takes->clips);
    source->Play();
  }
  VibrateMedium();
}

}  // namespace

void ItemMatching::OnStart() {
  // Boxes carry this component too and must stay where they are. An item gets a random place at
  // its old height, then one second of physics in which to drop and be pushed clear of the others.
  if (objectType != ObjectType::Item) return;
  const float x = Random::Float(-0.2f, 0.2f), z = Random::Float(0.45f, 0.7f);
  object()->SetLocalPosition({x, object()->localPosition().y, z});
  if (const auto body = Get<RigidBody>()) {
    body->useGravity = true;
    body->isKinematic = false;
  }
  After("ResetRigidBodyComponent", 1, [this] { ResetRigidBodyComponent(); });
}

void ItemMatching::ResetRigidBodyComponent() {
  if (const auto body = Get<RigidBody>()) {
    body->useGravity = false;
    body->isKinematic = true;
  }
}

// Fills the next free slot: with three slots the index goes 0, 1, 2, and after the third landing
// it is 3, so the box is full. The forward box is looked up on landing, not at the tap;
// isItemMoving keeps the player from changing it during the jump.
void ItemMatching::OnCompleteTweenAnimation() {
  const Ref<ItemMatching> box = ForwardBox();
  if (!box) return;
  Destroy(Get<RigidBody>());
  object()->SetParent(box->wayPoints.at(box->wayPointIndex++));
  object()->SetLocalPosition({});
  object()->SetLocalRotation({});
  if (box->wayPointIndex >= std::ssize(box->wayPoints)) {
    box->Get<BoxCollider>()->SetEnabled(false);
    box->isAllItemsCollected = true;
    // The box is still the forward one, so selecting it again takes the branch in MoveBoxForward
    // that clears currentSelectedBox and waits for it to go back.
    FruitBoxController::Instance->OnBoxSelected(box->object());
    Log::Debug("Done!");
    FruitBoxController::Instance->UpdateNumberOfBoxes();
  }
  Tween::Kill(object());
}

void ItemMatching::CheckItemInAir() {
  const auto game = FruitBoxController::Instance;
  // A second item can be tapped while the first is in the air. Only the one tapped last clears the
  // flag, so an earlier landing doesn't release the boxes too soon.
  if (game->currentItemMatching.get() == this) game->isItemMoving = false;
}

void FruitBoxController::OnStart() {
  if (!FirstGame()) handIcon->SetActive(false);
  Instance = this;
}

void FruitBoxController::OnUpdate() {
  if (isItemMoving || !_isReadyToSelect) return;
  const Ref<ItemMatching> box = Tapped();
  if (!box) return;
  if (box->isAllItemsCollected) return Log::Debug("All Items Collected for this Box!");
  if (box->object()->tag != "Player") return;
  if (FirstGame()) {
    handIcon->SetActive(false);
    hand2Icon->SetActive(true);
  }
  Acknowledge(Get<AudioSource>());
  ItemPickController::Instance->SetItemStatusToPick(false);
  OnBoxSelected(box->object());
}

void FruitBoxController::OnBoxSelected(Ref<Object> box) {
  // MoveBoxForward gives up while this flag is true, so it is cleared first. The old box must also
  // be sent back before that call, which replaces currentSelectedBox.
  _isReadyToSelect = false;
  if (currentSelectedBox) Tween::PlayBackwards(currentSelectedBox);
  MoveBoxForward(box);
}

// Holds back the next choice until the tweens have had their time: 0.6 seconds for a box to go
// back, 0.3 for one to come forward, and so 0.9 for a swap.
Sequence FruitBoxController::MoveBoxForward(Ref<Object> box) {
  if (_isReadyToSelect) co_return;
  if (box == currentSelectedBox) {
    currentSelectedBox = {};
    co_await Seconds(0.6f);
  } else {
    if (Tween::Presets(box).empty()) co_return;
    const bool anotherGoesBack = static_cast<bool>(currentSelectedBox);
    currentSelectedBox = box;
    if (anotherGoesBack) co_await Seconds(0.6f);
    Tween::PlayForwards(box);
    co_await Seconds(0.3f);
  }
  _isReadyToSelect = true;
}

void FruitBoxController::UpdateNumberOfBoxes() {
  ++_numberOfBoxesCompleted;
  OnBoxesCompleted();
}

Sequence FruitBoxController::OnBoxesCompleted() {
  co_await Seconds(1);
  const auto lid = boxLid->Get<Animator>();
  // The fourth full box gives 4 and stops here; the fifth gives 5 and closes the lid.
  if (_numberOfBoxesCompleted <= 4 || !lid) co_return;
  lid->SetTrigger(CloseLidAnimationTrigger);
  if (Tween::Restart(Camera::Main()->object())) confettiParticles->SetActive(true);
}

void ItemPickController::SetItemStatusToPick(bool ready) {
  _isReadyToPickItem = ready;
  Log::Debug("Status is : {}", ready);
}

void ItemPickController::OnUpdate() {
  if (!_isReadyToPickItem) return;
  const Ref<ItemMatching> item = Tapped(), box = ForwardBox();
  if (!item || !box || item->object()->tag != "Item" || item->id != box->id) return;

  const auto game = FruitBoxController::Instance;
  game->currentItemMatching = item;
  Acknowledge(Get<AudioSource>());
  game->isItemMoving = true;
  game->hand2Icon->SetActive(false);
  Store::SetInt(kTutorialKey, 1);
  item->Get<Collider>()->SetEnabled(false);  // Tapped again, it would take a second slot.
  item->ResetRigidBodyComponent();
  Tween::Jump(item->object(), wayPoint->localPosition(), 0.3f, 0.4f).OnComplete([item] {
    item->OnCompleteTweenAnimation();
    item->CheckItemInAir();
  });
}

void ItemRandomizer::OnStart() {
  using enum ItemMatching::ObjectID;
  for (ItemsData& kind : itemData) {
    if (kind.itemID == Candy || kind.itemID == Spoon) {
      kind.material.color = Random::Pick(kind.itemColors);
    } else if (kind.itemID == Cucumber || kind.itemID == Oranges) {
      // One number picks both the texture and the icon, so the label on the box shows the slices
      // as they look in the tray. Both lists must therefore be at least as long as itemColors.
      const int look = Random::Int(0, kind.itemColors.size());
      kind.material.texture = kind.itemTexture.at(look).texture;
      kind.iconImage->sprite = kind.iconTexture.at(look);
    } else if (kind.itemID != Cherry) {
      throw std::out_of_range("unknown kind of item");
    }
    for (const Ref<MeshRenderer>& item : kind.items) item->material = kind.material;
  }
}

}  // namespace dawdle::fruit_box
