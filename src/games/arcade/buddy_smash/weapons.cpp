/*
 * Fires the guns and turns contacts with the buddy into damage, coins, reactions and effects. A
 * gun writes its damage and coin value into GameManagerBuddy when it starts, and its bullets read
 * them there when they hit. Damage goes through Hurt to the one shared health, while a flag on the
 * weapon or bullet keeps repeated contacts from paying each time. Bullets and throwables are
 * destroyed by a hit; melee weapons and the saw stay and pay at intervals through PayEvery.
 */
#include "games/arcade/buddy_smash/weapons.h"

#include "games/arcade/buddy_smash/controllers.h"

namespace dawdle::buddy_smash {
namespace {

constexpr float kFlashSeconds = 0.05f;

Ref<SoundManager_Orvek> Sounds() { return SoundManager_Orvek::instance; }
void Hurt(float damage) { DamageReactionController::Instance->reduceHealth(damage); }

}  // namespace

void GunShotController::OnStart() {
  const auto manager = Scene::Find<GameManagerBuddy>();
  manager->gunDamage = damage;
  manager->coinValue = coinValue;
  spine = Scene::Find("Spine");
  AimAt(spine->position());
  // Noting where the pointer is now keeps the aim on the spine until the pointer moves.
  lastPos = PointerPoint();
  fireBullets(gunReloadWait);
}

void GunShotController::OnUpdate() {
  if (Distance(PointerPoint(), lastPos) >= 1e-5f) MouseMoving();
}

void GunShotController::OnDestroy() {
  // The sound manager or its source may already be gone when this object goes, so both are tested.
  if (Sounds() && Sounds()->efxSource) Sounds()->StopPlaySingle();
}

void GunShotController::MouseMoving() {
  lastPos = PointerPoint();
  AimAt(lastPos);
}

void GunShotController::AimAt(Vec2 point) {
  target = point;
  difference = point - Vec2(object()->position());
  rotationZ = AngleOf(difference);
  object()->SetEuler({0, 0, rotationZ});
}

// With a reload of 1 s, a rate of 0.2 s and 3 volleys, shots come 0.2 s apart, since the flash's
// 0.05 s is taken off the wait. After the third, one more 0.2 s passes before the count returns to
// 0; then come 0.3 s, the reload sound and 0.95 s, so the next burst starts 1.45 s after the last
// shot. A quantity of 0 fires nothing.
Sequence GunShotController::fireBullets(float wait) {
  for (;;) {
    if (count == 0) {
      co_await Seconds(0.3f);
      if (SoundOn()) DamageReactionController::Instance->PlaySingleBlow(gunReloadSound);
    }
    co_await Seconds(wait - kFlashSeconds);
    if (count >= bulletQuantity) {
      count = 0;
      wait = gunReloadWait;
      continue;
    }
    FireVolley();
    bulletFlash->color = kWhite;
    co_await Seconds(kFlashSeconds);
    bulletFlash->color = kWhite.WithAlpha(0);
    ++count;
    VibrateMedium();
    wait = bulletShootRate;
  }
}

void GunShotController::FireVolley() {
  for (const Ref<Object>& muzzle : bulletInitPos) {
    const Ref<Object> bullet = Spawn(bulletPrefab, muzzle->position(), Euler(0, 0, rotationZ));
    bullet->Get<RigidBody2D>()->AddForce(Vec2(muzzle->right()) * bulletSpeed);
    Destroy(bullet, 3);
  }
  // `count` goes up after the volley, so 0 still marks the first one, the one that sounds for a
  // burst gun.
  if ((count == 0 || !isBurst) && SoundOn()) {
    DamageReactionController::Instance->PlaySingleBlow(gunShootTakes.empty() ? gunShootSound
                                                                             : Random::Pick(gunShootTakes));
  }
}

void destroyBullet::OnCollisionEnter2D(const Collision2D& collision) {
  if (IsBuddy(collision.object)) {
    // Damage is dealt for each contact point, so two points hurt twice, but the coins are paid
    // once.
    for (const auto& contact : collision.contacts) {
      ShowHit(bloodParticlePrefab, contact.point);
      Hurt(GameManagerBuddy::Instance->gunDamage);
    }
    if (!std::exchange(isCoin, true)) Earn(GameManagerBuddy::Instance->coinValue);
    if (!DamageReactionController::Instance->isDead && Chance(7, 4)) React();
    explode();
  }
  // Bullets of one name do not destroy each other when they touch, as those of one volley may.
  if (collision.object->name != object()->name) Destroy(object());
}

void destroyBullet::explode() {
  PushAllAway(object()->position(), fieldofImpact, layerToHit, force);
  Destroy(object());
}

void WeaponHit::OnCollisionEnter2D(const Collision2D& collision) {
  if (isHit || !IsBuddy(collision.object)) return;
  Earn(coinValue);
  DamageReactionController::Instance->PlayBlow(hitSound);
  isHit = true;
  StickIn(collision.object);
  if (Chance(6, 3)) React();
  ShowHit(bloodParticlePrefab, collision.point);
  Hurt(damage);
  Destroy(object());
}

void WeaponHit::StickIn(Ref<Object> part) {
  // Leaves a lifeless copy in the wound. Its collider is off so that it hits nothing more, and its
  // body is removed at once, before the parenting, so that it follows the part instead of being
  // moved by physics.
  const Ref<Object> copy =
      Spawn(ProjectileObjects::Instance->throwablePrefab, object()->position(), object()->rotation());
  copy->Get<BoxCollider2D>()->SetEnabled(false);
  Tween::Kill(copy->child(0));
  DestroyNow(copy->Get<RigidBody2D>());
  copy->SetParent(part);
}

// The first hit pays at once and starts the pause: with 2 s, hits at 0, 1.5 and 2.5 s pay at 0 and
// 2.5.
void RepeatingWeapon::PayEvery(float seconds) {
  if (std::exchange(isCoin, true)) return;
  Earn(coinValue);
  After(seconds, [this] { isCoin = false; });
}

void ColdWeaponContactPoint::OnCollisionEnter2D(const Collision2D& collision) {
  if (!IsBuddy(collision.object)) return;
  PayEvery(2);
  ShowHit(bloodParticlePrefab, collision.point);
  Hurt(damage);
  if (Chance(6, 3)) React();
  DamageReactionController::Instance->PlayBlow(chainHitSound);
}

void BuzzSawCollisionPoint::OnStart() {
  Log::Debug("loop");
  Sounds()->PlayMusicEfxBGInLoop(Sounds()->buzzSawRotatingSound);
}

void BuzzSawCollisionPoint::OnCollisionEnter2D(const Collision2D& collision) {
  if (!IsBuddy(collision.object)) return;
  PayEvery(1);
  // React's result sets how long the flag stays down, and until then new contacts start no further
  // reaction.
  if (std::exchange(isSoundEnd, false)) After(React(), [this] { isSoundEnd = true; });
  Sounds()->PlayMusicEfxBGInLoop(Sounds()->buzzSawHittingSound);
}

void BuzzSawCollisionPoint::OnCollisionStay2D(const Collision2D& collision) {
  if (!IsBuddy(collision.object)) return;
  Hurt(damage);
  // Shares its pause with the first contact, so going from touching to staying does not pay twice.
  PayEvery(1);
  for (const auto& contact : collision.contacts) ShowHit(sparkParticlePrefab, contact.point);
}

void BuzzSawCollisionPoint::OnCollisionExit2D(const Collision2D& collision) {
  if (!IsBuddy(collision.object)) return;
  Sounds()->StopPlayingEfxBGMusicWithVolume();
  Sounds()->PlayMusicEfxBGInLoop(Sounds()->buzzSawRotatingSound);
}

void BuzzSawCollisionPoint::OnDestroy() {
  Log::Debug("destroy");
  if (Sounds() && Sounds()->efxBackgrondSource) Sounds()->StopPlayingEfxBGMusicWithVolume();
}

}  // namespace dawdle::buddy_smash
