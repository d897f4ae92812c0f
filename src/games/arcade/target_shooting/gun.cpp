/*
 * Aims and fires the blaster, and carries each bullet to its impact. GunShooting swings the gun
 * and spawns bullets by hand or when its ray meets a target, with one countdown shared by both.
 * GunSight then corrects the aim after the updates, and ProjectileMover flies, strikes and leaves
 * an effect behind.
 */
#include "games/arcade/target_shooting/gun.h"

#include "games/arcade/target_shooting/targets.h"

namespace dawdle::target_shooting {
namespace {

constexpr float kSwingStep = 0.5f;  ///< Degrees a frame, however fast the drag.

/// A second finger; with a mouse, the space bar.
bool SecondaryButtonHeld() { return Input::TouchCount() > 1 || Input::KeyHeld(Key::Space); }

void DestroyWhenPlayed(Ref<Object> effect) { Destroy(effect, effect->GetInChildren<ParticleSystem>()->length()); }

// Only the direction of the motion counts. Zero has to return early, because copysign would turn
// it into a full step.
float Step(float motion, std::string_view axis) {
  if (motion == 0) return 0;
  Log::Debug("Mouse {} {} than 0", axis, motion > 0 ? "greater" : "less");
  return std::copysign(kSwingStep, motion);
}

}  // namespace

void GunShooting::OnUpdate() {
  if (InputBlocked()) return;
  // A held button fires about every 0.1 seconds. That shot also sets the countdown which
  // FireAtTarget checks below.
  if (SecondaryButtonHeld() && _fireCountdown <= 0) {
    gunAnimation->Play("Gun recoil");
    Fire(0.1f);
  }
  _fireCountdown -= Time::Delta();
  FireAtTarget();
  if (Input::PointerHeld()) Swing();
}

void GunShooting::Fire(float cooldown) {
  Spawn(bullets.at(0), firePoint->position(), firePoint->rotation());
  _fireCountdown = cooldown;
}

void GunShooting::FireAtTarget() {
  if (!mainCamera) return Log::Debug("No camera");
  const auto aim = Physics::Raycast({object()->position(), object()->forward()}, {.maxDistance = maxLength});
  if (!aim || aim->object->tag != "Player" || _fireCountdown > 0) return;
  Log::Debug("Hit the player");
  VibrateMedium();
  Fire(0.5f);
  _audioSource->Play();
}

void GunShooting::Swing() {
  const float yaw = Step(Input::MouseX(), "X"), pitch = -Step(Input::MouseY(), "Y");
  object()->SetEuler(object()->euler() + Vec3(pitch, yaw, 0));
}

void GunSight::OnLateUpdate() {
  const Vec3 aim = Ray{object()->position(), object()->forward()}.OnPlane(crosshair->position(), kBack);
  crosshair->SetPosition(Vec3(glm::clamp(Vec2(aim), reach.min, reach.max), crosshair->position().z));
  // Turned back only when the aim has left the reach, so that swings inside it are left as they
  // are.
  if (!reach.Contains(aim)) object()->LookAt(crosshair->position());
}

void ProjectileMover::OnStart() {
  if (flash) DestroyWhenPlayed(Spawn(flash, object()->position(), LookRotation(object()->forward())));
  if (SoundOn()) Get<AudioSource>()->Play();
  Destroy(object(), 5);
}

void ProjectileMover::OnStep() {
  // A struck bullet has speed 0 and is no longer driven.
  if (speed != 0) Get<RigidBody>()->velocity = object()->forward() * speed;
}

void ProjectileMover::OnCollisionEnter(const Collision& collision) {
  Get<RigidBody>()->freeze = Freeze::All;
  speed = 0;
  const Ref<Object> struck = collision.body ? collision.body->object() : collision.object;
  if (const auto target = struck->Get<TargetController>()) {
    // Set before ShowImpact, which chooses the sound by it.
    _isTargetHit = true;
    VibrateHeavy();
    target->OnTargetHit();
  }
  if (hit) ShowImpact(collision.point, collision.normal);
  // Trails are let go first, or they would be destroyed along with the bullet.
  for (const Ref<Object>& part : Detached) part->SetParent({});
  DestroyNow(object());
}

void ProjectileMover::ShowImpact(Vec3 point, Vec3 normal) {
  const Ref<Object> effect = Spawn(hit, point + normal * hitOffset, FromToRotation(kUp, normal));
  if (useFirePointRotation) {
    effect->SetRotation(object()->rotation() * Euler(0, 180, 0));
  } else if (rotationOffset != Vec3(0)) {
    effect->SetEuler(rotationOffset);
  } else {
    effect->LookAt(point + normal);
  }
  VibrateMedium();
  if (SoundOn()) effect->Get<AudioSource>()->PlayOneShot(_isTargetHit ? targetHit : wallHit);
  DestroyWhenPlayed(effect);
}

}  // namespace dawdle::target_shooting
