#pragma once

#include <array>

#include "platform/render/gl.h"
#include "platform/render/material.h"

namespace dawdle::render {

/// Which parts of the surface shader a draw needs. Software GL runs both sides of a branch, so each set of features is
/// a program of its own.
struct SurfaceFeatures {
  bool lit = false, shadowed = false, metal = false, twoSided = false, textured = false, cutoff = false, opaque = false;
  Grain grain = Grain::None;
  int lamps = 0;
  auto operator<=>(const SurfaceFeatures&) const = default;
};

struct SurfaceProgram {
  static constexpr int kShadowUnit = 1, kFirstPropertyUnit = 2;

  GLuint id = 0;  ///< 0 if a custom shader is faulty.
  GLint object, material, light, lamps, projection, viewToShadow, viewToWorld;
  uint64_t viewStamp = 0;                   ///< Which view's uniforms it holds.
  std::array<Vec4, 4> materialValues = {};  ///< What `material` holds.

  /// Compiles at first use. The result lives as long as the process.
  static SurfaceProgram& For(const SurfaceFeatures& features, const Shader* custom);
  /// Sets a custom shader's uniforms; those that the material leaves out read zero, or white for a texture.
  void SetProperties(const Material& material) const;

 private:
  struct Uniform {
    std::string name;
    GLint location;
    GLenum type;
  };
  void Compile(const SurfaceFeatures& features, const Shader* custom);

  std::vector<Uniform> _properties;
};

}  // namespace dawdle::render
