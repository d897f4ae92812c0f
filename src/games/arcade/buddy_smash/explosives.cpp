/*
 * Sets off bombs, cylinders, mines and missiles through one shared Blast, which pushes what is in
 * reach, hurts the buddy, shows the effect and removes the weapon. The kinds differ in what
 * triggers them, in their sounds and in how they pay. A cylinder also lights other weapons it
 * reaches, which is how a chain of blasts spreads.
 */
#include "games/arcade/buddy_smash/explosives.h"

namespace dawdle::buddy_smash {
namespace {

constexpr float kCylinderFuse = 0.5f;
constexpr float kCylinderKnock = 50;

}  // namespace

void Explosive::Blast() {
  _spent = true;
  const Vec2 center = object()->position();
  for (const auto& collider : Physics2D::OverlapCircle(center, fieldofImpact, {.layers = layerToHit})) {
    // Colliders without a body, such as the walls, can neither be pushed nor lit.
    if (!collider->body()) continue;
    PushAway(collider, center, force);
    if (!IsBuddy(collider->object())) {
      ReachOther(collider->object());
      continue;
    }
    // Coins are paid at the first body part, but health is taken for each one: three parts at a
    // damage of 5 cost 15 and pay once.
    if (!std::exchange(isCoin, true)) Earn(coinValue);
    DamageReactionController::Instance->reduceHealth(damage);
    if (isSoundEnd && Chance(6, 3)) {
      // Keeps the other body parts in this blast from drawing a second reaction.
      isSoundEnd = false;
      After(React(), [this] { isSoundEnd = true; });
    }
  }
  Destroy(Spawn(bombBlastParticle, Vec3(center, 0)), 3);
  Destroy(object());
}

void Explosive::SoundFirstLanding() {
  if (!std::exchange(isdropped, true)) DamageReactionController::Instance->PlaySingleBlow(bombDrop);
}

void BombController::OnStart() {
  After(3, [this] { explode(); });
}

void BombController::explode() {
  Blast();
  // Paid on top of what Blast paid for reaching the buddy, so a direct hit earns twice coinValue.
  Earn(coinValue);
  DamageReactionController::Instance->PlayBlow(bombBlast);
  Tween::Restart(Camera::Main()->object());
}

void CylinderController::OnCollisionEnter2D(const Collision2D& collision) {
  SoundFirstLanding();
  if (Length(collision.relativeVelocity) > kCylinderKnock) explode(object(), kCylinderFuse);
}

void CylinderController::ReachOther(Ref<Object> other) { explode(other, kCylinderFuse); }

void CylinderController::explode(Ref<Object> bomb, float wait) {
  // The fuse burns on the bomb itself, so it outlasts this cylinder and ends if the bomb is gone first.
  Ref<CylinderController> fuse = bomb->Get<CylinderController>();
  if (!fuse) {
    fuse = bomb->Add<CylinderController>();
    // Keeps the added component from playing a landing sound of its own.
    fuse->isdropped = true;
  }
  // A lit bomb is not lit again, so two cylinders in reach of each other do not restart their
  // fuses.
  if (std::exchange(fuse->_lit, true)) return;
  // Copies the charge alone, so the neighbour goes off with this cylinder's reach, force and
  // damage.
  static_cast<Charge&>(*fuse) = *this;
  Tween::Scale(bomb, 1.2f, 0.7f);
  fuse->Burn(wait);
}

Sequence CylinderController::Burn(float wait) {
  co_await Seconds(wait);
  Blast();
  Earn(coinValue);
  DamageReactionController::Instance->PlayBlow(bombBlast);
}

void MineController::OnCollisionEnter2D(const Collision2D& collision) {
  // Several contacts can arrive in one step, and the first has already used up the mine.
  if (_spent) return;
  const std::string& tag = collision.object->tag;
  if (tag == "Wall" || tag == "BackWall") return DamageReactionController::Instance->PlaySingleBlow(bombDrop);
  explode();
  DamageReactionController::Instance->PlayBlow(bombBlast);
}

void MineController::explode() {
  Blast();
  Earn(coinValue);
  DamageReactionController::Instance->PlaySingleBlow(bombBlast);
}

void MissileHit::explode() {
  if (_spent) return;
  DamageReactionController::Instance->PlayBlow(bombBlast);
  Blast();
  // Blast sets isCoin when it reaches the buddy and has then paid, so a missile earns coinValue
  // once, hit or miss.
  if (!isCoin) Earn(coinValue);
}

void RocketMotor::OnStart() {
  object()->SetEuler({0, 0, AngleOf(Scene::Find("Spine")->position() - object()->position())});
}

// As an acceleration, the push is the same for any mass. It follows the missile's own heading,
// which was aimed once at the start.
void RocketMotor::OnStep() { Get<RigidBody2D>()->AddForce(Vec2(object()->right()) * 70, ForceMode::Acceleration); }

}  // namespace dawdle::buddy_smash
