#pragma once

#include <optional>

#include "platform/gesture/fingers.h"
#include "platform/scene/object.h"

namespace dawdle::gesture {

/// The base of the gesture components, which act ahead of physics and of every `OnUpdate`. Disable one to switch it
/// off. They do not know of the app's input-block flags, but ignore fingers that began on a screen control.
class Gesture : public BuiltIn {
 public:
  /// For the frame loop.
  static void RunAll();

 protected:
  /// Within a frame, all of one stage act before any of the next.
  enum class Stage { Select, Follow, Settle };

  explicit Gesture(Stage stage);
  /// The fingers to follow: those of the object's `Selectable`, or without one any.
  std::vector<Finger> OwnFingers() const;

 private:
  virtual void Run() = 0;

  Stage _stage;
};

/// Ties the other gestures of its object to a finger that came down on one of its colliders (3D or 2D, a child's
/// too), until that finger lifts. Triggers in front of it do not get in the way; solid colliders do.
class Selectable : public Gesture {
 public:
  Event<> onSelect, onDeselect;

  Selectable() : Gesture(Stage::Select) {}

  bool selected() const { return _selected; }
  /// The id of the finger that holds it, else -1.
  int finger() const { return _finger; }
  /// Where that finger came down on it, in the object's own space.
  std::optional<Vec3> grip() const { return _finger >= 0 ? std::optional(_grip) : std::nullopt; }
  /// Selects it without a finger, until `Deselect`: any finger anywhere then works it.
  void Select();
  void Deselect();

 private:
  void Run() override;
  void OnDisable() override { Deselect(); }

  bool _selected = false;
  int _finger = -1;
  Vec3 _grip;
};

}  // namespace dawdle::gesture
