// Moving an object with fingers. A mover (`DragTranslate` or `MultiSet`, not both) works out where the object should
// be; a `ConstrainToCollider` on the same object limits that, and a `Chase` there makes it glide rather than jump.
// An object with a rigid body is moved by `MovePosition`, so it strikes what is in its way.
#pragma once

#include "platform/gesture/selectable.h"

namespace dawdle {
class ColliderBase;
}

namespace dawdle::gesture {

/// What the two movers share.
class Mover : public Gesture {
 public:
  Vec3 planeNormal;  ///< Of the plane it slides in, in the world: `kUp` for a table. Zero faces the camera.
  Vec3 axes{1};      ///< 0 for each world axis to leave alone, which other code may then move.
  Bounds limits;     ///< A world box for its position. Empty for none.
  Event<> onGrab, onRelease;

  bool dragging() const { return _dragging; }

 protected:
  Mover(Vec3 planeNormal, Vec3 axes) : Gesture(Stage::Follow), planeNormal(planeNormal), axes(axes) {}
  /// Where a screen position lies on the plane through `point`; nothing above the horizon.
  std::optional<Vec3> OnPlane(Vec2 screenPosition, Vec3 point) const;

 private:
  /// Where the object should be, for at least one finger.
  virtual std::optional<Vec3> Destination(const std::vector<Finger>& fingers) = 0;
  void Run() override;
  void OnDisable() override;

  bool _dragging = false;
};

/// Moves the object by as much as one finger moves, so the point that was taken hold of stays under it. Enabled while a
/// finger is down, it takes hold from there.
class DragTranslate : public Mover {
 public:
  float sensitivity = 1;

  explicit DragTranslate(Vec3 planeNormal = {}, Vec3 axes = Vec3(1)) : Mover(planeNormal, axes) {}

 private:
  std::optional<Vec3> Destination(const std::vector<Finger>& fingers) override;

  int _finger = -1;
  Vec3 _grabbedAt, _startPosition;
};

/// Puts the object where the finger is, or amid several.
class MultiSet : public Mover {
 public:
  Vec2 screenOffset;  ///< Logical pixels from the finger, so that the finger does not hide a tool.

  explicit MultiSet(Vec3 planeNormal = {}, Vec3 axes = Vec3(1)) : Mover(planeNormal, axes) {}

 private:
  std::optional<Vec3> Destination(const std::vector<Finger>& fingers) override;
};

/// Eases the object toward a destination, and lets go of it on arrival.
class Chase : public Gesture {
 public:
  float damping;  ///< The gap shrinks by e to the minus this each second.

  explicit Chase(float damping = 15) : Gesture(Stage::Settle), damping(damping) {}

  /// In the world: the last destination given, at first where the object started.
  Vec3 target() const { return _target; }
  /// Only the world axes with a 1 in `axes` are chased.
  void SetTarget(Vec3 target, Vec3 axes = Vec3(1));

 private:
  void OnWake() override { _target = object()->position(); }
  void OnDisable() override { _chasing = false; }
  void Run() override;

  Vec3 _target, _axes{1};
  bool _chasing = false;
};

/// Keeps the object's position inside another object's collider, 3D or 2D, whatever moves it. Make that collider a
/// trigger with `ignoreRays`.
class ConstrainToCollider : public Gesture {
 public:
  Ref<ColliderBase> collider;

  explicit ConstrainToCollider(Ref<ColliderBase> collider = {}) : Gesture(Stage::Settle), collider(collider) {}

  /// The nearest allowed position.
  Vec3 Constrained(Vec3 position) const;

 private:
  void Run() override;
  void OnLateUpdate() override { Run(); }
};

}  // namespace dawdle::gesture
