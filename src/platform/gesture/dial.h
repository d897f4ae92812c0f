#pragma once

#include "platform/gesture/selectable.h"

namespace dawdle::gesture {

/// Turns its object with a finger that circles it or, seen edge on like a roller, strokes across it. Add a `Selectable`
/// and a collider if it must be touched first. An object may have two, about different axes.
class Dial : public Gesture {
 public:
  /// In the object's own space. The angle grows clockwise as seen from where this points.
  Vec3 axis;
  float minAngle = -kInfinity, maxAngle = kInfinity;
  float radius = 1;  ///< World units. Matters only edge on, where the rim keeps pace with the finger.
  /// A finger changed the angle, to this.
  Event<float> onTurn;

  explicit Dial(Vec3 axis = kBack) : Gesture(Stage::Follow), axis(axis) {}

  /// Degrees from how it was built; it counts whole turns.
  float angle() const { return _angle; }
  /// Turns the object to match, within the limits.
  void SetAngle(float degrees);

 private:
  void Run() override;
  float DegreesSwept(const Finger& finger) const;

  float _angle = 0;
};

}  // namespace dawdle::gesture
