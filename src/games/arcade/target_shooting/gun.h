#pragma once

#include "shell/shell.h"

namespace dawdle::target_shooting {

/// Swings with a drag, and fires by itself whenever it points at something tagged "Player".
class GunShooting : public Component {
 public:
  Ref<Object> firePoint;
  Ref<Camera> mainCamera;  ///< Without it the gun fires only by hand.
  float maxLength = 0;     ///< Of the aiming ray.
  std::vector<Template> bullets;
  Ref<Animator> gunAnimation;

 private:
  void OnStart() override { _audioSource = Get<AudioSource>(); }
  void OnUpdate() override;
  void Fire(float cooldown);
  void FireAtTarget();
  void Swing();

  float _fireCountdown = 0;
  Ref<AudioSource> _audioSource;
};

/// On the gun. Keeps it pointing into the gallery, and marks the place.
class GunSight : public Component {
 public:
  Ref<Object> crosshair;
  Rect reach;  ///< In the crosshair's plane.

 private:
  void OnLateUpdate() override;
};

/// A bullet.
class ProjectileMover : public Component {
 public:
  float speed = 15;
  float hitOffset = 0;                ///< Of the impact effect, along the surface's normal.
  bool useFirePointRotation = false;  ///< The effect faces back along the bullet.
  Vec3 rotationOffset;                ///< Else, unless zero, the effect's angles.
  Template hit, flash;
  std::vector<Ref<Object>> Detached;  ///< Trails, which outlive it.
  AudioClip targetHit, wallHit;

 private:
  void OnStart() override;
  void OnStep() override;
  void OnCollisionEnter(const Collision& collision) override;
  void ShowImpact(Vec3 point, Vec3 normal);

  bool _isTargetHit = false;
};

}  // namespace dawdle::target_shooting
