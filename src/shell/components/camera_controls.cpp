/*
 * Turns a camera with the device's gyroscope, limits its tilt, or pushes it with the arrow keys.
 * The three components work independently. For the gyroscope, a helper object takes the raw
 * attitude in each frame, and the camera eases towards it after a correction of the heading.
 */
#include "shell/components/camera_controls.h"

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"

namespace dawdle {
namespace {

float Axis(Key negative, Key positive) {
  return (Input::KeyHeld(positive) ? 1.f : 0.f) - (Input::KeyHeld(negative) ? 1.f : 0.f);
}

}  // namespace

Sequence GyroCamera::Begin() {
  Input::EnableGyroscope(true);
  Time::SetTargetFrameRate(60);
  _initialYAngle = object()->euler().y;
  _rawGyroRotation = Scene::Active().Create("GyroRaw", object()->position());
  _rawGyroRotation->SetRotation(object()->rotation());
  co_await Seconds(1);
  Calibrate();
}

void GyroCamera::OnUpdate() {
  Object& raw = *_rawGyroRotation;
  // From the sensor's axes, which have the device lying on its back, to the world's.
  raw.SetRotation(Input::Attitude());
  raw.RotateLocal({0, 0, 180});
  raw.RotateWorld(Vec3(90, 180, 0));
  // Read before the correction below, so that calibrating again starts from the raw heading.
  _appliedGyroYAngle = raw.euler().y;
  raw.RotateWorld(Vec3(0, -_calibrationYAngle, 0));
  object()->SetRotation(Slerp(object()->rotation(), raw.rotation(), std::exchange(_snap, false) ? 1 : _smoothing));
}

void GyroCamera::SetEnabled(bool) {
  Component::SetEnabled(true);
  Calibrate();
}

void GyroCamera::Calibrate() {
  // With a raw heading of 130 and a starting one of 90 this gives 40, and 130 - 40 faces 90 again.
  // The snap makes the next update take the whole turn at once.
  _calibrationYAngle = _appliedGyroYAngle - _initialYAngle;
  _snap = true;
}

void CameraScript::ClampCameraRotationAngles() {
  yaw += speedH * Input::MouseX();
  pitch -= speedV * Input::MouseY();

  const Vec3 local = object()->localEuler();
  object()->SetLocalEuler({Clamp(local.x, -40, 40), 0, Clamp(local.z, -18, 18)});

  const float half = (xmax - xmin) * 0.5f, mid = xmax - half;
  Vec3 world = object()->euler();
  // Brings the angle into -180..180 before measuring from the middle of the limits: with limits
  // -20 and 60, 350 counts as -10, which is 30 below the middle and within the half width of 40.
  const float fromMid = Repeat(world.x + 540, 360) - 180 - mid;
  if (std::abs(fromMid) <= half) return;
  world.x = fromMid >= 0 ? mid + half : mid - half;
  object()->SetEuler(world);
}

void CameraMove::OnUpdate() {
  const Vec2 axes(Axis(Key::Left, Key::Right), Axis(Key::Down, Key::Up));
  // Two arrows at once give a length of 1.41, cut to 1, so a diagonal push is no stronger than a
  // straight one.
  const float strength = std::min(Length(axes), 1.f);
  const Vec2 push = Normalized(axes) * (strength * strength * m_MovementForce);
  Get<RigidBody>()->AddForce(object()->forward() * push.y + object()->right() * push.x);
}

}  // namespace dawdle
