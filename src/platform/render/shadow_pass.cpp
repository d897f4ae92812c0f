#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "platform/render/passes.h"

namespace dawdle::render {
namespace {

constexpr int kFloorSize = kShadowSize / 2;
constexpr int kBlurRadius = 8;

constexpr const char* kCasterVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uToClip;
void main() { gl_Position = uToClip * vec4(aPosition, 1.0); })";

constexpr const char* kCoverVertex = R"(
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0); })";

struct Target {
  GLuint texture, framebuffer;

  Target(GLenum format, GLenum attachment, int size) : texture(CreateTarget(format, size, size, GL_LINEAR)) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
  }
};

/// Holds the faces turned away from the light: lit faces then cannot shadow themselves, and the floor learns how near
/// the underside of a thing is.
GLuint DrawMap(const Shadows& shadows) {
  static const GLuint program = gl::CompileProgram(kCasterVertex, "void main() {}");
  static const GLint toClip = glGetUniformLocation(program, "uToClip");
  static const Target map = [] {
    const Target target(GL_DEPTH_COMPONENT32F, GL_DEPTH_ATTACHMENT, kShadowSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    return target;
  }();

  glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
  glViewport(0, 0, kShadowSize, kShadowSize);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // The outermost texels stay empty: they are what everything beyond the map reads.
  glEnable(GL_SCISSOR_TEST);
  glScissor(1, 1, kShadowSize - 2, kShadowSize - 2);
  glEnable(GL_DEPTH_TEST);
  glCullFace(GL_FRONT);
  glUseProgram(program);
  const Mat4 worldToClip = glm::scale(glm::translate(Mat4(1), Vec3(-1)), Vec3(2)) * shadows.worldToMap;
  for (const DrawItem& caster : shadows.casters) {
    caster.material->doubleSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
    glFrontFace(FrontFace(caster.localToWorld));
    const Mat4 matrix = worldToClip * caster.localToWorld;
    glUniformMatrix4fv(toClip, 1, GL_FALSE, &matrix[0][0]);
    DrawTriangles(caster.mesh, caster.submesh);
  }
  glCullFace(GL_BACK);
  for (GLenum state : {GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST}) glDisable(state);
  return map.texture;
}

GLuint DrawFloor(const Shadows& shadows, GLuint map, PixelRect area) {
  auto compile = [](int blur) {
    return gl::CompileProgram(kCoverVertex,
                              fmt::format("#define BLUR {}\n{}", blur, ShaderSource("floor_shadow.frag")));
  };
  static const GLuint measure = compile(0), blur = compile(kBlurRadius);
  static const Target targets[] = {{GL_RG8, GL_COLOR_ATTACHMENT0, kFloorSize},
                                   {GL_RG8, GL_COLOR_ATTACHMENT0, kFloorSize}};
  static const GLuint rawDepth = [] {
    GLuint sampler;
    glGenSamplers(1, &sampler);
    for (GLenum name : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) glSamplerParameteri(sampler, name, GL_NEAREST);
    return sampler;
  }();
  auto run = [&](GLuint source, const Target& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glBindTexture(GL_TEXTURE_2D, source);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_SCISSOR_TEST);
  };

  const FloorState& floor = *shadows.floor;
  const Vec4 plane(floor.normal, -glm::dot(floor.normal, floor.point));
  const Vec4 height = plane * glm::inverse(shadows.worldToMap) / shadows.range;
  glBindVertexArray(0);
  glViewport(0, 0, kFloorSize, kFloorSize);
  Scissor(area);
  glClearColor(0, 0, 0, 0);
  glUseProgram(measure);
  glUniform4fv(glGetUniformLocation(measure, "uHeight"), 1, &height.x);
  glUniform2f(glGetUniformLocation(measure, "uStrength"), floor.shadow * shadows.strength,
              floor.contact * shadows.strength);
  glBindSampler(0, rawDepth);
  run(map, targets[0]);
  glBindSampler(0, 0);
  glUseProgram(blur);
  for (int axis : {0, 1}) {
    glUniform2i(glGetUniformLocation(blur, "uStep"), 1 - axis, axis);
    run(targets[axis].texture, targets[1 - axis]);
  }
  return targets[0].texture;
}

}  // namespace

ShadowPictures DrawShadows(const Shadows& shadows) {
  static ShadowPictures pictures;
  static uint64_t drawnHash = 0;
  if (shadows.casters.empty()) return {};
  if (std::exchange(drawnHash, shadows.hash) == shadows.hash) return pictures;

  pictures = {.map = DrawMap(shadows)};
  if (shadows.floor) {
    const PixelRect area = PixelsAround(shadows.area, kFloorSize, kFloorSize, kBlurRadius + 1);
    pictures.floor = DrawFloor(shadows, pictures.map, area);
    pictures.floorArea = {Vec2(area.x, area.y) / kFloorSize,
                          Vec2(area.x + area.width, area.y + area.height) / kFloorSize};
  }
  return pictures;
}

}  // namespace dawdle::render
