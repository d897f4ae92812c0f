// One controller for each kind of weapon. Each turns presses on the back wall into weapons.
#pragma once

#include "games/arcade/buddy_smash/buddy.h"

namespace dawdle::buddy_smash {

/// A gun stays for as long as the press does.
class GunsController : public Component {
 public:
  static inline Ref<GunsController> Instance;
  Template activeGun;
  Ref<Object> head, go;

 private:
  void OnWake() override { Instance = this; }
  void OnUpdate() override;
  void OnDisable() override { PutAway(); }
  void PutAway();
};

class InitBombs : public Component {
 public:
  static inline Ref<InitBombs> Instance;
  Template explosivesPrefab;

 private:
  void OnWake() override { Instance = this; }
  void OnUpdate() override;
};

/// Throws at the buddy's head.
class ProjectileObjects : public Component {
 public:
  static inline Ref<ProjectileObjects> Instance;
  Template throwablePrefab;
  float bulletSpeed = 60;
  Ref<Object> head;

 private:
  void OnWake() override { Instance = this; }
  void OnUpdate() override;
};

/// Places one melee weapon each time it is shown.
class ColdWeaponsController : public Component {
 public:
  static inline Ref<ColdWeaponsController> Instance;
  Template coldWeapon;

  void ColdWeaponInitiation();

 private:
  void OnWake() override { Instance = this; }
  void OnUpdate() override;
};

/// The saw follows the finger until it lifts.
class BuzzSawController : public Component {
 public:
  Template buzzsaw;
  Ref<Object> go;
  bool isdown = false;

 private:
  void OnUpdate() override;
  void FollowPointer();
};

/// Throws the way a swipe went, harder for a longer and quicker one.
class SwipeForce : public Component {
 public:
  Vec2 startPos, endPos, direction;
  double touchTimeStart = 0, touchTimeFinish = 0;
  float timeInterval = 0;
  Template weapon;  ///< Kinematic until it is let go.
  float throwForce = 0.3f;
  Ref<Object> go;

 private:
  void OnUpdate() override;
};

/// Turns a gun toward the pointer while that is held.
class GunsShoot : public Component {
 public:
  Ref<Object> gun;
  Vec2 target;

 private:
  void OnUpdate() override;
};

/// On the weapon container: drops what fell out of the room, and the oldest of a crowd.
class WeaponSweeper : public Component {
 public:
  static constexpr int kMostWeapons = 16;

 private:
  void OnLateUpdate() override;
};

/// On the camera, whose shake is a preset tween.
class CameraShake : public Component {
 public:
  Vec3 originalPos;

  void assignPos() { object()->SetLocalPosition(originalPos); }
  void Shake(float duration) {}

 private:
  void OnStart() override { originalPos = object()->localPosition(); }
};

}  // namespace dawdle::buddy_smash
