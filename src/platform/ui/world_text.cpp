/*
 * Draws text into a white texture whose alpha holds the letters, and shows it as a sprite.
 * TextSprite lays the text out, sizes the texture and has Stamp sample each glyph from the font's
 * distance field. WorldText keeps the last inputs and makes a new texture only when text,
 * alignment or resolution changes; a new size or colour costs no redraw.
 */
#include "platform/ui/world_text.h"

#include "platform/ui/font.h"
#include "platform/ui/text_layout.h"

namespace dawdle {
namespace {

constexpr float kMarginEms = 0.125f;
constexpr float kLargestSide = 4096;

/// 0..1, between the four texels around a point of the atlas.
float SampleField(const uint8_t* texels, Vec2 point) {
  // Texel centres lie at halves: x 10.5 reads texel 10 alone, and x 11 mixes 10 and 11 equally.
  // The right and lower neighbours are read too, so the point must keep clear of the atlas's far
  // edges.
  const Vec2 corner = glm::floor(point - 0.5f), mix = point - 0.5f - corner;
  const uint8_t* low = texels + static_cast<int>(corner.y) * font::kAtlasWidth + static_cast<int>(corner.x);
  const uint8_t* high = low + font::kAtlasWidth;
  return Lerp(Lerp(low[0], low[1], mix.x), Lerp(high[0], high[1], mix.x), mix.y) / 255;
}

void Stamp(Texture& target, const font::Glyph& glyph, Vec2 pen, float pixels) {
  if (glyph.texels.empty()) return;
  const float texelsAPixel = font::kFieldEm / pixels;
  const Vec2 origin = pen + glyph.box.min * pixels, firstTexel(glyph.texels.x, glyph.texels.y);
  const float trim = font::kFieldSpread / 2.f / texelsAPixel;
  // Takes the pixels whose centres lie inside the trimmed box, cut to the texture; `to` is
  // exclusive.
  const glm::ivec2 from = glm::max(glm::ceil(origin + trim - 0.5f), 0.f);
  const glm::ivec2 to = glm::min(glm::floor(pen + glyph.box.max * pixels - trim + 0.5f), target.size());
  const uint8_t* texels = font::atlas().texels.data();
  // Sharpens the edge to suit the scale: with a gain of 8, alpha climbs from 0 to 1 while the
  // field goes from 0.4375 to 0.5625.
  const float gain = std::max(2 * font::kFieldSpread / texelsAPixel, 1.f);
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      const float field = SampleField(texels, firstTexel + (Vec2(x, y) + 0.5f - origin) * texelsAPixel);
      uint8_t& alpha = target.pixels()[y * target.width() + x].a;
      // Glyph boxes can overlap, and taking the larger alpha keeps a letter from erasing its
      // neighbour.
      alpha = std::max<uint8_t>(alpha, Clamp01((field - 0.5f) * gain + 0.5f) * 255);
    }
  }
}

}  // namespace

Sprite TextSprite(std::string_view text, float pixels, TextAlign align) {
  const TextLayout layout = TextLayout::Of(text, 0);
  const Vec2 ems = layout.extent + 2 * kMarginEms;
  // Lowers the resolution so that the longer side fits: 50 ems at 96 pixels would need 4800, so
  // the em becomes 81.92. The margins keep the divisor above zero for an empty text.
  const float em = Clamp(pixels, 1, kLargestSide / std::max(ems.x, ems.y));
  const glm::ivec2 size = glm::ceil(ems * em);
  const TexturePtr texture = Texture::Create(size.x, size.y, kWhite.WithAlpha(0));
  const float side = static_cast<int>(align) / 2.f;
  layout.ForEachLetter(side, [&](char32_t character, Vec2 pen) {
    Stamp(*texture, font::GlyphOf(character), (pen + kMarginEms) * em, em);
  });
  texture->mipmaps = true;
  texture->Changed();
  // The pivot sits on the aligned edge of the text, not of the margin, and is divided by the size
  // after rounding up.
  const Vec2 pivot = (layout.extent * Vec2(side, 0.5f) + kMarginEms) * em / texture->size();
  return {.texture = texture, .pivot = pivot, .pixelsPerUnit = em};
}

void WorldText::Refresh() {
  if (text != _drawnText || align != _drawnAlign || pixels != _drawnPixels) {
    sprite = TextSprite(_drawnText = text, _drawnPixels = pixels, _drawnAlign = align);
    _pixelsAnEm = sprite.pixelsPerUnit;
  }
  // Starts from the saved value, since the sprite's own is overwritten here. An em of 96 pixels at
  // size 0.5 gives 192 pixels a unit.
  sprite.pixelsPerUnit = _pixelsAnEm / std::max(size, 1e-6f);
}

void WorldText::Collect(const Camera& camera, std::vector<DrawItem>& items) {
  Refresh();
  SpriteRenderer::Collect(camera, items);
}

}  // namespace dawdle
