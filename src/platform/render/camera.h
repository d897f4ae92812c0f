#pragma once

#include <array>
#include <cstdint>

#include "platform/core/color.h"
#include "platform/render/listed.h"
#include "platform/render/texture.h"

namespace dawdle {

/// The six planes around what a camera sees.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);
  bool Intersects(const Bounds& box) const;

 private:
  std::array<Vec4, 6> _planes;
};

/// Looks along its object's +z. Screen points are logical pixels from the bottom left, viewport points run 0..1, and
/// the z of both is the distance in front of the camera in world units.
class Camera : public Listed<Camera> {
 public:
  static constexpr Color kUsualTop = Color::Hex(0xFFF3E4), kUsualBottom = Color::Hex(0xFAD9D4);

  bool orthographic = false;
  float fieldOfView = 60;      ///< Vertical, degrees.
  float orthographicSize = 5;  ///< Half the visible height.
  float nearClip = 0.3f;
  float farClip = 1000;
  uint32_t layerMask = ~0u;  ///< Bit n shows the objects of layer n.
  /// Cameras draw from the lowest depth to the highest, each over the last. Only the first draws its backdrop.
  int depth = 0;
  Color backdropTop = kUsualTop;
  Color backdropBottom = kUsualBottom;
  TexturePtr backdropPicture;  ///< Stretched over the gradient.

  /// The enabled camera tagged "MainCamera", else the enabled one of lowest depth; empty if there is none.
  static Ref<Camera> Main();
  /// The enabled cameras in drawing order.
  static std::vector<Ref<Camera>> All();

  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;
  Ray ViewportPointToRay(Vec2 viewport) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
  Vec3 ScreenToWorld(Vec2 screen, float distance) const { return ScreenToWorld(Vec3(screen, distance)); }
  /// Where a screen point lies on a plane; by default z = 0, where 2D scenes are.
  Vec3 ScreenToPlane(Vec2 screen, Vec3 point = {}, Vec3 normal = kBack) const;
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;
  Vec3 WorldToViewport(Vec3 world) const;

  /// Width and height of the view in world units, `distance` in front of the camera.
  Vec2 ViewSize(float distance) const;
  /// Width over height.
  static float aspect();
  bool Shows(int layer) const { return layerMask >> (layer & 31) & 1; }
  Mat4 viewMatrix() const;
  Mat4 projectionMatrix() const;
  Frustum frustum() const { return Frustum(projectionMatrix() * viewMatrix()); }
};

}  // namespace dawdle
