// The parts of the fidget toys that turn or move under a finger: beads, a globe, a pinwheel, dials and gears, a
// pedal and its wheel, needles that face the pointer and a part that is dragged about. Angles are degrees.
#pragma once

#include "kit/sound/varied_source.h"
#include "shell/shell.h"

namespace dawdle::turners {

/// Spins its part about its own left axis as the pointer moves sideways. Parts tagged "Bee" also spin under any
/// held finger, through the held-ray driver that one of them runs for the scene.
class RayCastCount : public Component {
 public:
  static constexpr const char* kTag = "Bee";
  float rotate_speed = 300;  ///< Degrees a frame for each unit of "Mouse X".

  /// One frame's turn: also starts the part's own sound if it is idle.
  void DragStep();

 private:
  void OnStep() override;
  void OnPointerDrag() override { DragStep(); }
};

/// Turns its part about the world's up axis as the first finger slides sideways.
class RotateAroundAxis : public Component {
 public:
  Touch touch;                       ///< The last first-finger record.
  Vec2 touchPosition;                ///< Unused.
  Quat rotationY;                    ///< The last frame's turn.
  float rotateSpeedModifier = 0.1f;  ///< Degrees a logical pixel.

 private:
  void OnUpdate() override;
};

/// A tap plays its sound, replays the turn set up on it and pulses.
class RotateWheel : public Component {
 public:
  float angle = 0;      ///< Unused.
  float rotSpeed = 20;  ///< Unused.

 private:
  void OnPointerDown() override;
};

/// The pointer's angle about the part's place on screen, anticlockwise from the right.
float PointerAngleAbout(Ref<Camera> camera, Vec3 worldCenter);
/// The angle of the part's world right axis in the screen's plane.
float PartAngle(Ref<Object> part);

/// A dial that follows the angle of the pointer around it, and turns the gears "gear5" to "gear8" with it, 1 : 1
/// and in alternate directions.
class DragRotation : public Component {
 public:
  float baseAngle = 0, ang = 0, oldang = 0;
  bool oncePlay = false;
  bool mixingFrame = false;  ///< A drag has happened.
  float time = 0;            ///< Seconds since the first drag.

  /// Puts "bubble1" back in its place.
  void MouseUp();

 private:
  void OnStart() override { oncePlay = true; }
  void OnUpdate() override;
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override { MouseUp(); }
};

/// The same dial for a part with a 2D body, which hides a hint arrow when first pressed and makes no sound.
class DragRotation_geardallom : public Component {
 public:
  float baseAngle = 0;
  float velocity = 0;  ///< The body's angular velocity, degrees a second.
  Ref<Camera> currentCamera;
  Ref<Object> arrow;  ///< May be empty.
  bool mixingFrame = false;
  float time = 0;
  float newAngle = 0;

 private:
  void OnWake() override { currentCamera = Camera::Main(); }
  void OnUpdate() override;
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;
};

/// Makes its wheel follow a pedal, clicks every 20 degrees of pedal travel, and flicks both when the finger leaves.
class FollowP : public Component {
 public:
  static constexpr float kClickDegrees = 20;

  Ref<Object> pedal;  ///< With a 2D body.
  int direction = 1;
  float offset = 1;  ///< With `direction`, the wheel's factor on the pedal's angle.
  bool moveLeft = false, moveright = false;
  bool mouseUp = false;  ///< A press hit the scene and a flick is pending.
  Ref<AudioSource> gearAudioSource;
  std::vector<AudioClip> clips;
  float curvalue = 0, nvalue = 0, curDegree = 0, nDegree = 0;
  Vec3 delta;    ///< The pointer's motion in the last held frame, logical pixels.
  Vec3 lastPos;  ///< The pointer's last position.

 private:
  void OnStart() override;
  void OnUpdate() override;
};

/// Points its part's up axis at the pointer.
class FaceMouse : public Component {
 private:
  void OnUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void FingerDown(const gesture::Finger&) {}
  void FingerUp(const gesture::Finger&) {}
};

/// Lets its part be dragged about at the depth where it was picked up.
class FidgetMovement : public Component {
 public:
  Vec3 screenPoint;  ///< The part's place on screen at the press, with its depth.
  Vec3 offset;       ///< Part minus the pressed point.

 private:
  void OnPointerDown() override;
  void OnPointerDrag() override;
};

/// Follows how fast an object turns or moves with a looping sound's volume and pitch: the whirr of a turning part.
class MotionSound : public Component {
 public:
  Ref<Object> watched;
  Ref<AudioSource> loop;
  float fullSpeed = 360;  ///< Degrees (or, with `moves`, world units) a second at which it is loudest.
  bool moves = false;     ///< Follows travel rather than turning.

 private:
  void OnStart() override;
  void OnUpdate() override;
  Quat _lastRotation;
  Vec3 _lastPosition;
  float _level = 0;
  bool _primed = false;
};

}  // namespace dawdle::turners
