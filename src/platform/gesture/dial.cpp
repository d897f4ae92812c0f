/*
 * Turns a finger's movement on the screen into degrees about an axis through the object's centre
 * and adds them to a running angle held within limits. Each frame measures the sweep between the
 * finger's last and present positions, and listeners hear of it only if the clamped angle changed.
 */
#include "platform/gesture/dial.h"

#include "platform/render/camera.h"

namespace dawdle::gesture {

void Dial::SetAngle(float degrees) {
  degrees = Clamp(degrees, minAngle, maxAngle);
  // Applies only the difference, about the object's own axis, so a turn made by another dial is
  // kept. Normalizing stops rounding errors from piling up.
  object()->SetLocalRotation(glm::normalize(object()->localRotation() * AngleAxis(degrees - _angle, axis)));
  _angle = degrees;
}

float Dial::DegreesSwept(const Finger& finger) const {
  constexpr float kEdgeOn = 0.35f;  // Flatter than about 20 degrees, a circle is too thin on screen to follow.
  constexpr float kHubPixels = 12;  // Across the hub a tiny movement would be half a turn.
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return 0;
  const Vec3 center = object()->position();
  const Vec3 normal = Normalized(object()->DirectionToWorld(axis));
  const Vec2 hub(camera->WorldToScreen(center));
  const Vec3 toViewer = -camera->ScreenPointToRay(hub).direction;

  if (std::abs(glm::dot(normal, toViewer)) < kEdgeOn) {
    const Vec3 stroke = camera->ScreenToPlane(finger.position, center, toViewer) -
                        camera->ScreenToPlane(finger.lastPosition, center, toViewer);
    // Arc over radius gives radians: with a radius of 2, a stroke of 1 is 0.5 radians, about 29
    // degrees.
    return Degrees(glm::dot(stroke, Normalized(glm::cross(normal, toViewer))) / radius);
  }
  if (std::min(Distance(finger.position, hub), Distance(finger.lastPosition, hub)) < kHubPixels) return 0;
  const Vec3 from = camera->ScreenToPlane(finger.lastPosition, center, normal) - center;
  const Vec3 to = camera->ScreenToPlane(finger.position, center, normal) - center;
  // Signed, from -180 to 180, so the shorter way round is taken.
  return Degrees(std::atan2(glm::dot(glm::cross(from, to), normal), glm::dot(from, to)));
}

void Dial::Run() {
  const std::vector<Finger> fingers = OwnFingers();
  if (fingers.empty() || fingers.front().delta() == Vec2(0)) return;
  const float before = _angle;
  SetAngle(_angle + DegreesSwept(fingers.front()));
  if (_angle != before) onTurn(_angle);
}

}  // namespace dawdle::gesture
