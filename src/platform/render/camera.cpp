/*
 * Turns a camera's settings and its object's pose into matrices, rays and conversions between
 * screen, viewport and world, and picks which cameras count. The conversions all rest on
 * `ViewSize`, the extent of the view at a given distance, so both directions agree. Screen points
 * are scaled to viewport points first and then take the same path.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/screen.h"

namespace dawdle {

// A point is inside when -w <= x, y, z <= w in clip space, so each plane is the last row plus or
// minus another. Even `i` gives the lower side of an axis, odd the upper. The planes are not
// normalized, so only the sign of a distance counts.
Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int i = 0; i < 6; ++i) _planes[i] = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
}

bool Frustum::Intersects(const Bounds& box) const {
  if (box.empty()) return false;
  const Vec3 center = box.center(), extents = box.extents();
  // Tests the corner that lies furthest along each plane's normal. With plane (1, 0, 0, 1), centre
  // x -3 and extent 1, the sum is -3 + 1 + 1 = -1: outside. A box beyond an edge of the view may
  // still pass.
  return std::ranges::all_of(_planes, [&](const Vec4& plane) {
    return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), extents) + plane.w >= 0;
  });
}

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Camera*> cameras = Running();
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  return {cameras.begin(), cameras.end()};
}

Ref<Camera> Camera::Main() {
  // Not `Running`, so that a scene's builder can already use the camera it has just made.
  auto rank = [](const Camera* camera) { return std::pair(camera->object()->tag != "MainCamera", camera->depth); };
  Camera* best = nullptr;
  for (Camera* camera : Existing()) {
    if (!camera->enabled() || !camera->object() || !camera->object()->activeInHierarchy()) continue;
    // A tagged camera of depth 5 ranks (false, 5) and beats an untagged one of depth 0 at (true,
    // 0). Among equals the first found stays.
    if (!best || rank(camera) < rank(best)) best = camera;
  }
  return best;
}

float Camera::aspect() { return Screen::kSize.x / Screen::kSize.y; }

Vec2 Camera::ViewSize(float distance) const {
  return Vec2(aspect(), 1) * (2 * (orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView / 2))));
}

Mat4 Camera::viewMatrix() const {
  // Moves the point first and turns it second. The conjugate is the inverse only while the
  // rotation has unit length.
  return glm::translate(glm::mat4_cast(glm::conjugate(object()->rotation())), -object()->position());
}

Mat4 Camera::projectionMatrix() const {
  if (!orthographic) return glm::perspectiveLH_NO(Radians(fieldOfView), aspect(), nearClip, farClip);
  const Vec2 half = ViewSize(0) / 2;
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  const Vec3 local((Vec2(viewport) - 0.5f) * ViewSize(viewport.z), viewport.z);
  return object()->position() + object()->rotation() * local;
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Vec3 local = object()->DirectionToLocal(world - object()->position());
  // A depth near zero is replaced to avoid dividing by zero. Behind a perspective camera x and y
  // come out mirrored, so check that z is positive.
  return {Vec2(local) / ViewSize(std::abs(local.z) < 1e-6f ? 1e-6f : local.z) + 0.5f, local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const { return ViewportToWorld(screen / Vec3(Screen::kSize, 1)); }
Vec3 Camera::WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Vec3(Screen::kSize, 1); }

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
  const Vec3 local = orthographic ? kForward : Normalized(Vec3((viewport - 0.5f) * ViewSize(1), 1));
  return {ViewportToWorld(Vec3(viewport, nearClip)), object()->DirectionToWorld(local)};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const { return ViewportPointToRay(screen / Screen::kSize); }

Vec3 Camera::ScreenToPlane(Vec2 screen, Vec3 point, Vec3 normal) const {
  return ScreenPointToRay(screen).OnPlane(point, normal);
}

}  // namespace dawdle
