// Presets of the one lit material. Leave the colour white for a mesh that has colours of its own.
#pragma once

#include "kit/palette.h"
#include "platform/render/material.h"

namespace dawdle::kit {

inline constexpr Color kSteel = Color::Hex(0xD3DAE6), kGold = Color::Hex(0xF7C95C), kCopper = Color::Hex(0xF0A27C);
inline constexpr Color kBeech = Color::Hex(0xE8B67E), kWalnut = Color::Hex(0x9C6644), kSand = Color::Hex(0xF2D5A0);

Material Silicone(Color color = kWhite);
/// Glossy.
Material Plastic(Color color = kWhite);
/// Clay, chalk, dough, painted walls.
Material Matte(Color color = kWhite);
Material Ceramic(Color color = kCream);
Material Metal(Color color = kSteel);
Material Brass();
Material Wood(Color color = kBeech, Grain fibres = Grain::WoodX);
/// See-through, with a denser rim.
Material Glass(Color color = Color::Hex(0xB8E2FA), float alpha = 0.3f);
/// Wet and glowing from within; opaque unless the colour has alpha.
Material Jelly(Color color = kWhite);
/// Soap, candles, sweets.
Material Wax(Color color = kWhite);
Material Sand(Color color = kSand);
Material Paper(Color color = kCream);
Material Felt(Color color = kWhite);
/// A lit lamp or key: brighter than anything around it, yet still round.
Material Glow(Color color = kYellow);
/// Unlit: exactly this colour.
Material Flat(Color color = kWhite);
/// An unlit picture with its transparency, seen from both sides.
Material Flat(TexturePtr picture);

}  // namespace dawdle::kit
