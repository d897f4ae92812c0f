/*
 * Polls the pointer and turns presses on the back wall into guns, bombs, throws, melee weapons,
 * the saw and the swiped ball. PressedBackWall is the shared gate, and most weapons are placed in
 * the shop's weapon container, where WeaponSweeper thins them out. Guns and throwables are spawned
 * outside it, so emptying the container does not touch them.
 */
#include "games/arcade/buddy_smash/controllers.h"

#include "games/arcade/buddy_smash/selection.h"

namespace dawdle::buddy_smash {
namespace {

bool PressedBackWall() {
  if (!Input::PointerDown() || InputBlockedOrOverControl()) return false;
  const auto hit = Physics2D::Raycast(PointerPoint());
  return hit && hit->object->tag == "BackWall";
}

Ref<Object> PlaceAtPointer(const Template& weapon) {
  return Spawn(weapon, Vec3(PointerPoint(), 0), {}, SelectionManager::Instance->weaponContainer);
}

}  // namespace

void GunsController::OnUpdate() {
  if (Input::PointerDown()) head = PlayerData::Instance->head();
  if (activeGun && PressedBackWall()) {
    go = Spawn(activeGun, Vec3(PointerPoint(), 0));
    if (go->position().x > head->position().x) {
      // Mirrored across its barrel, so that a gun turned to point left does not hang upside down.
      go->SetLocalScale(go->localScale() * Vec3(1, -1, 1));
      PlayerController::Instance->SetEnabled(false);
    }
  }
  if (Input::PointerUp()) PutAway();
}

void GunsController::PutAway() {
  // OnDisable comes through here too, when the player controller may not exist.
  if (PlayerController::Instance) PlayerController::Instance->SetEnabled(true);
  Destroy(go);
}

void InitBombs::OnUpdate() {
  if (explosivesPrefab && PressedBackWall()) PlaceAtPointer(explosivesPrefab);
}

void ProjectileObjects::OnUpdate() {
  if (!throwablePrefab || !PressedBackWall()) return;
  // Looked up at each throw, so a doll that has been replaced is still found.
  head = Scene::Find("Head");
  if (!head) return;
  const Vec2 from = PointerPoint(), way = Normalized(Vec2(head->position()) - from);
  Spawn(throwablePrefab, Vec3(from, 0), Euler(0, 0, AngleOf(way)))->Get<RigidBody2D>()->velocity = way * bulletSpeed;
}

void ColdWeaponsController::OnUpdate() {
  if (PressedBackWall()) ColdWeaponInitiation();
}

void ColdWeaponsController::ColdWeaponInitiation() {
  // Emptying first leaves one melee weapon in the room at a time.
  SelectionManager::Instance->emptyWeaponContainer();
  if (coldWeapon) PlaceAtPointer(coldWeapon);
  // Switching itself off makes one press place one weapon. The controller has to be activated
  // again for the next.
  object()->SetActive(false);
}

void BuzzSawController::OnUpdate() {
  try {
    FollowPointer();
  } catch (const std::exception& failure) {
    // A failure costs this frame's movement, and the next frame tries again.
    Log::Debug("Exception: {}", failure.what());
  }
}

void BuzzSawController::FollowPointer() {
  if (PressedBackWall()) {
    isdown = true;
    SelectionManager::Instance->emptyWeaponContainer();
    go = PlaceAtPointer(buzzsaw);
  }
  if (Input::PointerUp()) {
    isdown = false;
    Destroy(go);
  }
  // It travels rather than jumps, so that the walls stop it and it cannot press the buddy through them.
  constexpr float kReachPerFrame = 1.2f;
  // At 1.2 units a frame, a pointer 6 units away is reached in five frames.
  if (isdown && go)
    go->Get<RigidBody2D>()->MovePosition(MoveTowards(Vec2(go->position()), PointerPoint(), kReachPerFrame));
}

void SwipeForce::OnUpdate() {
  if (Input::TouchCount() == 0) return;
  const Touch& touch = Input::GetTouch(0);
  if (touch.began() && PressedBackWall()) {
    touchTimeStart = Time::Now();
    startPos = touch.position;
    go = PlaceAtPointer(weapon);
  }
  if (!touch.ended() || !go) return;
  touchTimeFinish = Time::Now();
  // A touch that begins and ends at the same moment would otherwise divide by zero below.
  timeInterval = std::max<float>(touchTimeFinish - touchTimeStart, Time::kStep);
  endPos = touch.position;
  direction = startPos - endPos;
  // Letting go of `go` here keeps a later touch from throwing the same ball again. The body must
  // stop being kinematic before the push, as a kinematic body ignores forces.
  const auto body = std::exchange(go, nullptr)->Get<RigidBody2D>();
  body->isKinematic = false;
  // `direction` points back to the start, hence the minus. A swipe of 6 to the right in 0.2 s
  // gives 6 / 0.2 * 0.3 = 9 to the right.
  body->AddForce(-direction / timeInterval * throwForce);
}

void GunsShoot::OnUpdate() {
  if (!Input::PointerHeld()) return;
  target = PointerPoint();
  gun->SetEuler({0, 0, AngleOf(target - Vec2(gun->position()))});
}

void WeaponSweeper::OnLateUpdate() {
  // One goes per frame, so 19 weapons take three frames to come down to 16.
  if (object()->childCount() > kMostWeapons) Destroy(object()->child(0));
  for (const Ref<Object>& weapon : object()->children()) {
    // Relies on the floor lying below y = 0, where doubling it gives a line well under the room.
    if (weapon->position().y < 2 * kRoom.min.y) Destroy(weapon);
  }
}

}  // namespace dawdle::buddy_smash
