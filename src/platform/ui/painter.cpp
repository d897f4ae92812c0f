/*
 * Turns boxes, sprites and letters into triangles in real pixels and appends them to a draw list.
 * MoveTo has to come first for each object, because it sets the matrix, clip, scale and fade that
 * the drawing calls read. Quad, Fan and Letter each build a small fan of vertices and hand it to
 * Add, which cuts it into triangles and joins them to the last batch where it can.
 */
#include "platform/ui/painter.h"

#include "platform/core/screen.h"
#include "platform/ui/font.h"

namespace dawdle {
namespace {

using Brush = DrawList::Brush;
using Vertex = DrawList::Vertex;

/// A shape whose edge is nowhere near.
constexpr Vec4 kEdgeless{1e4f, 1e4f, 0, 0};
constexpr size_t kMostFanPoints = 8;

// The order runs round the rectangle, so the corners form a valid fan, and positions and texture
// coordinates made here match index by index.
std::array<Vec2, 4> CornersOf(const Rect& r) { return {r.min, {r.min.x, r.max.y}, r.max, {r.max.x, r.min.y}}; }

}  // namespace

Painter::Painter(DrawList& list, Vec2 pixels)
    : _list(list), _screenToPixels{{pixels.x / Screen::kWidth, 0}, {0, pixels.y / Screen::kHeight}} {}

void Painter::MoveTo(const Affine& toScreen, const Rect& clip, float alpha) {
  _toPixels = _screenToPixels * toScreen;
  _clip = {glm::round(_screenToPixels(clip.min)), glm::round(_screenToPixels(clip.max))};
  // The determinant is the factor by which areas grow, so a stretch of 2 by 8 gives a scale of 4.
  // The floor keeps `fringe()` finite for an object scaled to nothing.
  _scale = std::max(std::sqrt(std::abs(_toPixels.determinant())), 1e-4f);
  _alpha = alpha;
}

void Painter::Quad(const std::array<Vec2, 4>& corners, const Sprite& sprite, Color color) {
  const std::array<Vec2, 4> uvs = CornersOf(sprite.region);
  Vertex fan[4];
  for (int i = 0; i < 4; ++i) fan[i] = {_toPixels(corners[i]), {}, uvs[i], kEdgeless, Premultiplied(color)};
  Add(sprite ? Brush::Picture : Brush::Flat, sprite.texture, fan);
}

void Painter::Fan(const Box& box, std::span<const Vec2> polygon) {
  const Vec2 size = box.area.size(), centre = box.area.center();
  const float radius = Clamp(box.radius, 0, std::min(size.x, size.y) / 2);
  const bool upright = _toPixels.x.y == 0 && _toPixels.y.x == 0;
  // A square, upright box is left hard-edged, so that neighbours meet without a seam.
  const bool plain = radius == 0 && box.border <= 0 && box.blur <= 0 && upright;
  const bool opaque = std::min(box.color.a, box.farColor.a) * _alpha >= 1;
  // A texture decides the brush even for a rounded box. Opaque needs both ends of the gradient at
  // full alpha after the fade.
  const Brush brush = box.texture ? Brush::Picture : !plain ? Brush::Box : opaque ? Brush::Opaque : Brush::Flat;
  // In pixels: a 100 by 40 box with radius 10 at scale 2 gives (80, 20) from its centre to those
  // of the corners, then a radius of 20.
  const Vec4 shape = plain ? kEdgeless : Vec4(size / 2 - radius, radius, box.border) * _scale;
  const Vec2 sharpness(1 / std::max(2 * box.blur * _scale, 1.4f), 0);
  const Pixel edge = box.border > 0 ? Premultiplied(box.borderColor) : Pixel{};

  if (box.texture && box.texture->filter == Texture::Filter::Linear) {
    const float texelsAPixel = box.texture->width() * std::abs(box.uv.size().x) / (size.x * _screenToPixels.x.x);
    // Below this, plain filtering looks well enough, and mipmaps take milliseconds to make.
    if (texelsAPixel > 3) box.texture->mipmaps = true;
  }

  Vertex fan[kMostFanPoints];
  const size_t count = std::min(polygon.size(), kMostFanPoints);
  for (size_t i = 0; i < count; ++i) {
    const Vec2 point = plain ? glm::clamp(polygon[i], box.area.min, box.area.max) : polygon[i];
    // This divides by the size, so the box needs an area. Part checks that; a direct caller of Fan
    // must see to it.
    const Vec2 along = (point - box.area.min) / size;
    fan[i] = {_toPixels(point),
              (point - centre) * _scale,
              box.texture ? box.uv.min + box.uv.size() * along : sharpness,
              shape,
              Premultiplied(Lerp(box.color, box.farColor, box.sideways ? along.x : 1 - along.y)),
              edge};
  }
  Add(brush, box.texture, {fan, count});
}

void Painter::Part(const Box& box, const Rect& part) {
  if (HasArea(part) && HasArea(box.area) && Sees(part)) Fan(box, CornersOf(part));
}

void Painter::Letter(char32_t character, Vec2 pen, const Ink& ink) {
  const font::Glyph& glyph = font::GlyphOf(character);
  if (glyph.texels.empty()) return;
  const float pixelsATexel = ink.size * _scale / font::kFieldEm;
  const float spread = font::kFieldSpread * pixelsATexel;
  const float outline = Clamp(ink.outline * _scale, 0, std::max(spread - 1, 0.f));
  // Most of the field's margin is only needed under an outline.
  const float trim = std::max((spread - outline - 1) / pixelsATexel, 0.5f);
  // The quad, in ems, and its texels shrink by the same margin, so the letter keeps its place and
  // size. With a spread of 8 pixels, 2 pixels a texel and no outline, 3.5 texels go from each
  // side.
  const Rect box = Grown(glyph.box, -trim / font::kFieldEm);
  const Vec2 low(glyph.texels.x, glyph.texels.y);
  const auto texels = CornersOf(Grown({low, low + Vec2(glyph.texels.width, glyph.texels.height)}, -trim));
  const auto corners = CornersOf({pen + box.min * ink.size, pen + box.max * ink.size});

  Vertex fan[4];
  for (int i = 0; i < 4; ++i) {
    fan[i] = {_toPixels(corners[i]),
              {std::max(2 * spread, 1.f), outline},
              texels[i] / Vec2(font::kAtlasWidth, font::kAtlasHeight),
              {},
              Premultiplied(ink.color),
              outline > 0 ? Premultiplied(ink.outlineColor) : Pixel{}};
  }
  Add(Brush::Letters, nullptr, fan);
}

Pixel Painter::Premultiplied(Color color) const {
  // An alpha of 0.5 in a group faded to 0.5 gives 0.25, and a red of 1 is then stored as 0.25.
  const float alpha = Clamp01(color.a) * _alpha;
  return Pixel::From({color.r * alpha, color.g * alpha, color.b * alpha, alpha});
}

void Painter::Add(Brush brush, const TexturePtr& texture, std::span<const Vertex> fan) {
  if (!HasArea(_clip) || fan.size() < 3) return;
  const glm::ivec2 corner(_clip.min), size(_clip.size());
  const DrawList::Batch* last = _list.batches.empty() ? nullptr : &_list.batches.back();
  // Only the last batch may grow: joining an earlier one would draw this fan before what came
  // between.
  if (!last || last->brush != brush || last->texture != texture || glm::ivec2(last->clip.x, last->clip.y) != corner ||
      glm::ivec2(last->clip.width, last->clip.height) != size) {
    _list.batches.push_back({brush, texture, {corner.x, corner.y, size.x, size.y}, int(_list.vertices.size()), 0});
  }
  // Four points give the triangles (0, 1, 2) and (0, 2, 3), so six vertices. They go at the end of
  // the list, which keeps the vertices of a batch in one run.
  for (size_t i = 2; i < fan.size(); ++i) {
    _list.vertices.insert(_list.vertices.end(), {fan[0], fan[i - 1], fan[i]});
    _list.batches.back().count += 3;
  }
}

}  // namespace dawdle
