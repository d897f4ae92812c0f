#pragma once

#include "platform/scene/object.h"

namespace dawdle {

/// Turns its object with the device. The heading that the device has after one second counts as the object's own.
class GyroCamera : public Component {
 public:
  float _smoothing = 0.1f;  ///< The part of the remaining turn made in each frame.

  /// Switches the component on, whatever it is told, and takes the present heading as straight ahead.
  void SetEnabled(bool);

 private:
  void OnStart() override { Begin(); }
  void OnUpdate() override;
  Sequence Begin();
  void Calibrate();

  float _initialYAngle = 0;
  float _appliedGyroYAngle = 0;
  float _calibrationYAngle = 0;
  Ref<Object> _rawGyroRotation;
  bool _snap = false;
};

/// Limits how far its object is tilted, when asked to.
class CameraScript : public Component {
 public:
  float speedH = 2, speedV = 2;
  float yaw = 0, pitch = 0;  ///< The pointer's motion, summed over the calls.
  float xmax = 0, xmin = 0;  ///< Limits of the world x angle, -180..180.

  void ClampCameraRotationAngles();
};

/// Pushes its object's body along the object's own axes with the arrow keys.
class CameraMove : public Component {
 public:
  float m_MovementForce = 0;

 private:
  void OnUpdate() override;
};

}  // namespace dawdle
