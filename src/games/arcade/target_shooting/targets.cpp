/*
 * Runs a gallery of sliding targets. The spawner fills its rows at the start, and each target
 * moves between two turning points until it is hit. A hit hides the face and passes the root to
 * the spawner, which puts a new target in its place after two seconds.
 */
#include "games/arcade/target_shooting/targets.h"

namespace dawdle::target_shooting {

void TargetController::OnStart() {
  kit::MaterialOf(object()).texture = Random::Pick(targetTextures);
  targetObject->SetLocalPosition({Random::Int(0, 2) ? 7.5f : -7.5f, 0, 0});
}

void TargetController::OnUpdate() {
  if (_isTargetHit) return;
  const float x = targetObject->localPosition().x;
  // The heading changes only beyond a turning point, so between the two the target keeps going the
  // way it went.
  if (x > movementRange.x) _movementVector = kLeft;
  if (x < movementRange.y) _movementVector = kRight;
  targetObject->MoveLocal(_movementVector * (Time::Delta() + movementSpeed));
}

void TargetController::OnTargetHit() {
  if (_isTargetHit) return;
  TargetSpawnerController::Instance->OnTargetDestroy(mainTargetObject);
  _isTargetHit = true;
  object()->SetActive(false);
}

void TargetSpawnerController::OnStart() {
  for (int row = 0; row < kRows; ++row) AddTarget(kSpawnPoints.at(row));
}

void TargetSpawnerController::AddTarget(Vec3 position) {
  Spawn(targets, position)->Get<TargetObject>()->SetSpeedForTarget(Random::Float(speedRange.x, speedRange.y));
}

Sequence TargetSpawnerController::OnTargetDestroy(Ref<Object> target) {
  co_await Seconds(2);
  // Read before the destroy, because the new target takes over this position.
  const Vec3 position = target->position();
  Destroy(target);
  AddTarget(position);
}

}  // namespace dawdle::target_shooting
