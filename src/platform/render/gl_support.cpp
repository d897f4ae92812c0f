/*
 * Sets up what the render passes stand on: a current context, shader text, target textures and
 * scissor areas. The context must be current before a target is created, while reading shaders and
 * working out pixel areas need none.
 */
#include "platform/render/gl_support.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/core/assets.h"

namespace dawdle::render {

// The context is made current without any surface, so there is no window framebuffer and drawing
// has to go to framebuffer objects.
void EnsureContext() {
  if (glGetString(GL_VERSION)) return;
  const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) return;
  }
  throw std::runtime_error(fmt::format("OpenGL ES 3 is not available (EGL error {:#x})", eglGetError()));
}

std::string ShaderSource(const std::string& file) {
  const std::string path = AssetPath("shaders/" + file);
  std::ostringstream text;
  // Inserting a buffer that yields no characters sets the stream's fail bit, so an empty file
  // throws just as a missing one does.
  if (!(text << std::ifstream(path).rdbuf())) throw std::runtime_error("cannot read " + path);
  return "#line 1\n" + text.str();
}

// The storage is immutable: another size needs a new texture. `filter` also serves magnification,
// so it must be GL_NEAREST or GL_LINEAR.
GLuint CreateTarget(GLenum format, int width, int height, GLint filter) {
  GLuint texture;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
  for (GLenum name : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) glTexParameteri(GL_TEXTURE_2D, name, filter);
  for (GLenum name : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, name, GL_CLAMP_TO_EDGE);
  return texture;
}

PixelRect PixelsAround(Rect area, int width, int height, int margin) {
  const Vec2 size(width, height), extra(margin);
  const glm::ivec2 low = glm::clamp(glm::floor(area.min * size) - extra, Vec2(0), size);
  // Clamping to `low` keeps sizes from going negative. Across 101 pixels, 0.25..0.5 with margin 2
  // gives 23 to 53, a width of 30.
  const glm::ivec2 high = glm::clamp(glm::ceil(area.max * size) + extra, Vec2(low), size);
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace dawdle::render
