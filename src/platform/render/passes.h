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

/// Fills the viewport. `screen` is where in it the logical screen lies.
void DrawGradient(const Frame& frame, PixelRect screen);
/// The gradient with the camera's picture and the floor's shadow.
void DrawBackdrop(const Frame& frame, const ShadowPictures& shadows, int width, int height);

/// Draws one camera's meshes over cleared depth and stencil. Returns the number of triangles.
int DrawView(const Frame& frame, const View& view, GLuint shadowMap, int width, int height);

}  // namespace dawdle::render
