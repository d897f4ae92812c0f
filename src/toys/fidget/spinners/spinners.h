// The rules of the toys that are turned rather than pressed: spinners, a ball, dials, a roller and a lever.
#pragma once

#include "shell/shell.h"

namespace dawdle::spinners {

/// A spinner flicked by a swipe, whose whirr grows louder with its speed.
class FidgetScript : public Component {
 public:
  static constexpr float kFlickTorque = 1300;
  static constexpr float kTapSpeed = 5;  ///< Degrees a second: a tap all but stops it.

  Ref<Object> obj;  ///< The spinner.
  Ref<AudioSource> fidgetAS;
  std::vector<MeshPtr> FidgetSprites;  ///< The looks.
  Ref<RigidBody2D> rigidbody;          ///< Whose speed drives the whirr.

  /// Gives the spinner one of its looks, chosen at random.
  void CHangeFidgetButton();

 private:
  void OnUpdate() override;

  float vel = 0;  ///< Degrees a second, either way.
  Vec2 startPosition, endPosition;
};

/// A ball that spins up while the pointer is held and coasts down after, its sound fading in and out.
class RotatingBall_Orvek : public Component {
 public:
  Ref<RigidBody2D> ball;

 private:
  void OnStart() override { _audioSource = Get<AudioSource>(); }
  void OnUpdate() override;

  bool check = false;  ///< The pointer is held.
  Ref<AudioSource> _audioSource;
  bool _isMouseUp = false;  ///< The fade-out runs.
};

/// A remote board: an on/off rocker, two toggle keys, two parts that shake, a rotating button and a roller that kicks
/// a spinner.
class remotespinnercontrols : public Component {
 public:
  static constexpr float kRollerTorque = 1000;

  Ref<Object> shake1, shake2;
  Ref<Object> onoff;  ///< The rocker.
  Ref<Object> spinner;
  Ref<Object> fidget;  ///< With a rigid body and an audio source.
  Ref<Object> b1, b2;
  Ref<Object> Mainobject;  ///< Carries the drag that the rotating button holds off.

 private:
  void OnStart() override { rigid = fidget->Get<RigidBody>(); }
  void OnUpdate() override;
  void Sound(AudioClip SoundManagerFidget_9Dallom::*clip);

  Ref<RigidBody> rigid;
  bool on = true;
  bool b1On = false, b2On = false;
};

/// A telephone dial turned by a finger, which springs back when let go.
class DialActivity : public Component {
 public:
  static constexpr float kReturnSpeed = 200;  ///< Degrees a second.
  static constexpr float kRestAngle = 3;

  float AngleValue() const { return _angle; }
  void AngleValue(float value);
  void VariableChangeHandler(float value);

 private:
  void OnStart() override;
  void OnUpdate() override;

  bool _mouseDown = false;  ///< The spring-back runs.
  Ref<gesture::Dial> _selectableDial;
  Ref<gesture::Selectable> _selectable;
  float _angle = 0;
  Event<float> OnVariableChange;
};

/// The dial's finger stop: sounds as a finger, tagged "Finish", meets it and leaves it.
class audioManager : public Component {
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;
};

/// A roller turned by a finger, which rolls with a sound.
class DownScript : public Component {
 public:
  float AngleValue() const { return angle; }
  void AngleValue(float value);
  void VariableChangeHandler(float value);

 private:
  void OnStart() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;

  Ref<AudioSource> rollerSound;
  float angle = 0;
  Event<float> OnVariableChange;
};

/// A part that slides along its local z and sounds once each time it goes beyond either end.
class SoundGear : public Component {
 public:
  static constexpr float kFree = 13;  ///< Local units either side of the middle.

 private:
  void OnPointerDown() override { isScreenTapped = false; }
  void OnPointerUp() override { isScreenTapped = true; }
  void OnUpdate() override;

  bool isScreenTapped = false;
};

/// Logs which way a drag over it went, and moves nothing.
class FidgetRotate : public Component {
  void OnPointerDown() override;
  void OnPointerUp() override;

  Vec3 mousePosition;
};

}  // namespace dawdle::spinners
