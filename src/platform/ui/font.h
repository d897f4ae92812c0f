// The app's two fonts as distance fields, which stay sharp at any size. Lengths are in ems unless said otherwise.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/texture.h"

namespace dawdle::font {

inline constexpr int kFieldEm = 64;      ///< Texels to the em.
inline constexpr int kFieldSpread = 10;  ///< Texels from the edge (128) to a value of 0 or 255.
inline constexpr int kAtlasWidth = 1024, kAtlasHeight = 2048;
inline constexpr float kLineHeight = 1.25f;
/// From the middle of a line down to its baseline, so that capitals look centred.
inline constexpr float kBaselineDrop = 0.35f;

struct Glyph {
  Rect box;          ///< Of its field, margin included, from the pen on the baseline.
  PixelRect texels;  ///< Empty for a blank.
};

/// Icons are addressed as characters of a private-use plane.
inline constexpr char32_t kFirstIcon = 0xF0000;
constexpr bool IsIcon(char32_t character) { return character >= kFirstIcon; }
/// 0 if there is none of that name.
char32_t FindIcon(std::string_view name);

/// How far the pen moves from `character` to `next` (0 at the end of a line), kerning included.
float Advance(char32_t character, char32_t next);
/// Draws the field into the atlas on first use. The reference stays valid.
const Glyph& GlyphOf(char32_t character);

/// One byte a texel, row 0 at the bottom. Glyphs are only ever added.
struct Atlas {
  std::vector<uint8_t> texels = std::vector<uint8_t>(kAtlasWidth * kAtlasHeight);
  std::vector<PixelRect> added;
};
const Atlas& atlas();

}  // namespace dawdle::font
