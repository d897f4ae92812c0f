#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/core/color.h"
#include "platform/render/texture.h"

namespace dawdle {

/// GLSL ES 3.00 that changes a material's colour before it is lit, and may move its vertices. Declare a uniform for
/// each of `Material::properties`; texture reads give premultiplied alpha.
struct Shader {
  /// Defines `vec4 Surface(vec4 color)`: sRGB with straight alpha in (material x vertex x texture) and out. It may
  /// `discard`, and read `vUv`, `vLocal`, `vLocalNormal` (both in the mesh's space) and `vWorld`.
  std::string surface;
  /// Optional. Defines `vec3 Displace(vec3 position, vec3 normal)`, in the mesh's space. Shadows and bounds ignore it.
  std::string displace;

  static std::shared_ptr<const Shader> Create(std::string surface, std::string displace = "") {
    return std::make_shared<const Shader>(Shader{std::move(surface), std::move(displace)});
  }
};
using ShaderPtr = std::shared_ptr<const Shader>;

enum class Blend {
  Auto,      ///< Opaque while `color.a` is 1, else as `Alpha`: fading the colour just works.
  Alpha,     ///< See-through by the alpha of colour, vertices and texture. Drawn far to near, after opaque things.
  Additive,  ///< Adds light. Hardly shows on a pale backdrop.
  Multiply,  ///< Darkens what is behind.
};

/// A pattern worked out from the position in the object, so the mesh needs no texture coordinates.
enum class Grain { None, WoodX, WoodY, WoodZ, Speckle };  // Wood fibres run along the named axis.

/// How a surface looks. A plain value: each renderer has its own copy, and any field may be changed at any time.
/// Start from a preset of kit/materials.h.
struct Material {
  Color color;
  bool lit = true;          ///< False shows the colour exactly as it is.
  float gloss = 0.5f;       ///< 0 broad and dull highlights, 1 crisp.
  float specular = 0.5f;    ///< Strength of highlights and reflections, 0..1.
  float metallic = 0;       ///< 1 mirrors the studio in the material's colour.
  float translucency = 0;   ///< 0..1: shaded sides glow in the colour, as in jelly, wax or soap.
  float sheen = 0;          ///< 0..1: a pale rim, as on felt or rubber.
  Color emission = kBlack;  ///< Added light, times its alpha.

  TexturePtr texture;  ///< Multiplies the colour. Needs the mesh's `uvs`.
  bool decal = false;  ///< The texture is printed over the colour by its alpha instead.
  Vec2 textureScale{1, 1};
  Vec2 textureOffset{0, 0};

  Grain grain = Grain::None;
  float grainScale = 1;        ///< Rings or specks for each world unit.
  float grainStrength = 0.1f;  ///< How much it darkens and lightens, 0..1.

  Blend blend = Blend::Auto;
  float cutoff = 0;  ///< Above 0, pixels with less alpha are dropped; with `Blend::Auto` the rest are opaque.
  bool doubleSided = false;
  bool depthTest = true;  ///< False draws over whatever is in front.

  ShaderPtr shader;
  /// The shader's uniforms by name: float, vec2, vec3, vec4, vec4 (sRGB), mat4, sampler2D (at most six).
  using Property = std::variant<float, Vec2, Vec3, Vec4, Color, Mat4, TexturePtr>;
  std::map<std::string, Property> properties;
  std::string name;  ///< For the scene's own use.

  bool transparent() const { return blend != Blend::Auto || (color.a < 1 && cutoff <= 0) || !depthTest; }
  void Set(const std::string& property, Property value) { properties[property] = std::move(value); }
  bool Has(const std::string& property) const { return properties.contains(property); }
  /// Throws if the property is missing or of another type.
  template <class T>
  const T& Get(const std::string& property) const {
    return std::get<T>(properties.at(property));
  }

  // Changed copies, for use inside an expression: `kit::Plastic(kWhite).WithTexture(label)`.
  Material WithColor(Color value) const { return With(&Material::color, value); }
  Material WithAlpha(float alpha) const { return WithColor(color.WithAlpha(alpha)); }
  Material WithTexture(TexturePtr value) const { return With(&Material::texture, std::move(value)); }
  Material WithDecal(TexturePtr value) const { return WithTexture(std::move(value)).With(&Material::decal, true); }
  Material WithEmission(Color value) const { return With(&Material::emission, value); }
  Material WithGloss(float value) const { return With(&Material::gloss, value); }
  Material WithBlend(Blend value) const { return With(&Material::blend, value); }
  Material WithShader(ShaderPtr value) const { return With(&Material::shader, std::move(value)); }
  Material Named(std::string value) const { return With(&Material::name, std::move(value)); }
  Material DoubleSided() const { return With(&Material::doubleSided, true); }
  template <class Field>
  Material With(Field Material::*field, std::type_identity_t<Field> value) const {
    Material copy = *this;
    copy.*field = std::move(value);
    return copy;
  }

  bool operator==(const Material&) const = default;
};

}  // namespace dawdle
