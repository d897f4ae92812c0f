#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace dawdle {

/// sRGB with straight alpha, each 0..1. Starts opaque white.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  /// Each 0..1; the hue wraps.
  static Color Hsv(float hue, float saturation, float value) {
    auto channel = [&](float shift) {
      return value * Lerp(1.f, Clamp01(std::abs(Repeat(hue + shift, 1) * 6 - 3) - 1), saturation);
    };
    return {channel(0), channel(2 / 3.f), channel(1 / 3.f), 1};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Moves `amount` of the way to white.
  constexpr Color Lighter(float amount) const {
    return {Lerp(r, 1.f, amount), Lerp(g, 1.f, amount), Lerp(b, 1.f, amount), a};
  }
  /// Moves `amount` of the way to black.
  constexpr Color Darker(float amount) const { return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a}; }
  /// The same colour in linear light.
  Vec4 Linear() const {
    auto decode = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return {decode(r), decode(g), decode(b), a};
  }

  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kClear{0, 0, 0, 0};

constexpr Color Lerp(Color x, Color y, float t) {
  return {Lerp(x.r, y.r, t), Lerp(x.g, y.g, t), Lerp(x.b, y.b, t), Lerp(x.a, y.a, t)};
}

}  // namespace dawdle
