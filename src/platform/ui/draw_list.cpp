/*
 * Replays a finished list of triangles through OpenGL, and hashes the same list so that two
 * pictures can be compared cheaply. Draw uploads all vertices at once, then walks the batches in
 * order, changing shader, texture and scissor between the draw calls. Programs, the atlas texture
 * and the vertex objects are made on first use and kept in function statics, so the same GL
 * context must be current on every call.
 */
#include "platform/ui/draw_list.h"

#include <cstddef>

#include "platform/render/gl.h"
#include "platform/render/hasher.h"
#include "platform/ui/font.h"

namespace dawdle {
namespace {

constexpr char kVertexShader[] = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aLocalAndUv;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aEdgeColor;
uniform vec2 uToClip;
out vec2 local;
out vec2 uv;
out vec4 color;
flat out vec4 shape;
flat out vec4 edgeColor;
void main() {
  local = aLocalAndUv.xy;
  uv = aLocalAndUv.zw;
  shape = aShape;
  color = aColor;
  edgeColor = aEdgeColor;
  gl_Position = vec4(aPosition * uToClip - 1.0, 0.0, 1.0);
})";

// Depth gives the distance to the edge of a rounded box, positive inside. Half a size of (50, 20)
// with radius 8 arrives as shape.xy = (42, 12); at the centre q is (-42, -12), so the depth is 8 +
// 12 = 20, the way to the nearest side. Bordered lays the premultiplied border colour over the
// inside wherever the depth is less than shape.w, with a ramp one pixel wide.
constexpr char kFragmentHead[] = R"(
in vec2 local;
in vec2 uv;
in vec4 color;
flat in vec4 shape;
flat in vec4 edgeColor;
uniform sampler2D uTexture;
out vec4 result;
float Depth() {
  vec2 q = abs(local) - shape.xy;
  return shape.z - length(max(q, 0.0)) - min(max(q.x, q.y), 0.0);
}
vec4 Bordered(vec4 inside, float depth) {
  float band = clamp(shape.w - depth + 0.5, 0.0, 1.0);
  return inside * (1.0 - edgeColor.a * band) + edgeColor * band;
}
)";

const char* FragmentBody(DrawList::Brush brush) {
  switch (brush) {
    case DrawList::Brush::Box:
      // The sharpness in uv.x sets the width of the fade: 1 gives a ramp of one pixel, 1/36 one
      // that runs from 18 pixels outside the edge to 18 inside.
      return R"(
        float depth = Depth();
        result = Bordered(color, depth) * smoothstep(0.0, 1.0, depth * uv.x + 0.5);)";
    case DrawList::Brush::Picture:
      return R"(
        float depth = Depth();
        result = Bordered(texture(uTexture, uv) * color, depth) * clamp(depth + 0.5, 0.0, 1.0);)";
    case DrawList::Brush::Letters:
      // The field holds 0.5 on the letter's edge, and the gain turns it into pixels. Its whole
      // range spans 20 texels, so at one pixel to the texel a gain of 20 gives a ramp of one
      // pixel. Adding local.y moves the edge outwards for the outline, which lies beneath the
      // letter.
      return R"(
        float depth = (texture(uTexture, uv).r - 0.5) * local.x + 0.5;
        result = mix(edgeColor * clamp(depth + local.y, 0.0, 1.0), color, clamp(depth, 0.0, 1.0));)";
    default:
      return "result = color;";
  }
}

void UseBrush(DrawList::Brush brush, int width, int height) {
  // Indexed by Brush, so the array must grow with the enum.
  static struct {
    GLuint program = 0;
    GLint toClip = -1;
  } programs[5];
  // Opaque shares the program of Flat; the two differ only in blending.
  auto& entry = programs[std::max(static_cast<int>(brush), static_cast<int>(DrawList::Brush::Flat))];
  if (!entry.program) {
    entry.program =
        gl::CompileProgram(kVertexShader, std::string(kFragmentHead) + "void main() {" + FragmentBody(brush) + "}");
    entry.toClip = glGetUniformLocation(entry.program, "uToClip");
  }
  glUseProgram(entry.program);
  // Maps pixel 0 to -1 and pixel `width` to 1. It is set on each use because the picture's size
  // may change while the program is kept.
  glUniform2f(entry.toClip, 2.f / width, 2.f / height);
  brush == DrawList::Brush::Opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
}

void BindGlyphAtlas() {
  static GLuint texture = 0;
  // How many entries of `atlas.added` the texture already holds. This works because entries are
  // only appended.
  static size_t sent = 0;
  const font::Atlas& atlas = font::atlas();
  const bool isNew = texture == 0;
  if (isNew) glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  if (isNew) {
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, font::kAtlasWidth, font::kAtlasHeight);
    // The default filter would pick the nearest texel, which makes steps in the field when letters
    // are drawn small.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  // Shelves are filled from the bottom up, so the first unsent glyph also has the lowest row of
  // all the unsent ones.
  if (sent == atlas.added.size()) return;
  // Whole rows, from the shelf of the first new glyph to the top of the tallest.
  const int low = atlas.added[sent].y;
  int high = low;
  for (; sent < atlas.added.size(); ++sent) high = std::max(high, atlas.added[sent].y + atlas.added[sent].height);
  // A row is 1024 bytes, a multiple of every unpack alignment GL allows, so the rows are read
  // without gaps.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, low, font::kAtlasWidth, high - low, GL_RED, GL_UNSIGNED_BYTE,
                  &atlas.texels[low * font::kAtlasWidth]);
}

void BindVertices(const std::vector<DrawList::Vertex>& vertices) {
  using Vertex = DrawList::Vertex;
  static GLuint array = 0, buffer = 0;
  const bool isNew = array == 0;
  if (isNew) glGenVertexArrays(1, &array), glGenBuffers(1, &buffer);
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
  // The vertex array remembers the buffer and the layout below. New data goes into the same buffer
  // object, so the attributes are set only once.
  if (!isNew) return;
  auto attribute = [](GLuint index, int size, GLenum type, size_t offset) {
    gl::VertexAttribute(index, size, type, sizeof(Vertex), offset);
  };
  attribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
  // Four floats starting at `local` also take in `uv`, so these two fields must stay next to each
  // other.
  attribute(1, 4, GL_FLOAT, offsetof(Vertex, local));
  attribute(2, 4, GL_FLOAT, offsetof(Vertex, shape));
  attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  attribute(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, edgeColor));
}

}  // namespace

uint64_t DrawList::Fingerprint() const {
  Hasher hasher;
  // Hashes raw memory, so Vertex must stay free of padding, whose bytes would be arbitrary.
  hasher.AddBytes(vertices.data(), vertices.size() * sizeof(Vertex));
  for (const Batch& batch : batches)
    hasher.Add(batch.brush, batch.clip, batch.count, batch.texture ? batch.texture->version() : 0);
  return hasher.value();
}

int DrawList::Draw(int width, int height) const {
  if (vertices.empty()) return 0;
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  BindVertices(vertices);
  glEnable(GL_SCISSOR_TEST);
  for (const Batch& batch : batches) {
    // The first batch always sets its program, since other code may have changed it since the last
    // Draw. Later ones compare with their neighbour in the vector.
    if (&batch == batches.data() || batch.brush != (&batch - 1)->brush) UseBrush(batch.brush, width, height);
    if (batch.brush == Brush::Letters) BindGlyphAtlas();
    if (batch.texture) gl::BindTexture(*batch.texture);
    // Scissor boxes count from the corner of the window while clips count from the viewport, hence
    // the added origin.
    glScissor(viewport[0] + batch.clip.x, viewport[1] + batch.clip.y, batch.clip.width, batch.clip.height);
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
  }
  // A scissor left on would also cut later clears and draws.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  return static_cast<int>(vertices.size() / 3);
}

}  // namespace dawdle
