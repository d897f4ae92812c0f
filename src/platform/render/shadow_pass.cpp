// One blurred picture from the light serves both the lit surfaces, as a variance shadow map, and the floor.
#include <fmt/format.h>

#include <utility>

#include "platform/render/hasher.h"
#include "platform/render/passes.h"

namespace dawdle::render {
namespace {

constexpr int kBlurRadius = 7;

constexpr const char* kCasterVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uToMap;
out float vDepth;
void main() {
  vec3 place = (uToMap * vec4(aPosition, 1.0)).xyz;
  vDepth = place.z;
  gl_Position = vec4(place.xy * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kCasterFragment = R"(
in float vDepth;
out vec2 depths;
void main() { depths = vec2(vDepth, gl_FrontFacing ? 1000.0 : vDepth); })";

constexpr const char* kCoverVertex = R"(
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0); })";

struct Target {
  int size;
  GLuint texture, framebuffer;
  bool usable;

  Target(GLenum format, int size) : size(size), texture(CreateTarget(format, size, size, GL_LINEAR)) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    usable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }

  void Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size, size);
  }
  void Begin(Vec4 clear) const {
    Bind();
    glClearBufferfv(GL_COLOR, 0, &clear.x);
  }
};

uint64_t KeyOf(const Caster& caster) {
  Hasher hash;
  hash.Add(caster.mesh.get(), caster.mesh->version, caster.localToWorld, caster.submesh, caster.bothSides);
  return hash.value();
}

/// Keeps the least depth of all faces and, apart, of undersides, which tell the floor what touches it. Draws only the
/// casters that `draws` picks, over what the target holds.
template <class Picks>
void DrawDepths(const Shadows& shadows, const std::vector<uint64_t>& keys, Picks draws) {
  static const GLuint program = gl::CompileProgram(kCasterVertex, kCasterFragment);
  static const GLint toMap = glGetUniformLocation(program, "uToMap");
  glEnable(GL_BLEND);
  glBlendEquation(GL_MIN);
  glUseProgram(program);
  for (const bool bothSides : {false, true}) {
    bothSides ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
    for (size_t i = 0; i < shadows.casters.size(); ++i) {
      const Caster& caster = shadows.casters[i];
      if (caster.bothSides != bothSides || !draws(keys[i])) continue;
      glFrontFace(FrontFace(caster.localToWorld));
      const Mat4 matrix = shadows.worldToMap * caster.localToWorld;
      glUniformMatrix4fv(toMap, 1, GL_FALSE, &matrix[0][0]);
      DrawTriangles(caster.mesh, caster.submesh);
    }
  }
  glBlendEquation(GL_FUNC_ADD);
  glDisable(GL_BLEND);
}

/// The least depths of the casters that stood still, kept apart so that a redraw draws only what moved. Since the
/// least of depths does not depend on their order, the map comes out exactly as if every caster were drawn.
class StillCasters {
 public:
  void Draw(const Shadows& shadows, const Target& depths) {
    static const Target still(GL_RG16F, 2 * kShadowSize);
    std::vector<uint64_t> keys(shadows.casters.size());
    std::ranges::transform(shadows.casters, keys.begin(), KeyOf);
    std::vector<uint64_t> sorted = keys;
    std::ranges::sort(sorted);
    auto in = [](const std::vector<uint64_t>& set, uint64_t key) { return std::ranges::binary_search(set, key); };

    const bool kept =
        _worldToMap == shadows.worldToMap && std::ranges::all_of(_drawn, [&](uint64_t key) { return in(sorted, key); });
    const bool grown = std::ranges::any_of(keys, [&](uint64_t key) { return in(_last, key) && !in(_drawn, key); });
    if (!kept || (grown && (_drawn.empty() || ++_redraws > kRedrawsBetweenUpdates))) {
      // What stood still since the last redraw will likely go on doing so.
      _drawn.clear();
      if (still.usable && _worldToMap == shadows.worldToMap) {
        for (uint64_t key : sorted)
          if (in(_last, key) && (_drawn.empty() || _drawn.back() != key)) _drawn.push_back(key);
      }
      _worldToMap = shadows.worldToMap;
      _redraws = 0;
      if (!_drawn.empty()) {
        still.Begin(Vec4(kShadowFar));
        DrawDepths(shadows, keys, [&](uint64_t key) { return in(_drawn, key); });
      }
    }
    _last = std::move(sorted);

    if (_drawn.empty()) {
      depths.Begin(Vec4(kShadowFar));
      DrawDepths(shadows, keys, [](uint64_t) { return true; });
      return;
    }
    depths.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still.framebuffer);
    glBlitFramebuffer(0, 0, still.size, still.size, 0, 0, depths.size, depths.size, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    DrawDepths(shadows, keys, [&](uint64_t key) { return !in(_drawn, key); });
  }

 private:
  static constexpr int kRedrawsBetweenUpdates = 15;

  Mat4 _worldToMap{0};
  std::vector<uint64_t> _drawn, _last;  ///< Sorted: the casters in the still map; those of the last redraw.
  int _redraws = 0;
};

GLuint CompileFilter(int blurRadius) {
  const std::string constants = fmt::format("#define BLUR {}\n#define SHADOW_FAR {:f}\n#define CONTACT_HEIGHT {:f}\n",
                                            blurRadius, kShadowFar, kContactHeight);
  return gl::CompileProgram(kCoverVertex, constants + ShaderSource("shadow_filter.frag"));
}

bool Holds(PixelRect outer, PixelRect inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

GLuint Filter(const Shadows& shadows, GLuint depths, PixelRect area) {
  static const GLuint reduce = CompileFilter(0), blur = CompileFilter(kBlurRadius);
  static const Target targets[] = {{GL_RGBA16F, kShadowSize}, {GL_RGBA16F, kShadowSize}};
  // What each target's passes have written since it was last cleared. Beyond that it still holds the clear value,
  // which the blur reads outside the area; so a pass whose area takes in all of it need not clear again.
  static PixelRect written[std::size(targets)];
  auto run = [&](GLuint source, int to) {
    const Target& target = targets[to];
    !written[to].empty() && Holds(area, written[to]) ? target.Bind() : target.Begin({kShadowFar, 0, 0, 0});
    written[to] = area;
    glBindTexture(GL_TEXTURE_2D, source);
    glEnable(GL_SCISSOR_TEST);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_SCISSOR_TEST);
  };

  Vec4 height(0, 0, -1, kShadowFar);
  Vec2 strength(0);
  if (const auto& floor = shadows.floor) {
    height =
        Vec4(floor->normal, -glm::dot(floor->normal, floor->point)) * glm::inverse(shadows.worldToMap) / shadows.range;
    strength = Vec2(floor->shadow, floor->contact) * shadows.strength;
  }
  glBindVertexArray(0);
  Scissor(area);
  glUseProgram(reduce);
  glUniform4fv(glGetUniformLocation(reduce, "uHeight"), 1, &height.x);
  glUniform2fv(glGetUniformLocation(reduce, "uStrength"), 1, &strength.x);
  run(depths, 0);
  glUseProgram(blur);
  for (int axis : {0, 1}) {
    glUniform2i(glGetUniformLocation(blur, "uStep"), 1 - axis, axis);
    run(targets[axis].texture, 1 - axis);
  }
  return targets[0].texture;
}

}  // namespace

ShadowMap DrawShadows(const Shadows& shadows) {
  static ShadowMap map;
  static uint64_t drawnHash = 0;
  if (shadows.casters.empty()) return {};
  if (std::exchange(drawnHash, shadows.hash) == shadows.hash) return map;

  static const Target depths(GL_RG16F, 2 * kShadowSize);
  static StillCasters still;
  if (!depths.usable) return {};  // A device that cannot draw into half floats goes without shadows.
  still.Draw(shadows, depths);
  // The outermost texels stay empty: they are what everything beyond the map reads.
  const PixelRect wanted = PixelsAround(shadows.area, kShadowSize, kShadowSize, kBlurRadius + 1);
  const Vec2 low = glm::max(Vec2(wanted.x, wanted.y), 1.f);
  const Vec2 high =
      glm::clamp(Vec2(wanted.x + wanted.width, wanted.y + wanted.height), low, glm::max(low, kShadowSize - 1.f));
  const glm::ivec2 corner = low, size = high - low;
  map = {Filter(shadows, depths.texture, {corner.x, corner.y, size.x, size.y}),
         {low / kShadowSize, high / kShadowSize}};
  return map;
}

}  // namespace dawdle::render
