#pragma once

#include "platform/core/color.h"
#include "platform/render/listed.h"

namespace dawdle {

/// The scene's one main light, shining along its object's +z, with the sky-and-ground fill that goes with it.
/// Without one, things are lit from the upper left of the view and cast no shadows.
class KeyLight : public Listed<KeyLight> {
 public:
  /// From the upper left and a little in front, in the camera's space.
  static constexpr Vec3 kUsualDirection{0.48f, -0.54f, 0.69f};

  Color color = Color::Hex(0xFFFBF3);
  float intensity = 1;
  Color ambient = kWhite;    ///< Tints the fill and the reflections: darken it for night.
  float shadowStrength = 1;  ///< 0 turns shadows off.
  /// Shadows exist in a square this wide, across the light and centred on its object. Wider is softer and coarser.
  float shadowRange = 12;
};

/// An unseen plane through its object, facing its +y, that shows the key light's soft shadow and a contact shadow on
/// the backdrop. It hides nothing. One for each scene.
class ShadowFloor : public Listed<ShadowFloor> {
 public:
  Color color = Color::Hex(0x8A86A8);  ///< What full shadow multiplies the backdrop by.
  float shadow = 0.5f;                 ///< Strength of the cast shadow, 0..1.
  float contact = 0.6f;                ///< Strength of the darkening where things touch, 0..1.
};

/// A light without shadows at its object. The three oldest enabled ones count.
class Lamp : public Listed<Lamp> {
 public:
  Color color = Color::Hex(0xFFE2A8);
  float intensity = 1;  ///< 1 about doubles the brightness of what is close.
  float range = 5;      ///< World units at which it has faded out.
  float spotAngle = 0;  ///< Degrees across a cone along +z; 0 shines all round.
};

}  // namespace dawdle
