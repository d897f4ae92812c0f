// Lights flat strokes so that they look dug: a hollow where the finger went, between two ridges of pushed sand.
#pragma once

#include "platform/render/texture.h"

namespace dawdle::sand {

/// Opaque paint is the hollow; paint with this alpha is the ridge.
inline constexpr uint8_t kRidgeAlpha = 235;

/// Brings `lit`, a picture of the same size to lay over the sand, up to date with the `changed` part of `strokes`.
/// `toLight` is a unit vector along the pictures' axes.
void LightStrokes(const Texture& strokes, PixelRect changed, Vec2 toLight, Texture& lit);

}  // namespace dawdle::sand
