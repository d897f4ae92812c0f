/*
 * Fills in the one material struct with values for different stuffs. Each preset names just the
 * fields that matter to it and leaves the others at the struct's defaults, so a change of those
 * defaults reaches the presets too. Sand, paper and felt share `Speckled`, and brass is metal in
 * another colour.
 */
#include "kit/materials.h"

namespace dawdle::kit {
namespace {

// Without gloss the grain does the work: sand is coarse and strong, paper finer and barely
// visible, and felt finest, with a sheen that the other two lack.
Material Speckled(Color color, float specksPerUnit, float strength, float sheen) {
  return {.color = color,
          .gloss = 0,
          .specular = 0.04f,
          .sheen = sheen,
          .grain = Grain::Speckle,
          .grainScale = specksPerUnit,
          .grainStrength = strength};
}

}  // namespace

Material Silicone(Color color) {
  return {.color = color, .gloss = 0.45f, .specular = 0.36f, .translucency = 0.15f, .sheen = 0.2f};
}
Material Plastic(Color color) { return {.color = color, .gloss = 0.8f, .specular = 0.6f}; }
Material Matte(Color color) { return {.color = color, .gloss = 0.05f, .specular = 0.1f}; }
Material Ceramic(Color color) { return {.color = color, .gloss = 0.95f, .specular = 0.8f, .translucency = 0.1f}; }
Material Metal(Color color) { return {.color = color, .gloss = 0.75f, .specular = 0.9f, .metallic = 1}; }
Material Brass() { return Metal(kGold); }

Material Wood(Color color, Grain fibres) {
  // The caller's `fibres` picks the grain, so a part can have its fibres run another way.
  return {.color = color, .gloss = 0.3f, .specular = 0.2f, .grain = fibres, .grainScale = 7, .grainStrength = 0.14f};
}

Material Glass(Color color, float alpha) {
  return {.color = color.WithAlpha(alpha), .gloss = 1, .specular = 1, .translucency = 0.4f};
}

Material Jelly(Color color) { return {.color = color, .gloss = 0.88f, .specular = 0.9f, .translucency = 0.7f}; }
Material Wax(Color color) { return {.color = color, .gloss = 0.5f, .specular = 0.3f, .translucency = 0.45f}; }
Material Sand(Color color) { return Speckled(color, 70, 0.14f, 0); }
Material Paper(Color color) { return Speckled(color, 90, 0.025f, 0); }
Material Felt(Color color) { return Speckled(color, 110, 0.07f, 0.6f); }

Material Glow(Color color) {
  // The base is darkened because the emission is added to it; what shading remains keeps the shape
  // round. The emission has full alpha even if `color` is see-through.
  const Color dimmed = color.Darker(0.3f), emitted = color.Lighter(0.3f).Darker(0.12f).WithAlpha(1);
  return {.color = dimmed, .gloss = 0.7f, .specular = 0.5f, .emission = emitted};
}

Material Flat(Color color) { return {.color = color, .lit = false}; }
Material Flat(TexturePtr picture) {
  // Alpha blending lets the picture's clear parts show what lies behind.
  return {.lit = false, .texture = std::move(picture), .blend = Blend::Alpha, .doubleSided = true};
}

}  // namespace dawdle::kit
