/*
 * Draws the logical screen into framebuffers of its own, then copies it to the window or reads it
 * into a texture. Draw(), DrawOffscreen() and Capture() gather a frame and hand it to
 * DrawScreen(), which layers backdrop, the screen pass's lower part, floor shadow, meshes and
 * controls. The screen pass, the loose meshes and the triangle count are shared by the three.
 * Draw() alone compares hashes, to leave an unchanged window as it is.
 */
#include "platform/render/renderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "platform/core/screen.h"
#include "platform/render/hasher.h"
#include "platform/render/passes.h"
#include "platform/render/screen_pass.h"
#include "platform/scene/frame.h"
#include "platform/scene/scene.h"

namespace dawdle {
namespace {

using render::Frame;

constexpr int kSamples = 4;

ScreenPass* screenPass = nullptr;
std::vector<render::LooseMesh> looseMeshes;
uint64_t shownHash = 0;
int triangles = 0;

// Loose meshes last until the next Input phase or until the scene is left, so DrawMesh() has to be
// called again for each frame. Drawing does not empty the list, so a capture in the same frame
// shows them too.
void ForgetLooseMeshes() { looseMeshes.clear(); }
const Hook kNewFrame(Phase::Input, ForgetLooseMeshes, -100);
const Hook kSceneLeft(Phase::SceneLeft, ForgetLooseMeshes);

/// A framebuffer of our own, since the window's may lack samples, depth or stencil.
class Target {
 public:
  Target(int samples, bool withDepth) : _samples(samples), _withDepth(withDepth) {}

  GLuint Bind(int width, int height) {
    // The GL objects are made at the first Bind(), so constructing a Target needs no context.
    if (!_framebuffer) {
      glGenFramebuffers(1, &_framebuffer);
      glGenRenderbuffers(2, _buffers);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // Storage is replaced only when the size changes, and its contents are lost then. The
    // framebuffer must be bound already, as the attachments go to the bound one.
    if (const std::pair size(width, height); std::exchange(_size, size) != size) {
      _samples > 0 ? Attach(_buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0) : AttachTexture();
      if (_withDepth) Attach(_buffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    }
    glViewport(0, 0, width, height);
    return _framebuffer;
  }
  /// 0 if it is multisampled.
  GLuint texture() const { return _texture; }

 private:
  void AttachTexture() {
    glDeleteTextures(1, &_texture);
    _texture = render::CreateTarget(GL_RGBA8, _size.first, _size.second, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
  }
  void Attach(GLuint buffer, GLenum format, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // With 0 samples this gives plain storage, which is how a target with a texture gets its depth
    // buffer.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, format, _size.first, _size.second);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  }

  int _samples;
  bool _withDepth;
  GLuint _framebuffer = 0, _texture = 0, _buffers[2] = {};
  std::pair<int, int> _size;
};

// Passes start from this known state and switch on what they need. Unbinding the vertex array
// keeps later index buffer bindings from altering one that belongs to a mesh.
void ResetState() {
  for (GLenum state : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_DITHER})
    glDisable(state);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
}

int RunScreenPass(int (ScreenPass::*draw)(int, int), int width, int height) {
  if (!screenPass) return 0;
  ResetState();
  glEnable(GL_BLEND);
  // Expects colours already multiplied by their alpha: half-clear white arrives as 0.5 in all four
  // channels.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const int drawn = (screenPass->*draw)(width, height);
  ResetState();
  return drawn;
}

int DrawViews(const Frame& frame, GLuint shadowMap, int width, int height) {
  int drawn = 0;
  for (const render::View& view : frame.views) {
    if (view.opaque.empty() && view.blended.empty()) continue;
    // Cleared for each view, so a later camera's meshes are not hidden behind those of an earlier
    // one. The colour stays, since the views share one picture.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    drawn += render::DrawView(frame, view, shadowMap, width, height);
  }
  return drawn;
}

void Copy(GLuint from, GLuint to, PixelRect area, int shiftX = 0, int shiftY = 0) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  const int right = area.x + area.width, top = area.y + area.height;
  // Also resolves a multisampled source. Such a copy needs the same rectangle on both sides, so
  // shifts are for single-sampled sources.
  glBlitFramebuffer(area.x, area.y, right, top, area.x + shiftX, area.y + shiftY, right + shiftX, top + shiftY,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, to);
}

/// The backdrop seldom changes, and copying a picture of it costs less than drawing it again.
void DrawBackdrop(const Frame& frame, GLuint screen, int width, int height) {
  static Target kept(0, false);
  static uint64_t keptHash = 0;
  Hasher hash;
  hash.Add(width, height, frame.backdropTop, frame.backdropBottom);
  hash.Add(frame.backdropPicture ? frame.backdropPicture->version() : 0);
  // Must be bound before the comparison below, which may draw into it. A new size empties it, but
  // the size is in the hash as well, so it is then drawn afresh.
  const GLuint picture = kept.Bind(width, height);
  if (std::exchange(keptHash, hash.value()) != hash.value()) render::DrawBackdrop(frame);
  Copy(picture, screen, {0, 0, width, height});
}

/// Draws the logical screen and returns the framebuffer that holds it, left bound.
GLuint DrawScreen(const Frame& frame, int width, int height, bool withControls) {
  static Target plain(0, false), layered(0, true), smooth(kSamples, true);
  static int loadCount = 0;
  // True for the one draw that follows a scene load, and passed to both clean-ups.
  const bool sceneChanged = std::exchange(loadCount, Scenes::LoadCount()) != Scenes::LoadCount();
  ResetState();
  gl::FreeUnusedTextures(sceneChanged);
  render::FreeUnusedMeshes(sceneChanged);

  // Comes before the target is bound, because it changes framebuffer and viewport, which Bind()
  // sets again.
  const render::ShadowMap shadows = render::DrawShadows(frame.shadows);
  const PixelRect covered = render::PixelsAround(frame.covered, width, height, 2);
  // The target without depth will do when the meshes go to the multisampled one or cover no
  // pixels.
  const GLuint screen = (frame.hasEdges || covered.empty() ? plain : layered).Bind(width, height);
  DrawBackdrop(frame, screen, width, height);
  // Assigned rather than added, which starts the count anew for this frame.
  triangles = RunScreenPass(&ScreenPass::DrawBehind, width, height);
  render::DrawFloorShadow(frame, shadows);
  if (frame.hasEdges) {
    // Multisampled pixels are dear, so only the rectangle around the meshes is drawn that way.
    const GLuint samples = smooth.Bind(width, height);
    // The meshes need the picture so far behind their edges and clear parts. With edges `screen`
    // is `plain`, so its texture holds that picture.
    render::DrawPixels(plain.texture(), covered);
    triangles += DrawViews(frame, shadows.texture, width, height);
    // Leaves `screen` bound again for the controls.
    Copy(samples, screen, covered);
  } else {
    triangles += DrawViews(frame, shadows.texture, width, height);
  }
  if (withControls) triangles += RunScreenPass(&ScreenPass::Draw, width, height);
  return screen;
}

// Does not touch `shownHash`, so captures have no effect on whether the window is redrawn.
GLuint GatherAndDraw(PixelRect screen, bool withControls, Frame& frame) {
  render::EnsureContext();
  if (screenPass) screenPass->Prepare(screen.width, screen.height);
  frame = render::GatherFrame(looseMeshes);
  return DrawScreen(frame, screen.width, screen.height, withControls);
}

}  // namespace

// Keeps the bare pointer: the pass must live until another one, or null, is installed.
void ScreenPass::Install(ScreenPass* pass) { screenPass = pass; }

void Renderer::DrawMesh(MeshPtr mesh, const Mat4& localToWorld, Material material, int layer) {
  looseMeshes.push_back({std::move(mesh), localToWorld, std::move(material), layer});
}

void Renderer::DrawMesh(MeshPtr mesh, Vec3 position, Quat rotation, Material material, int layer) {
  DrawMesh(std::move(mesh), glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), std::move(material), layer);
}

bool Renderer::Draw(int width, int height, bool force) {
  if (width < 1 || height < 1) return false;
  const PixelRect screen = Viewport(width, height);
  Hasher hash;
  hash.Add(width, height, screenPass ? screenPass->Prepare(screen.width, screen.height) : 0);
  const Frame frame = render::GatherFrame(looseMeshes);
  hash.Add(frame.hash);
  // The new hash is stored whether or not `force` is set, so an unforced call right after a forced
  // one can still be skipped.
  if (std::exchange(shownHash, hash.value()) == hash.value() && !force) return false;

  render::EnsureContext();
  const GLuint picture = DrawScreen(frame, screen.width, screen.height, true);
  // Needed when the window's proportions differ from the logical screen's. The margins go over the
  // whole window, so the screen must be copied on top afterwards.
  if (screen.width < width || screen.height < height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    render::DrawMargins(frame, screen, width, height);
  }
  Copy(picture, 0, {0, 0, screen.width, screen.height}, screen.x, screen.y);
  return true;
}

void Renderer::DrawOffscreen(int width, int height) {
  Frame frame;
  GatherAndDraw(Viewport(width, height), true, frame);
}

TexturePtr Renderer::Capture(int width, int height, bool withControls) {
  TexturePtr picture = Texture::Create(width, height);
  const PixelRect screen = Viewport(width, height);
  Frame frame;
  GatherAndDraw(screen, withControls, frame);

  const std::span<Pixel> pixels = picture->pixels();
  for (int y = 0; y < height; ++y) {
    // Measured at the middle of each row, counted from the bottom as glReadPixels does. The screen
    // then overwrites its own rectangle.
    const Color margin = Lerp(frame.backdropBottom, frame.backdropTop, (y + 0.5f - screen.y) / screen.height);
    std::ranges::fill(pixels.subspan(y * width, width), Pixel::From(margin));
  }
  // The rows read are `screen.width` long but lie `width` apart in the picture. The setting is
  // global to the context, hence the reset to 0.
  glPixelStorei(GL_PACK_ROW_LENGTH, width);
  glReadPixels(0, 0, screen.width, screen.height, GL_RGBA, GL_UNSIGNED_BYTE, &pixels[screen.y * width + screen.x]);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  // Blending leaves varying alpha in the framebuffer, while the picture is to be opaque.
  for (Pixel& pixel : pixels) pixel.a = 255;
  return picture;
}

void Renderer::Finish() {
  if (glGetString(GL_VERSION)) glFinish();
}

int Renderer::triangleCount() { return triangles; }

PixelRect Renderer::Viewport(int width, int height) {
  // The smaller ratio makes the whole screen fit. If the logical size were 100 by 200, a window of
  // 300 by 400 would give scale 2 and a screen of 200 by 400 at x = 50. At least one pixel remains
  // each way, so targets are never empty and Capture() can divide by the height.
  const float scale = std::min(width / Screen::kSize.x, height / Screen::kSize.y);
  const glm::ivec2 size = glm::max(glm::round(Screen::kSize * scale), 1.f);
  return {(width - size.x) / 2, (height - size.y) / 2, size.x, size.y};
}

}  // namespace dawdle
