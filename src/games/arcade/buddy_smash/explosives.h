#pragma once

#include "games/arcade/buddy_smash/buddy.h"

namespace dawdle::buddy_smash {

struct Charge {
  float fieldofImpact = 0, force = 0;
  uint32_t layerToHit = 0;
  Template bombBlastParticle;
  float damage = 0;  ///< For each body part in reach.
  int coinValue = 0;
  AudioClip bombDrop, bombBlast;
  bool isCoin = false;  ///< It has paid for reaching the buddy.
};

class Explosive : public Component, public Charge {
 public:
  bool isdropped = false;
  bool isSoundEnd = true;  ///< The buddy is not speaking because of it.

 protected:
  /// Pushes and hurts what is in reach, shows the effect and removes the weapon.
  void Blast();
  void SoundFirstLanding();
  virtual void ReachOther(Ref<Object> other) {}

  bool _spent = false;  ///< It still hears of contacts in the step in which it went off.
};

/// Goes off after three seconds.
class BombController : public Explosive {
 public:
  void explode();

 private:
  void OnStart() override;
  void OnCollisionEnter2D(const Collision2D&) override { SoundFirstLanding(); }
};

/// Goes off after a hard knock, and sets off what lies near it.
class CylinderController : public Explosive {
 public:
  /// Swells `bomb`, and after `wait` blows it up with this cylinder's charge.
  void explode(Ref<Object> bomb, float wait);

 private:
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void ReachOther(Ref<Object> other) override;
  Sequence Burn(float wait);

  bool _lit = false;
};

/// Goes off when anything but the room touches it.
class MineController : public Explosive {
 public:
  void explode();

 private:
  void OnCollisionEnter2D(const Collision2D& collision) override;
};

/// Goes off at any touch.
class MissileHit : public Explosive {
 public:
  void explode();

 private:
  void OnCollisionEnter2D(const Collision2D&) override { explode(); }
};

/// Flies a missile at where the buddy is when it starts.
class RocketMotor : public Component {
  void OnStart() override;
  void OnStep() override;
};

}  // namespace dawdle::buddy_smash
