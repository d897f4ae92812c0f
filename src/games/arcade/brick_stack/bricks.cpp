/*
 * A press on a brick switches on its carrier, which moves it under the pointer until it snaps to
 * an open slot. The slot's trigger then locks the brick in place and adds to the controller's
 * brickCount, from which the controller works out the row to show. The last brick sets GameEnd,
 * which stops picking and frees the wall to fall. The button then spawns the bomb and starts two
 * chained delays that reset the round.
 */
#include "games/arcade/brick_stack/bricks.h"

namespace dawdle::brick_stack {

void BricksController::OnWake() {
  if (!Instance) Instance = this;
}

void BricksController::OnUpdate() {
  if (!Input::PointerDown() || GameEnd || InputBlockedOrOverControl()) return;
  const auto hit = Physics::Pick(Input::PointerPosition());
  if (!hit || hit->object->tag != "Brick") return;
  CurrentBrickMain = hit->object;
  CurrentBrickMain->Get<RigidBody>()->useGravity = false;
  CurrentBrickMain->Get<BrickCarrier>()->SetEnabled(true);
  CurrentBrickMain->SetLocalEuler({0, 90, 0});
  ShowCurrentRow();
}

void BricksController::ShowCurrentRow() {
  // Finds the first row start above the count, so the entry before it is the current row. With 3
  // or 4 bricks placed that is 5, and slots 3 and 4 open; with 13 nothing is above, and no row is
  // left to show.
  const auto rowEnd = std::ranges::upper_bound(kRowStarts, brickCount);
  if (rowEnd == kRowStarts.end()) return;
  for (int slot = rowEnd[-1]; slot < *rowEnd; ++slot) LaneBricks.at(slot)->SetActive(true);
}

void BricksController::FreezeBricks(Freeze freeze) {
  for (const Ref<Object>& brick : MainBricks) {
    const auto body = brick->Get<RigidBody>();
    body->freeze = freeze;
    // Placing a brick made it kinematic and turned its collider off, so both are undone here,
    // whichever freeze is asked for.
    body->isKinematic = false;
    body->useGravity = true;
    brick->Get<Collider>()->SetEnabled(true);
  }
}

void BricksController::Enablecolliders() {
  FreezeBricks(Freeze::None);
  CubeColliders->SetActive(true);
  ExplosionButton->SetActive(true);
}

void BricksController::SetButtonPressed(bool pressed) {
  ExplosionSpriteButton->interactable = !pressed;
  ExplosionSpriteButton->Get<Image>()->sprite = pressed ? ButtonOn : ButtonOff;
}

void BricksController::explosionbuttonFun() {
  Spawn(ExplosionBall);
  SetButtonPressed(true);
  ScreenExplosionImage->sprite = Random::Pick(ScreenExplosion);
  Physics::SetGravity({0, -15, 0});
  ExplosionButtonOff();
}

Sequence BricksController::ExplosionButtonOff() {
  co_await Seconds(1);
  SetButtonPressed(false);
  ExplosionButton->SetActive(false);
  // The reset waits three seconds more, so it comes about four seconds after the button.
  ResetAll();
}

Sequence BricksController::ResetAll() {
  co_await Seconds(3);
  CubeColliders->SetActive(false);
  GameEnd = false;
  // Must be zero before ShowCurrentRow below, which then opens slots 0 to 2.
  brickCount = 0;
  FreezeBricks(Freeze::All);
  for (const Ref<Object>& slot : LaneBricks) {
    slot->SetActive(false);
    slot->Get<Collider>()->SetEnabled(true);
    slot->Get<MeshRenderer>()->SetEnabled(true);
  }
  ShowCurrentRow();
  ExplosionEffect->SetActive(false);
}

void BricksCollision::OnTriggerEnter(Ref<Collider> other) {
  const Ref<Object> brick = other->object();
  // Two contacts of one step must not give a slot two bricks, nor a brick two slots.
  if (brick->tag != "Brick" || !other->enabled() || !Get<Collider>()->enabled()) return;
  other->SetEnabled(false);
  brick->Get<RigidBody>()->isKinematic = true;
  brick->Get<BrickCarrier>()->SetEnabled(false);
  brick->Send("Placed");

  BricksController& controller = *BricksController::Instance;
  ++controller.brickCount;
  // A slot without its collider counts as filled: SlotOn passes over it, and the test above turns
  // away a second brick.
  Get<Collider>()->SetEnabled(false);
  if (controller.brickCount == BricksController::kBricks) {
    controller.GameEnd = true;
    controller.Enablecolliders();
  }
  Get<MeshRenderer>()->SetEnabled(false);
  controller.BrickPlaceSound->Get<AudioSource>()->Play();
}

void ExplosionBricks::OnCollisionEnter(const Collision&) {
  if (std::exchange(_spent, true)) return;
  const Vec3 origin = object()->position();
  for (const Ref<Collider>& collider : Physics::OverlapSphere(origin, radius)) {
    if (const auto body = collider->body()) body->AddExplosionForce(force, origin, radius);
  }
  BricksController::Instance->ExplosionEffect->SetActive(true);
  Physics::SetGravity({0, -9.81f, 0});
  Destroy(object());
}

Ref<Object> BrickCarrier::SlotOn(const Ray& ray) const {
  constexpr Vec2 kReach{1.05f, 0.7f};
  for (const Ref<Object>& slot : BricksController::Instance->LaneBricks) {
    if (!slot->active() || !slot->Get<Collider>()->enabled()) continue;
    // Measured where the pointer's ray meets the slot's own plane, not from the brick. A gap of
    // 1.0 across and 0.6 up snaps; 1.1 across does not.
    const Vec3 gap = glm::abs(ray.OnPlane(slot->position(), kBack) - slot->position());
    if (gap.x < kReach.x && gap.y < kReach.y) return slot;
  }
  return {};
}

void BrickCarrier::OnUpdate() {
  if (!Input::PointerHeld()) return SetEnabled(false);
  const Ray ray = Camera::Main()->ScreenPointToRay(Input::PointerPosition());
  if (const Ref<Object> slot = SlotOn(ray)) return object()->SetPosition(slot->position());
  Vec3 goal = ray.OnPlane(kBack * wallClearance, kBack);
  // Where the ray would meet the wall plane below hover height, the brick glides over the yard at
  // that height instead.
  if (goal.y < hoverHeight) goal = ray.OnPlane(kUp * hoverHeight, kUp);
  object()->SetPosition(Lerp(object()->position(), glm::clamp(goal, limits.min, limits.max), 30 * Time::Delta()));
}

}  // namespace dawdle::brick_stack
