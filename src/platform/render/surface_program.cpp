/*
 * Builds one GL program for each combination of surface features and custom shader source, and
 * keeps it for reuse. `For` finds a program or has `Compile` make it. `Compile` turns the features
 * into preprocessor switches, looks up the fixed uniforms and lists the remaining ones as
 * properties, which `SetProperties` later fills from a material by uniform name.
 */
#include "platform/render/surface_program.h"

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/render/gl_support.h"

namespace dawdle::render {
namespace {

// GL reports an active uniform array with "[0]" after its name, hence those spellings. A fixed
// uniform left out of this list would be treated as a material property.
bool IsBuiltIn(std::string_view name) {
  constexpr std::string_view kNames[] = {"uObject[0]",    "uMaterial[0]", "uLight[0]",  "uLamps[0]", "uProjection",
                                         "uViewToShadow", "uViewToWorld", "uShadowMap", "uTexture"};
  return std::ranges::count(kNames, name) > 0 || name.starts_with("gl_");
}

// An absent property yields `missing` silently; one of the wrong type does so too, but logs an
// error. A `Color` also serves where a vec4 is wanted.
template <class T>
T PropertyOr(const Material& material, const std::string& name, T missing) {
  const auto found = material.properties.find(name);
  if (found == material.properties.end()) return missing;
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  if constexpr (std::is_same_v<T, Vec4>) {
    if (const Color* c = std::get_if<Color>(&found->second)) return {c->r, c->g, c->b, c->a};
  }
  Log::Error("The material property \"{}\" is not of its uniform's type", name);
  return missing;
}

}  // namespace

SurfaceProgram& SurfaceProgram::For(const SurfaceFeatures& features, const Shader* custom) {
  // Keyed by the source, since a scene makes its shaders anew each time it is built.
  static std::map<std::tuple<SurfaceFeatures, std::string, std::string>, SurfaceProgram, std::less<>> programs;
  static const Shader kNone;
  const Shader& shader = custom ? *custom : kNone;
  // Only references, which `std::less<>` can compare with the stored keys, so a hit copies no
  // source strings.
  const auto key = std::tie(features, shader.surface, shader.displace);
  if (const auto found = programs.find(key); found != programs.end()) return found->second;
  SurfaceProgram program;
  program.Compile(features, custom);
  // A failed program is stored too, with id 0, so faulty source is not compiled again at the next
  // request. Map nodes do not move, so references handed out earlier stay valid.
  return programs[key] = std::move(program);
}

void SurfaceProgram::Compile(const SurfaceFeatures& f, const Shader* custom) {
  // Speckle has a switch of its own, so WOOD is 0 for it and otherwise the grain's enum value.
  const bool speckle = f.grain == Grain::Speckle;
  const std::string surface = custom ? custom->surface : "", displace = custom ? custom->displace : "";
  const std::pair<const char*, int> values[] = {{"LIT", f.lit},
                                                {"SHADOWED", f.shadowed},
                                                {"METAL", f.metal},
                                                {"TWO_SIDED", f.twoSided},
                                                {"TEXTURED", f.textured},
                                                {"CUTOFF", f.cutoff},
                                                {"OPAQUE", f.opaque},
                                                {"LAMPS", f.lamps},
                                                {"SPECKLE", speckle},
                                                {"WOOD", speckle ? 0 : static_cast<int>(f.grain)},
                                                {"CUSTOM", !surface.empty()},
                                                {"DISPLACED", !displace.empty()}};
  std::string switches;
  for (const auto& [name, value] : values) switches += fmt::format("#define {} {}\n", name, value);
  id = gl::CompileProgram(switches + ShaderSource("surface.vert") + "#line 1\n" + displace,
                          switches + ShaderSource("surface.frag") + "#line 1\n" + surface);
  if (!id) return;

  // A uniform that the switches compiled out gets location -1, which GL ignores when set.
  auto find = [&](const char* name) { return glGetUniformLocation(id, name); };
  object = find("uObject"), material = find("uMaterial"), light = find("uLight"), lamps = find("uLamps");
  projection = find("uProjection"), viewToShadow = find("uViewToShadow"), viewToWorld = find("uViewToWorld");
  glUseProgram(id);
  glUniform1i(find("uShadowMap"), kShadowUnit);

  GLint count = 0;
  glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[128];
    GLint size;
    GLenum type;
    glGetActiveUniform(id, i, sizeof name, nullptr, &size, &type, name);
    if (!IsBuiltIn(name)) _properties.push_back({name, find(name), type});
  }
}

// The program must be current, since `glUniform*` acts on the one in use. Uniforms of types not
// handled here are skipped. The first sampler takes unit 2, the next unit 3.
void SurfaceProgram::SetProperties(const Material& from) const {
  static const TexturePtr kBlank = Texture::Create(1, 1, kWhite);
  int unit = kFirstPropertyUnit;
  for (const auto& [name, location, type] : _properties) {
    if (type == GL_FLOAT) {
      glUniform1f(location, PropertyOr(from, name, 0.f));
    } else if (type == GL_FLOAT_VEC2) {
      const Vec2 value = PropertyOr(from, name, Vec2(0));
      glUniform2fv(location, 1, &value.x);
    } else if (type == GL_FLOAT_VEC3) {
      const Vec3 value = PropertyOr(from, name, Vec3(0));
      glUniform3fv(location, 1, &value.x);
    } else if (type == GL_FLOAT_VEC4) {
      const Vec4 value = PropertyOr(from, name, Vec4(0));
      glUniform4fv(location, 1, &value.x);
    } else if (type == GL_FLOAT_MAT4) {
      const Mat4 value = PropertyOr(from, name, Mat4(0));
      glUniformMatrix4fv(location, 1, GL_FALSE, &value[0][0]);
    } else if (type == GL_SAMPLER_2D) {
      const TexturePtr texture = PropertyOr(from, name, kBlank);
      glActiveTexture(GL_TEXTURE0 + unit);
      gl::BindTexture(texture ? *texture : *kBlank);
      // Unit 0 is made active again so that later binds do not replace a property's texture.
      glActiveTexture(GL_TEXTURE0);
      glUniform1i(location, unit++);
    }
  }
}

}  // namespace dawdle::render
