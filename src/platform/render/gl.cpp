/*
 * Compiles shader programs and keeps a GL copy of each texture that is drawn. Binding a texture
 * looks up its copy by key, sends whatever changed since the last time and marks it as used.
 * Copies that are forgotten or long unused become orphans, which `FreeUnusedTextures` deletes. One
 * mutex guards the table and the orphans.
 */
#include "platform/render/gl.h"

#include <mutex>
#include <unordered_map>
#include <utility>

#include "platform/core/log.h"

namespace dawdle {
namespace {

/// Scene changes that a texture may go undrawn before its storage is freed.
constexpr int kScenesKept = 2;

struct Stored {
  // 0 until the first bind, as GL never hands out 0 as a texture's name.
  GLuint id = 0;
  int settings = -1;
  int idleScenes = 0;
};

struct TextureStore {
  std::mutex mutex;
  std::unordered_map<uint64_t, Stored> byKey;
  std::vector<GLuint> orphans;
};

/// Never destroyed, since textures in other statics outlive anything declared here.
TextureStore& Store() {
  static auto* store = new TextureStore;
  return *store;
}

bool Attach(GLuint program, GLenum stage, const std::string& source) {
  // GLSL wants `#version` at the very start, so sources must not bring their own. Switches such as
  // `#define` lines follow it as part of `source`.
  const char* parts[] = {"#version 300 es\nprecision highp float;\nprecision highp int;\n", source.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) {
    glAttachShader(program, shader);
  } else {
    char message[1024] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    Log::Error("A shader does not compile: {}", message);
  }
  // An attached shader lives on until its program is deleted, so this is right for success and
  // failure alike.
  glDeleteShader(shader);
  return compiled;
}

}  // namespace

class TextureUploader {
 public:
  static GLuint Bind(const Texture& texture) {
    // Held to the end, because `stored` refers into the table and `ForgetTexture` could otherwise
    // remove the entry meanwhile.
    const std::lock_guard lock(Store().mutex);
    Stored& stored = Store().byKey[texture._device.key];
    stored.idleScenes = 0;
    // Takes the changed area and clears it, so that each change is sent once.
    const PixelRect area = std::exchange(texture._device.stale, {});
    const bool fresh = stored.id == 0;
    if (fresh) glGenTextures(1, &stored.id);
    glBindTexture(GL_TEXTURE_2D, stored.id);
    const bool resettled = std::exchange(stored.settings, texture.settings()) != texture.settings();
    if (resettled) ApplySettings(texture);
    // The smaller levels are made from the full picture, so with mipmaps any change sends
    // everything. Without them the changed rectangle is enough, and new settings alone send no
    // pixels.
    if (fresh || (texture.mipmaps && (resettled || !area.empty()))) {
      SendWhole(texture);
    } else if (!area.empty()) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                      Premultiplied(texture, area).data());
    }
    return stored.id;
  }

 private:
  /// So that filtering never pulls in the colour of invisible pixels.
  static std::vector<Pixel> Premultiplied(const Texture& texture, PixelRect area) {
    std::vector<Pixel> staged(static_cast<size_t>(area.width) * area.height);
    Pixel* to = staged.data();
    for (int y = area.y; y < area.y + area.height; ++y) {
      for (const Pixel p : texture.pixels().subspan(y * texture.width() + area.x, area.width)) {
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 =
        // 100.
        auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * p.a + 127) / 255); };
        *to++ = p.a == 255 ? p : Pixel{scaled(p.r), scaled(p.g), scaled(p.b), p.a};
      }
    }
    return staged;
  }

  /// Halves a picture in place. Software GL is many times slower at making mipmaps itself.
  static void Halve(std::vector<Pixel>& pixels, int& width, int& height) {
    // On a side of one pixel the offset is 0, so that pixel counts twice instead of reading past
    // the end. `stride` keeps the old width for reading. Writes never overtake reads, as the
    // target index is at most the source's. An odd last row or column is dropped.
    const int right = width > 1 ? 1 : 0, up = height > 1 ? width : 0, stride = width;
    width = std::max(width / 2, 1), height = std::max(height / 2, 1);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Pixel* p = &pixels[2 * (y * stride + x)];
        auto mean = [&](uint8_t Pixel::*c) {
          return static_cast<uint8_t>((p[0].*c + p[right].*c + p[up].*c + p[up + right].*c + 2) / 4);
        };
        pixels[y * width + x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
      }
    }
  }

  static void SendWhole(const Texture& texture) {
    int width = texture.width(), height = texture.height();
    std::vector<Pixel> pixels = Premultiplied(texture, {0, 0, width, height});
    for (int level = 0;; ++level) {
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
      // GL samples a mipmapped texture properly only if its levels go down to 1x1: 8x2, 4x1, 2x1,
      // 1x1.
      if (!texture.mipmaps || width * height == 1) return;
      Halve(pixels, width, height);
    }
  }

  static void ApplySettings(const Texture& texture) {
    const GLint filter = texture.filter == Texture::Filter::Linear ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  }
};

namespace gl {

// Returns 0 if a stage does not compile or the program does not link, after logging why. The
// fragment shader is not tried when the vertex shader fails.
GLuint CompileProgram(const std::string& vertex, const std::string& fragment) {
  const GLuint program = glCreateProgram();
  if (Attach(program, GL_VERTEX_SHADER, vertex) && Attach(program, GL_FRAGMENT_SHADER, fragment)) {
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    char message[1024] = "";
    glGetProgramInfoLog(program, sizeof message, nullptr, message);
    Log::Error("A shader does not link: {}", message);
  }
  glDeleteProgram(program);
  return 0;
}

GLuint BindTexture(const Texture& texture) { return TextureUploader::Bind(texture); }

void VertexAttribute(GLuint index, int size, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(index);
  // Integer types are normalized, so an unsigned byte of 255 reads as 1.0. The offset is in bytes
  // within the buffer bound to `GL_ARRAY_BUFFER`, which must be bound before the call.
  glVertexAttribPointer(index, size, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<void*>(offset));
}

void ForgetTexture(uint64_t key) {
  const std::lock_guard lock(Store().mutex);
  // Makes no GL call: the name only waits among the orphans. An unknown key, such as that of a
  // texture never bound, does nothing.
  if (const auto node = Store().byKey.extract(key)) Store().orphans.push_back(node.mapped().id);
}

void FreeUnusedTextures(bool sceneChanged) {
  TextureStore& store = Store();
  const std::lock_guard lock(store.mutex);
  // Counts only when the scene changed, while orphans are deleted at every call. A texture last
  // bound before three changes reaches 3 > 2 and goes. If it is bound again later, it gets a new
  // entry and is sent whole.
  for (auto it = store.byKey.begin(); sceneChanged && it != store.byKey.end();) {
    const bool unused = ++it->second.idleScenes > kScenesKept;
    if (unused) store.orphans.push_back(it->second.id);
    it = unused ? store.byKey.erase(it) : std::next(it);
  }
  glDeleteTextures(static_cast<GLsizei>(store.orphans.size()), store.orphans.data());
  store.orphans.clear();
}

}  // namespace gl
}  // namespace dawdle
