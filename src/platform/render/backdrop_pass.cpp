#include <fmt/format.h>

#include <array>

#include "platform/render/passes.h"

namespace dawdle::render {
namespace {

using Corners = std::array<Vec4, 4>;
constexpr Corners kWholeViewport{Vec4(-1, -1, 0, 1), Vec4(1, -1, 0, 1), Vec4(-1, 1, 0, 1), Vec4(1, 1, 0, 1)};

GLuint UseProgram(const Frame& frame, PixelRect screen, bool picture, bool floor) {
  static GLuint programs[2][2];
  GLuint& program = programs[picture][floor];
  if (!program) {
    const std::string switches = fmt::format("#define PICTURE {:d}\n#define FLOOR {:d}\n", picture, floor);
    program = gl::CompileProgram(ShaderSource("backdrop.vert"), switches + ShaderSource("backdrop.frag"));
  }
  glUseProgram(program);
  glUniform3fv(glGetUniformLocation(program, "uTop"), 1, &frame.backdropTop.r);
  glUniform3fv(glGetUniformLocation(program, "uBottom"), 1, &frame.backdropBottom.r);
  const Vec2 scale = 1.f / Vec2(screen.width, screen.height);
  glUniform4f(glGetUniformLocation(program, "uPixelToUv"), scale.x, scale.y, -screen.x * scale.x, -screen.y * scale.y);
  if (picture) gl::BindTexture(*frame.backdropPicture);
  return program;
}

void DrawQuad(GLuint program, const Corners& corners) {
  glUniform4fv(glGetUniformLocation(program, "uCorners"), 4, &corners[0].x);
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

/// Covers only the part of the floor that lies, along the light, behind the casters.
void DrawFloor(const Frame& frame, const ShadowPictures& shadows, PixelRect screen) {
  const FloorState& floor = *frame.shadows.floor;
  const Vec3 along = frame.lightRotation * kForward;
  if (glm::dot(along, floor.normal) > -0.05f) return;

  const Mat4 mapToWorld = glm::inverse(frame.shadows.worldToMap);
  const Mat4 worldToClip = frame.views[0].projection * frame.views[0].worldToView;
  Corners corners;
  std::array<Vec2, 4> places;
  for (int i = 0; i < 4; ++i) {
    places[i] = glm::mix(shadows.floorArea.min, shadows.floorArea.max, glm::bvec2(i & 1, i & 2));
    const Ray ray{mapToWorld * Vec4(places[i], 0.5f, 1), along};
    corners[i] = worldToClip * Vec4(ray.OnPlane(floor.point, floor.normal), 1);
  }
  const GLuint program = UseProgram(frame, screen, frame.backdropPicture != nullptr, true);
  glUniform2fv(glGetUniformLocation(program, "uPlaces"), 4, &places[0].x);
  glUniform3fv(glGetUniformLocation(program, "uShade"), 1, &floor.color.r);
  glUniform1i(glGetUniformLocation(program, "uFloor"), 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadows.floor);
  glActiveTexture(GL_TEXTURE0);
  DrawQuad(program, corners);
}

}  // namespace

void DrawGradient(const Frame& frame, PixelRect screen) {
  DrawQuad(UseProgram(frame, screen, false, false), kWholeViewport);
}

void DrawBackdrop(const Frame& frame, const ShadowPictures& shadows, int width, int height) {
  const PixelRect screen{0, 0, width, height};
  DrawQuad(UseProgram(frame, screen, frame.backdropPicture != nullptr, false), kWholeViewport);
  if (shadows.floor) DrawFloor(frame, shadows, screen);
}

}  // namespace dawdle::render
