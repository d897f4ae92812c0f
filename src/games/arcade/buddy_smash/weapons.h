// Guns and their bullets, throwables, melee weapons and the saw.
#pragma once

#include "games/arcade/buddy_smash/buddy.h"

namespace dawdle::buddy_smash {

/// Reloads and fires bursts for as long as it exists. It aims at the buddy, and at the pointer once that moves.
class GunShotController : public Component {
 public:
  Vec2 target, difference, lastPos;
  Ref<Object> spine;
  float rotationZ = 0;
  int count = 0;  ///< Volleys fired in this burst.
  Template bulletPrefab;
  float bulletSpeed = 0;  ///< The force that sends a bullet off.
  float gunReloadWait = 0, bulletShootRate = 0;
  int bulletQuantity = 0;                  ///< Volleys in a burst.
  std::vector<Ref<Object>> bulletInitPos;  ///< The muzzles.
  Ref<SpriteRenderer> bulletFlash;
  bool isBurst = false;  ///< One clip covers a whole burst.
  float damage = 0;
  int coinValue = 0;
  AudioClip gunReloadSound, gunShootSound;
  std::vector<AudioClip> gunShootTakes;  ///< Takes of `gunShootSound`, one at random each time, when there are any.

  void MouseMoving();
  Sequence fireBullets(float wait);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void AimAt(Vec2 point);
  void FireVolley();
};

class destroyBullet : public Component {
 public:
  float fieldofImpact = 0, force = 0;
  uint32_t layerToHit = 0;
  Template bloodParticlePrefab;
  bool isCoin = false;

  void explode();

 private:
  void OnCollisionEnter2D(const Collision2D& collision) override;
};

/// A throwable, which sticks in the buddy.
class WeaponHit : public Component {
 public:
  bool isHit = false;
  Template bloodParticlePrefab;
  int damage = 0;
  AudioClip hitSound;
  int coinValue = 0;

 private:
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void StickIn(Ref<Object> part);
};

/// A weapon that hits over and over, and pays only so often.
class RepeatingWeapon : public Component {
 public:
  int coinValue = 0;
  bool isCoin = false;  ///< It has paid lately.

 protected:
  void PayEvery(float seconds);
};

/// The striking part of a melee weapon.
class ColdWeaponContactPoint : public RepeatingWeapon {
 public:
  Template bloodParticlePrefab;
  int damage = 0;
  AudioClip chainHitSound;

 private:
  void OnCollisionEnter2D(const Collision2D& collision) override;
};

class BuzzSawCollisionPoint : public RepeatingWeapon {
 public:
  Template sparkParticlePrefab;
  float damage = 0;  ///< In each physics step.
  bool isSoundEnd = true;

 private:
  void OnStart() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionStay2D(const Collision2D& collision) override;
  void OnCollisionExit2D(const Collision2D& collision) override;
  void OnDestroy() override;
};

}  // namespace dawdle::buddy_smash
