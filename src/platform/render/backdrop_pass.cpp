/*
 * Draws what needs no mesh: the backdrop, the margins around the screen, a texture copied into an
 * area, and the shadow on the floor. `DrawQuad` does the drawing for all of them, with a quad
 * whose corners and picture positions travel as uniforms. `UseProgram` must come before it, as
 * uniforms go to the program in use. The programs share their two shader sources and differ only
 * in the switches put before the fragment source.
 */
#include <fmt/format.h>

#include <array>

#include "platform/render/passes.h"

namespace dawdle::render {
namespace {

enum Kind { kGradient, kPicture, kFloor, kCopy };

using Corners = std::array<Vec4, 4>;
const Corners kWholeViewport{Vec4(-1, -1, 0, 1), Vec4(1, -1, 0, 1), Vec4(-1, 1, 0, 1), Vec4(1, 1, 0, 1)};

// Compiles a variant at its first use and keeps it. `kind` is also the index into `programs`, so a
// new kind needs a larger array.
GLuint UseProgram(Kind kind) {
  static GLuint programs[4];
  if (!programs[kind]) {
    const std::string switches = fmt::format("#define PICTURE {:d}\n#define FLOOR {:d}\n#define COPY {:d}\n",
                                             kind == kPicture, kind == kFloor, kind == kCopy);
    programs[kind] = gl::CompileProgram(ShaderSource("backdrop.vert"), switches + ShaderSource("backdrop.frag"));
  }
  glUseProgram(programs[kind]);
  return programs[kind];
}

// Bit 0 of `corner` picks x and bit 1 picks y, so corner 2 is (min.x, max.y). `kWholeViewport` has
// the same order, which the triangle strip relies on.
Vec2 CornerOf(Rect rect, int corner) { return glm::mix(rect.min, rect.max, glm::bvec2(corner & 1, corner & 2)); }

void DrawQuad(GLuint program, const Corners& corners, Rect places) {
  const Vec2 uvs[] = {CornerOf(places, 0), CornerOf(places, 1), CornerOf(places, 2), CornerOf(places, 3)};
  glUniform4fv(glGetUniformLocation(program, "uCorners"), 4, &corners[0].x);
  glUniform2fv(glGetUniformLocation(program, "uPlaces"), 4, &uvs[0].x);
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void Fill(const Frame& frame, Kind kind, Rect places, float edgeShade = 0) {
  const GLuint program = UseProgram(kind);
  glUniform3fv(glGetUniformLocation(program, "uTop"), 1, &frame.backdropTop.r);
  glUniform3fv(glGetUniformLocation(program, "uBottom"), 1, &frame.backdropBottom.r);
  glUniform1f(glGetUniformLocation(program, "uEdgeShade"), edgeShade);
  DrawQuad(program, kWholeViewport, places);
}

}  // namespace

void DrawMargins(const Frame& frame, PixelRect screen, int width, int height) {
  // Places run 0..1 over `screen` and beyond that outside it. With x = 100, width 800 and a window
  // 1000 wide, they go from -0.125 to 1.125.
  const Vec2 origin(screen.x, screen.y), size(screen.width, screen.height);
  // A soft shadow along the screen's edges, so that a desk or a floor that reaches them ends at a card's edge.
  Fill(frame, kGradient, {-origin / size, (Vec2(width, height) - origin) / size}, 0.12f);
}

void DrawBackdrop(const Frame& frame) {
  if (frame.backdropPicture) gl::BindTexture(*frame.backdropPicture);
  Fill(frame, frame.backdropPicture ? kPicture : kGradient, {Vec2(0), Vec2(1)});
}

void DrawPixels(GLuint texture, PixelRect area) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glEnable(GL_SCISSOR_TEST);
  Scissor(area);
  DrawQuad(UseProgram(kCopy), kWholeViewport, {});
  glDisable(GL_SCISSOR_TEST);
}

void DrawFloorShadow(const Frame& frame, const ShadowMap& shadows) {
  const Vec3 along = frame.lightRotation * kForward;
  // The light must fall against the floor's normal. Within about 3 degrees of the floor, the
  // corners would land extremely far away.
  if (!shadows.texture || !frame.shadows.floor || glm::dot(along, frame.shadows.floor->normal) > -0.05f) return;

  // Covers only the part of the floor that lies, along the light, behind the casters.
  const FloorState& floor = *frame.shadows.floor;
  const Mat4 mapToWorld = glm::inverse(frame.shadows.worldToMap);
  const Mat4 worldToClip = frame.views[0].projection * frame.views[0].worldToView;
  Corners corners;
  for (int i = 0; i < 4; ++i) {
    // Moving along the light leaves a point's x and y in the map unchanged, so any depth will do
    // as the start, here 0. Where the ray meets the floor is where that corner's shadow falls.
    const Ray ray{mapToWorld * Vec4(CornerOf(shadows.area, i), 0, 1), along};
    corners[i] = worldToClip * Vec4(ray.OnPlane(floor.point, floor.normal), 1);
  }
  const GLuint program = UseProgram(kFloor);
  glUniform3fv(glGetUniformLocation(program, "uShade"), 1, &floor.color.r);
  glBindTexture(GL_TEXTURE_2D, shadows.texture);
  glEnable(GL_BLEND);
  // Multiplies what is already on the screen by the shader's colour: white changes nothing, and
  // 0.5 halves the brightness.
  glBlendFunc(GL_DST_COLOR, GL_ZERO);
  DrawQuad(program, corners, shadows.area);
  glDisable(GL_BLEND);
}

}  // namespace dawdle::render
