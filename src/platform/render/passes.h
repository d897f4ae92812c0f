// The steps of drawing a gathered frame.
#pragma once

#include "platform/render/frame.h"
#include "platform/render/gl_support.h"

namespace dawdle::render {

struct ShadowPictures {
  GLuint map = 0;    ///< Depth, set up for comparing. 0 when nothing casts.
  GLuint floor = 0;  ///< The floor's darkness over the same square. 0 without a floor.
  Rect floorArea;    ///< The part of `floor` that holds any shadow.
};

/// Redraws the pictures only if the casters or the light changed. Changes the framebuffer, viewport and scissor.
ShadowPictures DrawShadows(const Shadows& shadows);

/// Continues the gradient over a whole window, in which the logical screen lies at `screen`.
void DrawMargins(const Frame& frame, PixelRect screen, int width, int height);
/// The gradient with the camera's picture.
void DrawBackdrop(const Frame& frame);
/// Copies `area` of a texture as large as the viewport, into a target that a blit cannot write.
void DrawPixels(GLuint texture, PixelRect area);
/// Darkens whatever has been drawn so far.
void DrawFloorShadow(const Frame& frame, const ShadowPictures& shadows);

/// Draws one camera's meshes over cleared depth and stencil. Returns the number of triangles.
int DrawView(const Frame& frame, const View& view, GLuint shadowMap, int width, int height);

}  // namespace dawdle::render
