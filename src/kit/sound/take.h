// Shared by the files that make up the sound library.
#pragma once

#include <fmt/format.h>

#include "kit/sound/library.h"
#include "kit/sound/synth.h"

namespace dawdle::kit::sound {

using namespace synth;

/// One take of a library effect: the variant seeds the recipe's dice, and the pitch speeds the result up.
inline AudioClip Take(const char* name, int variant, float pitch, float seconds, Recipe recipe, float peak = 0.5f) {
  pitch = pitch > 0.1f ? std::min(pitch, 8.0f) : 0.1f;
  const auto atPitch = [pitch, recipe = std::move(recipe)](Chance& dice) { return recipe(dice).Speed(pitch); };
  return EffectClip(fmt::format("library/{}/{}", name, variant), seconds / pitch, atPitch, peak);
}

/// Random events whose rate starts at `rate` a second and dies away over `seconds`.
inline Contour Dwindling(float rate, float seconds) {
  return [=](float t) { return rate * std::exp(-4 * t / seconds); };
}

}  // namespace dawdle::kit::sound
