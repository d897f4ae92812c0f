// The knobs, wheels and rollers of the fidget boxes, which turn under a dragging finger by the pointer's motion.
#pragma once

#include "shell/shell.h"

namespace dawdle::boxes {

/// What the axis rotators share: a drag on the part's own collider turns it and hums its own audio source, which a
/// release stops. Each variant says which guards it heeds and how far it turns.
class AxisRotator : public Component {
 protected:
  enum Guard { None = 0, Loading = 1, OverControl = 2 };
  enum class Pulse { None, First, AfterSound };

  struct Rules {
    int dragGuards = Loading;
    int releaseGuards = Loading;
    Pulse pulse = Pulse::First;
    bool releases = true;
  };

  /// About one of the part's own axes.
  static void TurnLocal(Ref<Object> part, Vec3 axis, float degrees);

 private:
  virtual Rules rules() const { return {}; }
  /// False makes drags do nothing at all, pulse included.
  virtual bool Acts() const { return true; }
  /// The turn of one drag frame, after the pulse and before the sound. False skips the sound and any later pulse.
  virtual bool Turn() = 0;
  virtual void OnSoundStarted() {}

  void OnPointerDrag() override;
  void OnPointerUp() override;
  static bool Blocked(int guards);
};

/// A knob turned about its down axis.
class rotate_object : public AxisRotator {
 public:
  bool isRotating = false;  ///< Not used.
  static constexpr float ROTATE_SPEED = 3;

 private:
  Rules rules() const override { return {.pulse = Pulse::First}; }
  bool Turn() override;
};

/// Turns the whole box `chk` under a drag so that its near face follows the finger: about the up axis only in
/// "Main Box", and elsewhere also tipped towards or away from the viewer, never rolled, and never more than
/// `tiltLimit` from where it stood.
class rotate_object1 : public AxisRotator {
 public:
  Ref<Object> chk;
  float rotate_speed = 200;
  float tiltLimit = 35;     ///< Degrees either way.
  bool swingsView = false;  ///< `chk` carries the camera round the box, so it turns the other way.

  /// The turn (tip, spin) in degrees of one drag frame in that scene, as the box itself turns.
  Vec2 TurnFor(std::string_view scene, float mouseX, float mouseY) const;

 private:
  Rules rules() const override { return {.pulse = Pulse::None, .releases = false}; }
  bool Turn() override;

  std::optional<Quat> _rest;
  Vec3 _tipAxis = kRight;
  float _tip = 0, _spin = 0;
};

/// A wheel on the world right axis that drives the linked gears `Second`, `Third` and, in "Main Box 6", `NewGear`.
class rotate_object2 : public AxisRotator {
 public:
  bool isRotating = false;  ///< Not used.
  Ref<Object> Second, Third, NewGear;
  float rotate_speed = 15;

  static constexpr float kSecondRatio = 3.571f;

 private:
  Rules rules() const override {
    return {.dragGuards = Loading | OverControl, .releaseGuards = Loading | OverControl, .pulse = Pulse::None};
  }
  bool Turn() override;
};

/// A dial turned about its left axis.
class rotate_object3 : public AxisRotator {
 public:
  bool isRotating = false;  ///< Not used.
  static constexpr float RotateSpeed = 3;

 private:
  bool Turn() override;
};

/// A wheel turned about its up axis, even behind a loading overlay.
class rotate_object4 : public AxisRotator {
 public:
  bool isRotating = false;  ///< Not used.
  float rotate_speed = 3;

 private:
  Rules rules() const override { return {.dragGuards = None, .releaseGuards = None}; }
  bool Turn() override;
  void OnSoundStarted() override { Log::Debug("Rotate"); }
};

/// A roller turned about its left axis; only screen controls stop it.
class rotate_object5 : public AxisRotator {
 public:
  bool isRotating = false;  ///< Not used.
  float rotate_speed = 30;

 private:
  Rules rules() const override {
    return {.dragGuards = OverControl, .releaseGuards = OverControl, .pulse = Pulse::AfterSound};
  }
  bool Turn() override;
};

/// A knob turned about its up axis, in "Main Box 14" only.
class rotate_object6 : public AxisRotator {
 public:
  bool isRotating = false;  ///< Not used.
  float rotate_speed = 3;

 private:
  bool Acts() const override;
  bool Turn() override;
};

}  // namespace dawdle::boxes
