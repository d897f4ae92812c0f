/*
 * Runs two physics toys, both loops that re-arm themselves. In the crusher, a spawned object drops
 * on release, is parented by the trigger it enters, and breaks once CrusherLogic has counted
 * enough contact; the break then asks the controller for the next object, which re-arms the shared
 * checkTrigger. In the throwing toy, a swipe launches CurrentItem, whose CollisionDetector breaks
 * it at the wall and calls spawner to set Applyforce again and make a new item.
 */
#include "toys/satisfying/crushing/crushing.h"

#include "kit/fracture.h"

namespace dawdle::crushing {
namespace {

constexpr float kPieceMass = 0.15f;

/// A body at rest and a convex collider, as a piece gets when its whole gives way.
void FreePiece(Ref<Object> piece) {
  // A piece that already has a body keeps it, so freeing it twice changes nothing.
  if (piece->Get<RigidBody>()) return;
  if (!piece->Get<MeshCollider>()) piece->Add<MeshCollider>()->convex = true;
  piece->Add<RigidBody>(kPieceMass);
}

}  // namespace

// The crusher.

void CrucherController::OnWake() {
  if (instance && instance != this) return Destroy(object());
  instance = this;
  // A visit that was left before its object was cleared away would otherwise leave the next visit's first object
  // unattached.
  CrusherTrigger::checkTrigger = true;
}

void CrucherController::Spawn() {
  cloneObj = dawdle::Spawn(Random::Pick(objectPrefab), spawnPoint->position(), spawnPoint->rotation());
}

Sequence CrucherController::NextObject() {
  if (cloneObj) {
    Destroy(cloneObj);
    cloneObj = {};
    // Re-armed before the wait, so the trigger is ready when the new object exists.
    CrusherTrigger::checkTrigger = true;
  }
  co_await Seconds(1);
  Spawn();
}

void MousePosition::OnUpdate() {
  if (Ui::PointerOverControl() || InputBlocked() || !justOneTime) return;
  if (Input::PointerDown()) {
    if (const auto controller = CrucherController::instance; controller && controller->handIndicator) {
      controller->handIndicator->SetActive(false);
    }
    // Where the finger is, held to the rectangle; the object goes to the drop point all the same.
    const Vec2 pointer = glm::clamp(Input::PointerPosition(), Vec2(minX, minY), Vec2(maxX, maxY));
    (void)mainCamera->ScreenToWorld(pointer, CameraZDistance);
    object()->SetPosition(kDropPoint);
    if (lifted && SoundOn()) kit::PlaySound(lifted);
  }
  if (Input::PointerUp()) {
    // Set again because a release counts even when the press came before this object existed.
    object()->SetPosition(kDropPoint);
    // Cleared ahead of the delay, so a second release within 0.1 seconds can't add another body.
    justOneTime = false;
    After(0.1f, [this] {
      object()->Add<RigidBody>();
      Destroy(Ref<Component>(this));
    });
  }
}

void CrusherTrigger::OnTriggerEnter(Ref<Collider> other) {
  const Ref<Object> entering = other->body() ? other->body()->object() : other->object();
  // checkTrigger is shared by all triggers but triggerDone belongs to one: the first trigger
  // entered takes the object, and the next entry into that same trigger is unparented.
  if (checkTrigger) {
    checkTrigger = false;
    triggerDone = true;
    entering->SetParent(crucherBody);
  } else if (triggerDone) {
    triggerDone = false;
    entering->SetParent({});
  }
}

void CrusherLogic::OnCollisionStay(const Collision&) {
  if (!justOnetime2) return;
  // Nothing resets the timer between touches: 2 seconds of contact, a gap and 1 more reach the
  // default 3.
  timer += Time::kStep;
  if (timer < timeSinceLastHit) return;
  if (SoundOn() && ac) ac->Play();
  justOnetime2 = false;
  DestroyObject();
}

Sequence CrusherLogic::DestroyObject() {
  justOnetime2 = false;
  VibrateMedium();
  if (const auto body = Get<RigidBody>()) Destroy(Ref<Component>(body));
  for (const Ref<Collider>& collider : object()->GetAll<Collider>()) Destroy(Ref<Component>(collider));
  for (const Ref<Object>& piece : objects) FreePiece(piece);
  if (onBreak) onBreak();
  co_await Seconds(1.6f);
  for (const Ref<Object>& piece : objects) {
    if (piece) Tween::Scale(piece, 0, 0.35f).Ease(Ease::InBack);  // Gone, rather than vanished.
  }
  // Outlasts the 0.35 second shrink, so the object goes 2 seconds after the break and the next
  // comes about a second later.
  co_await Seconds(0.4f);
  if (const auto controller = CrucherController::instance) controller->NextObject();
  Destroy(object());
}

void ChunkBreak::OnCollisionStay(const Collision&) {
  if (!justOnetime) return;
  timer += Time::kStep;
  if (timer >= timeSinceLastHit) DestroyObject();
}

void ChunkBreak::DestroyObject() {
  justOnetime = false;
  if (const auto body = Get<RigidBody>()) Destroy(Ref<Component>(body));
  if (const auto collider = Get<MeshCollider>()) Destroy(Ref<Component>(collider));
  for (const Ref<Object>& chunk : chunks) chunk->SetActive(true);
  // Only the renderer goes off; the object itself stays.
  if (const auto renderer = Get<MeshRenderer>()) renderer->SetEnabled(false);
  for (const Ref<Object>& chunk : chunks) FreePiece(chunk);
}

// Throw and smash.

void GameControllerBreakable::OnStart() {
  // Must come before NewItem, which hands this holder to the item's fracture.
  NewFracturePieces = dawdle::Spawn(FracturePiecesPrefab);
  NewItem();
}

void GameControllerBreakable::NewItem() {
  CurrentItem = dawdle::Spawn(Random::Pick(Items), Objparent);
  if (const auto fracture = CurrentItem->Get<kit::PreFracturedMesh>()) fracture->pieceParent = NewFracturePieces;
}

void GameControllerBreakable::OnUpdate() {
  if (InputBlocked() || !Applyforce || !Input::PointerHeld() || Input::MouseY() <= kSwipe) return;
  if (handIndicator) handIndicator->SetActive(false);
  Applyforce = false;
  const auto body = CurrentItem->Get<RigidBody>();
  body->useGravity = true;
  // A kinematic body ignores impulses, so this precedes them.
  body->isKinematic = false;
  body->AddForce({static_cast<float>(Random::Int(-5, 5)), 10, 30}, ForceMode::Impulse);
  body->AddTorque({Random::Float(2, 5), 0, 0}, ForceMode::Impulse);
  if (thrown && SoundOn()) kit::PlaySound(thrown);
}

void GameControllerBreakable::spawner() {
  // Hits one and two only count; the third makes 3, so the holder is swapped before NewItem and
  // the old one, with the latest shards, goes 2 seconds later.
  if (++*Count > 2) {
    OldFracturedPieces = NewFracturePieces;
    NewFracturePieces = dawdle::Spawn(FracturePiecesPrefab);
    Destroy(OldFracturedPieces, 2);
    *Count = 0;
  }
  Applyforce = true;
  if (CurrentItem) Destroy(CurrentItem);
  NewItem();
}

void GameControllerBreakable::PlayBreakableSound(const AudioClip& clip) { Get<AudioSource>()->PlayOneShot(clip); }

void CollisionDetector::OnCollisionEnter(const Collision& collision) {
  // One throw can touch the wall repeatedly but must count once.
  if (_hit || collision.object->tag != kWallTag) return;
  _hit = true;
  // Breaks first, since spawner destroys this item.
  if (const auto fracture = Get<kit::PreFracturedMesh>()) fracture->Break(collision.point);
  const auto controller = GameControllerBreakable::instance;
  controller->spawner();
  VibrateHeavy();
  if (SoundOn()) controller->PlayBreakableSound(audioClip);
}

}  // namespace dawdle::crushing
