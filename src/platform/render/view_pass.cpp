/*
 * Draws one view with OpenGL in three stages and counts the triangles: masks mark stencil bits,
 * opaque surfaces come next, and blended ones go over them. `DrawView` sets the state that a whole
 * stage shares, while `ViewPass` works out view-space lights and matrices once and then sets
 * program, uniforms and state for each entry. Uniform values stay in a program between draws, so
 * stamps and remembered values on `SurfaceProgram` decide what to upload again.
 */
#include <glm/gtc/matrix_inverse.hpp>
#include <utility>

#include "platform/render/passes.h"
#include "platform/render/surface_program.h"

namespace dawdle::render {
namespace {

/// The slope of the line of sight at the top of the screen, as reflections see it.
constexpr float kEyeSpread = 0.55f;

enum class Stage { Masks, Opaque, Blended };

std::array<Vec4, 4> MaterialValues(const Material& m, Stage stage) {
  const Vec3 emission = Vec3(m.emission.r, m.emission.g, m.emission.b);
  // Masks write no colour, so the cutoff serves to trim the stencil mark: a cutoff of 0 becomes
  // 0.5 here, yet stays 0 in the other stages. `FeaturesOf` turns the cutoff on for masks to
  // match.
  const float cutoff = stage == Stage::Masks && m.cutoff <= 0 ? 0.5f : m.cutoff;
  const bool seeThrough = stage != Stage::Opaque || cutoff > 0;
  // A highlight's squared radius, and how much of it is its soft edge.
  const float rough = 1 - Clamp01(m.gloss);
  // At gloss 1, `rough` is 0 and the edge 0.065; at gloss 0 it is 0.715, a far wider highlight.
  const float boxEdge = 0.065f + 0.1f * rough + 0.55f * rough * rough * rough,
              softness = Lerp(0.55f, 1.f, rough * 2.5f);
  return {Vec4(m.gloss, m.specular, m.metallic, m.translucency),
          Vec4((m.lit ? emission * emission : emission) * m.emission.a, m.sheen),
          Vec4(m.grainStrength, cutoff, m.decal, seeThrough), Vec4(boxEdge, 1 / (boxEdge * softness), 0, 0)};
}

void SetBlend(Blend blend) {
  // Colours are taken as already multiplied by alpha. Multiply gives source * target + target * (1
  // - alpha): 0.5 at alpha 1 over 0.8 leaves 0.4. The target's own alpha is kept.
  const GLenum source = blend == Blend::Multiply ? GL_DST_COLOR : GL_ONE;
  glBlendFuncSeparate(source, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

// Each group owns one stencil bit: group 2 writes and tests only the value 4, so marks of other
// groups survive. The final mask of 0xFF in `DrawView` covers groups 0 to 7.
void SetMasking(Masking masking, int group) {
  if (masking == Masking::None) return glDisable(GL_STENCIL_TEST);
  const GLuint bit = 1u << group;
  glEnable(GL_STENCIL_TEST);
  glStencilMask(bit);
  glStencilOp(GL_KEEP, GL_KEEP, masking == Masking::Mask ? GL_REPLACE : GL_KEEP);
  glStencilFunc(masking == Masking::Mask ? GL_ALWAYS : masking == Masking::Inside ? GL_EQUAL : GL_NOTEQUAL, bit, bit);
}

// Lives for one `DrawView` call and keeps a reference to the view, which must outlast it.
// `_current` knows only of programs bound through `Use`.
class ViewPass {
 public:
  ViewPass(const Frame& frame, const View& view, bool hasShadows, Vec2 size) : _view(view), _hasShadows(hasShadows) {
    static uint64_t lastStamp = 0;
    _stamp = ++lastStamp;
    const glm::mat3 turn(view.worldToView);
    // Maps pixels to slopes: at height 1100 a pixel is 0.001, and the offset of half the size puts
    // row 0 at -0.55 and row 1100 at 0.55. The height must not be 0.
    const float perPixel = 2 * kEyeSpread / size.y;
    _light = {Vec4(turn * (frame.lightRotation * kBack), frame.shadows.strength), Vec4(frame.keyColor, 0),
              Vec4(frame.ambient, 0),

              Vec4(perPixel, perPixel, size * (-0.5f * perPixel))};
    _viewToWorld = glm::affineInverse(view.worldToView);
    _viewToShadow = frame.shadows.worldToMap * _viewToWorld;
    for (const LampState& lamp : frame.lamps) {
      // A lamp without a spot angle gets -2, below any cosine, and a factor of 3 / 3 = 1 in the
      // next vector. An angle of 60 gives cos 30 = 0.866 and about 22.4; the floor of 1e-4 keeps
      // narrow cones finite.
      const float cosine = lamp.spotAngle > 0 ? std::cos(Radians(lamp.spotAngle / 2)) : -2;
      _lamps.emplace_back(Vec3(view.worldToView * Vec4(lamp.position, 1)), 1 / (lamp.range * lamp.range));
      _lamps.emplace_back(lamp.color, 3 / std::max(1 - cosine, 1e-4f));
      _lamps.emplace_back(turn * lamp.direction, cosine);
    }
  }

  int Draw(const std::vector<Entry>& entries, Stage stage) {
    int triangles = 0;
    for (const Entry& entry : entries) {
      const Material& material = *entry.material;
      SurfaceProgram& program = SurfaceProgram::For(FeaturesOf(entry, stage), material.shader.get());
      if (!program.id) continue;
      Use(program);
      if (const auto values = MaterialValues(material, stage); values != program.materialValues) {
        program.materialValues = values;
        glUniform4fv(program.material, values.size(), &values[0].x);
      }
      program.SetProperties(material);
      if (material.texture) gl::BindTexture(*material.texture);
      SetObject(program, entry);

      material.doubleSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
      // Masks ignore depth, and with the test off OpenGL writes none either, so they leave only
      // stencil marks.
      material.depthTest&& stage != Stage::Masks ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
      glFrontFace(FrontFace(entry.localToWorld));
      SetMasking(entry.masking, entry.maskGroup);
      if (stage == Stage::Blended) SetBlend(material.blend);
      triangles += DrawTriangles(entry.mesh, entry.submesh);
    }
    return triangles;
  }

 private:
  SurfaceFeatures FeaturesOf(const Entry& entry, Stage stage) const {
    const Material& m = *entry.material;
    const bool lit = m.lit && stage != Stage::Masks;
    return {.lit = lit,
            .shadowed = lit && _hasShadows && entry.receiveShadows,
            .metal = lit && m.metallic > 0,
            .twoSided = lit && m.doubleSided,
            .textured = m.texture != nullptr,
            .cutoff = m.cutoff > 0 || stage == Stage::Masks,
            .opaque = stage == Stage::Opaque,
            .grain = m.grain,
            .lamps = lit ? static_cast<int>(_lamps.size() / 3) : 0};
  }

  void Use(SurfaceProgram& program) {
    if (std::exchange(_current, program.id) != program.id) glUseProgram(program.id);
    if (std::exchange(program.viewStamp, _stamp) == _stamp) return;
    glUniformMatrix4fv(program.projection, 1, GL_FALSE, &_view.projection[0][0]);
    glUniformMatrix4fv(program.viewToShadow, 1, GL_FALSE, &_viewToShadow[0][0]);
    glUniformMatrix4fv(program.viewToWorld, 1, GL_FALSE, &_viewToWorld[0][0]);
    glUniform4fv(program.light, _light.size(), &_light[0].x);
    if (!_lamps.empty()) glUniform4fv(program.lamps, _lamps.size(), &_lamps[0].x);
  }

  void SetObject(const SurfaceProgram& program, const Entry& entry) const {
    const Material& material = *entry.material;
    const Mat4 toView = _view.worldToView * entry.localToWorld;
    const Vec3 x = toView[0], y = toView[1], z = toView[2];
    // Cofactors turn normals as the inverse transpose does, and still exist for a thing squashed flat.
    glm::mat3 normals(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    // The sign of this product is that of the determinant. Mirroring x makes it negative and turns
    // the cofactor normals inward, so they are flipped back.
    if (glm::dot(x, normals[0]) < 0) normals = -normals;
    const Vec3 grainScale = Vec3(Length(x), Length(y), Length(z)) * material.grainScale;
    const Color color = material.color * entry.tint;

    std::array<Vec4, 8> values;
    for (int row = 0; row < 3; ++row) {
      values[row] = {toView[0][row], toView[1][row], toView[2][row], toView[3][row]};
      values[3 + row] = {normals[0][row], normals[1][row], normals[2][row], grainScale[row]};
    }
    values[6] = {color.r, color.g, color.b, color.a};
    values[7] = {material.textureScale, material.textureOffset};
    glUniform4fv(program.object, values.size(), &values[0].x);
  }

  const View& _view;
  bool _hasShadows;
  uint64_t _stamp;
  GLuint _current = 0;
  Mat4 _viewToWorld, _viewToShadow;
  std::array<Vec4, 4> _light;
  std::vector<Vec4> _lamps;
};

}  // namespace

int DrawView(const Frame& frame, const View& view, GLuint shadowMap, int width, int height) {
  ViewPass pass(frame, view, shadowMap != 0, Vec2(width, height));
  glActiveTexture(GL_TEXTURE0 + SurfaceProgram::kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadowMap);
  glActiveTexture(GL_TEXTURE0);
  glDepthFunc(GL_LEQUAL);

  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  int triangles = pass.Draw(view.masks, Stage::Masks);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  triangles += pass.Draw(view.opaque, Stage::Opaque);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  triangles += pass.Draw(view.blended, Stage::Blended);

  // `glClear` obeys the depth and stencil write masks, so both must be open again before the next
  // clear.
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  for (GLenum state : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_STENCIL_TEST}) glDisable(state);
  return triangles;
}

}  // namespace dawdle::render
