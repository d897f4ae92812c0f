#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace dawdle {

/// Turns the scene into pictures.
class Renderer {
 public:
  /// Shows a mesh in this frame only. `color.a` below 1 and the like work as on a `MeshRenderer`; it casts no shadow.
  static void DrawMesh(MeshPtr mesh, const Mat4& localToWorld, Material material, int layer = 0);
  static void DrawMesh(MeshPtr mesh, Vec3 position, Quat rotation, Material material, int layer = 0);

  /// Draws into the current GL context's window of `width` x `height` real pixels. Returns false, with GL untouched,
  /// when the picture would be the same as last time and `force` is off: then do not swap.
  static bool Draw(int width, int height, bool force = false);
  /// The picture a window of that size would show. Makes a GL context if there is none; throws if that fails.
  static TexturePtr Capture(int width, int height, bool withControls = true);
  /// `Capture` without reading the pixels back, for timing together with `Finish`.
  static void DrawOffscreen(int width, int height);
  /// Waits until the device has drawn everything.
  static void Finish();

  /// Triangles in the last picture, not counting the shadow pass.
  static int triangleCount();
  /// Where the logical screen lies in a window of that size, from its bottom left.
  static PixelRect Viewport(int width, int height);
};

}  // namespace dawdle
