// The steps of drawing a gathered frame.
#pragma once

#include "platform/render/frame.h"
#include "platform/render/gl_support.h"

namespace dawdle::render {

struct ShadowMap {
  GLuint texture = 0;  ///< See shadow_filter.frag. 0 when nothing casts.
  Rect area;           ///< The part of it that holds any shadow.
};

/// Redraws the map only if the casters or the light changed. Changes the framebuffer, viewport and scissor.
ShadowMap DrawShadows(const Shadows& shadows);

/// Continues the gradient over a whole window, in which the logical screen lies at `screen`.
void DrawMargins(const Frame& frame, PixelRect screen, int width, int height);
/// The gradient with the camera's picture.
void DrawBackdrop(const Frame& frame);
/// Copies `area` of a texture as large as the viewport, into a target that a blit cannot write.
void DrawPixels(GLuint texture, PixelRect area);
/// Darkens whatever has been drawn so far.
void DrawFloorShadow(const Frame& frame, const ShadowMap& shadows);

/// Draws one camera's meshes over cleared depth and stencil. Returns the number of triangles.
int DrawView(const Frame& frame, const View& view, GLuint shadowMap, int width, int height);

}  // namespace dawdle::render
