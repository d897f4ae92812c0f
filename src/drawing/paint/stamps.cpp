/*
 * Writes brush marks into the canvas bytes, either one stamp at a time or along a line. The stamps
 * clip their box to the canvas first, so their inner loops can index the buffers directly, and
 * then blend or overwrite pixel by pixel. Most line methods walk from point to point and call a
 * stamp at intervals, while DrawLineBrush writes its band itself and heeds neither the lock mask,
 * nor blending, nor black. Patterns are looked up by canvas position, so neighbouring stamps
 * continue one picture instead of each starting it afresh.
 */
#include "drawing/paint/pixel_painter.h"

namespace dawdle::paint {
namespace {

// The cast drops the fraction, so repeated blending towards a brighter value can stop short of it:
// halfway from 254 to 255 is 254.5, which is stored as 254 again.
uint8_t Mix(uint8_t under, uint8_t over, float amount) { return static_cast<uint8_t>(Lerp(under, over, amount)); }

Pixel Mix(Pixel under, Pixel over, float amount, float alphaAmount) {
  return {Mix(under.r, over.r, amount), Mix(under.g, over.g, amount), Mix(under.b, over.b, amount),
          Mix(under.a, over.a, alphaAmount)};
}

/// Bytes read as a picture, stored column by column, that tiles the canvas from its origin.
struct Tiling {
  const Bytes& bytes;
  int width, height;

  // Has to hold before At is called, which divides by these sizes.
  bool usable() const { return width > 0 && height > 0 && !bytes.empty(); }
  /// For points of the canvas.
  Pixel At(int x, int y) const { return From(4 * (static_cast<size_t>(x % width) * width + y % height)); }
  Pixel At(Vec2 point) const {
    const auto wrap = [](float value, float length) { return Clamp(Repeat(value, length), 0, length); };
    return From(static_cast<size_t>(wrap((wrap(point.y, height) + wrap(point.x, width) * width) * 4, bytes.size())));
  }
  Pixel From(size_t first) const {
    // A read that runs past the end goes on from the start, byte by byte. In 16 bytes, a pixel
    // that begins at 14 is made of bytes 14, 15, 0 and 1.
    if (first + 4 <= bytes.size()) return PixelAt(bytes, first);
    const auto byte = [&](size_t offset) { return bytes[(first + offset) % bytes.size()]; };
    return {byte(0), byte(1), byte(2), byte(3)};
  }
};

// With `useLockArea` on and no mask of the canvas's size, nothing is stamped at all.
bool CanStamp(const PixelPainter& p) { return p.Fits(p.pixels) && (!p.useLockArea || p.Fits(p.lockMaskPixels)); }
bool Locked(const PixelPainter& p, size_t index) { return p.useLockArea && p.lockMaskPixels[index] != 1; }

/// The part of a box that lies on the canvas, as first and one past last.
struct Clipped {
  // The far sides are clamped to no less than the near ones, so a box off the canvas comes out
  // empty and not inverted. On a canvas 100 wide, x = -5 with width 20 gives 0 to 15, and x = 120
  // gives 100 to 100.
  Clipped(const PixelPainter& p, int64_t x, int64_t y, int64_t width, int64_t height)
      : left(std::clamp<int64_t>(x, 0, p.texWidth)),
        right(std::clamp<int64_t>(x + width, left, p.texWidth)),
        bottom(std::clamp<int64_t>(y, 0, p.texHeight)),
        top(std::clamp<int64_t>(y + height, bottom, p.texHeight)) {}
  // Members are initialised in this order, and `right` and `top` are computed from `left` and
  // `bottom`, so the order must stay.
  int left, right, bottom, top;
};

/// Replaces each pixel of a disc with `paint(x, y, its colour)`.
template <class Paint>
void StampDisc(PixelPainter& p, int cx, int cy, int64_t radius, Paint paint) {
  if (!CanStamp(p)) return;
  // Only the centre decides: a disc centred on black is dropped whole, while black under the rest
  // of a disc is painted over. A centre off the canvas is not tested, and the part that reaches in
  // is still painted.
  if (!p.canDrawOnBlack && p.OnCanvas(cx, cy) && IsBlack(PixelAt(p.pixels, p.IndexOf(cx, cy)))) return;
  const Clipped box(p, cx - radius, cy - radius, 2 * radius, 2 * radius);
  for (int y = box.bottom; y < box.top; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      const int64_t dx = x - cx, dy = y - cy;
      const size_t index = p.IndexOf(x, y);
      // The rim itself is left out, so a radius of 24 paints 47 pixels across, and a radius of 1
      // only the centre.
      if (dx * dx + dy * dy >= radius * radius || Locked(p, index)) continue;
      PutPixel(p.pixels, index, paint(x, y, PixelAt(p.pixels, index)));
    }
  }
}

/// Stamps every (`spacing` + 1)-th point of a line.
template <class Stamp>
void StampLine(glm::ivec2 at, glm::ivec2 end, int spacing, Stamp stamp) {
  const int dx = std::abs(end.x - at.x), dy = -std::abs(end.y - at.y);
  const int sx = end.x > at.x ? 1 : -1, sy = end.y > at.y ? 1 : -1;
  for (int error = dx + dy, count = 1;; ++count) {
    // The count starts at 1, so the start is stamped only when `spacing` is 0, and a line shorter
    // than the spacing may leave no mark. With a spacing of 12, a level line from 0 to 40 is
    // stamped at 12, 25 and 38.
    if (count > spacing) {
      stamp(at.x, at.y);
      count = 0;
    }
    if (at == end) return;
    // Both tests use the error from before either step, so one pass can move along both axes.
    const int doubled = 2 * error;
    if (doubled > dy) error += dy, at.x += sx;
    if (doubled < dx) error += dx, at.y += sy;
  }
}

}  // namespace

Pixel ToPixel(Color color) {
  const auto byte = [](float channel) { return static_cast<uint8_t>(std::nearbyint(Clamp01(channel) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bytes BytesOf(const Texture& texture) {
  const auto* first = reinterpret_cast<const uint8_t*>(texture.pixels().data());
  return {first, first + texture.pixels().size_bytes()};
}

void PixelPainter::DrawCircle(int x, int y) {
  const float amount = brushAlphaStrength * paintColor.a / 255;
  // Paint that is not opaque tints the canvas and leaves its alpha alone.
  const float alphaAmount = paintColor.a == 255 ? brushAlphaStrength : 0;
  StampDisc(*this, x, y, brushSize, [&](int, int, Pixel under) {
    return useAdditiveColors ? Mix(under, paintColor, amount, alphaAmount) : paintColor;
  });
}

void PixelPainter::DrawPatternCircle(int x, int y, const Bytes& patternSource, int size) {
  const Tiling pattern{patternSource, customPatternWidth, customPatternWidth};
  if (!pattern.usable()) return;
  StampDisc(*this, x, y, size, [&](int px, int py, Pixel under) {
    const Pixel over = pattern.At(px, py);
    if (!useAdditiveColors) return over;
    // A transparent pattern pixel leaves the canvas as it was when blending, but is copied with
    // its alpha when overwriting.
    const float amount = brushAlphaStrength * over.a / 255;
    return Mix(under, over, amount, amount);
  });
}

void PixelPainter::DrawRectangle(int px, int py) {
  const Clipped box(*this, px - customBrushWidth / 2, py - customBrushHeight / 2, customBrushWidth, customBrushHeight);
  // Without rows, the iterator to the first row could lie beyond the buffer. A box without columns
  // just copies nothing.
  if (!Fits(pixels) || box.bottom == box.top) return;
  for (int x = box.left; x < box.right; ++x) PutPixel(pixels, IndexOf(x, box.bottom), paintColor);
  const auto firstRow = pixels.begin() + IndexOf(box.left, box.bottom);
  for (int y = box.bottom + 1; y < box.top; ++y) {
    std::copy_n(firstRow, 4 * (box.right - box.left), pixels.begin() + IndexOf(box.left, y));
  }
}

void PixelPainter::DrawCustomBrush2(int px, int py) {
  const Tiling pattern{patternBrushBytes, customPatternWidth, customPatternHeight};
  if (!CanStamp(*this) || (brushMode == BrushProperties::Pattern && !pattern.usable())) return;
  const int left = px - customBrushWidthHalf, bottom = py - customBrushWidthHalf;
  const Vec2 half = Vec2(customBrushWidth, customBrushHeight) * 0.5f;
  const Clipped box(*this, left, bottom, customBrushWidth, customBrushHeight);
  for (int y = box.bottom; y < box.top; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      // The cell counts from the unclipped corner, so a brush cut off by the border shows its
      // right part: with `left` at -3, canvas column 0 takes brush column 3.
      const size_t index = IndexOf(x, y), cell = 4 * (static_cast<size_t>(y - bottom) * customBrushWidth + x - left);
      if (cell + 4 > customBrushBytes.size()) continue;
      const Pixel under = PixelAt(pixels, index), brush = PixelAt(customBrushBytes, cell);
      // Black is tested here for each pixel, not just at the centre as for discs. Transparent
      // brush pixels are skipped even when overwriting.
      if ((!canDrawOnBlack && IsBlack(under)) || brush.a == 0 || Locked(*this, index)) continue;

      Pixel over = paintColor;
      if (brushMode == BrushProperties::Clear) over = clearColor;
      if (brushMode == BrushProperties::Simple) over = brush;
      if (brushMode == BrushProperties::Pattern) over = pattern.At(Vec2(x - left, y - bottom) - half + Vec2(px, py));
      // The float divisor matters: whole-number division would turn each alpha below 255 into 0.
      const float amount = useCustomBrushAlpha ? brush.a / 255.f : brushAlphaStrength * paintColor.a / 255;
      PutPixel(pixels, index, useAdditiveColors ? Mix(under, over, amount, amount) : over);
    }
  }
}

void PixelPainter::DrawPoint(int pixel) {
  if (pixel >= 0 && static_cast<size_t>(pixel) + 4 <= pixels.size()) PutPixel(pixels, pixel, paintColor);
}

void PixelPainter::DrawPoint(int x, int y) {
  const Tiling pattern{patternBrushBytes, customPatternWidth, customPatternWidth};
  const bool isPattern = brushMode == BrushProperties::Pattern;
  if (!Fits(pixels) || !OnCanvas(x, y) || (isPattern && !pattern.usable())) return;
  PutPixel(pixels, IndexOf(x, y), isPattern ? pattern.At(x, y) : paintColor);
}

void PixelPainter::DrawLine(Vec2 start, Vec2 end) {
  StampLine(start, end, brushSize / 2, [this](int x, int y) { DrawCircle(x, y); });
}

void PixelPainter::DrawLineWithVectorBrush(Vec2 start, Vec2 end) {
  // The smaller side sets the spacing, so that stamps overlap in whichever direction the line
  // runs. A 40 by 10 brush gives 5, a stamp at every sixth point.
  const int spacing = std::min(customBrushWidth / 2, customBrushHeight / 2);
  StampLine(start, end, spacing, [this](int x, int y) { DrawRectangle(x, y); });
}

void PixelPainter::DrawLineWithBrush(Vec2 start, Vec2 end) {
  StampLine(start, end, brushSize / 2, [this](int x, int y) { DrawCustomBrush2(x, y); });
}

void PixelPainter::DrawLineWithPattern(Vec2 start, Vec2 end) {
  StampLine(start, end, brushSize / 2, [this](int x, int y) { DrawPatternCircle(x, y); });
}

void PixelPainter::DrawLineBrush(Vec2 start, Vec2 end, int size, bool isPattern, const Bytes& patternSource) {
  const Tiling pattern{patternSource, customPatternWidth, customPatternHeight};
  if (!Fits(pixels) || (isPattern && !pattern.usable())) return;
  const auto write = [&](glm::ivec2 q) {
    if (OnCanvas(q.x, q.y)) PutPixel(pixels, IndexOf(q.x, q.y), isPattern ? pattern.At(q.x, q.y) : paintColor);
  };

  glm::ivec2 at(start);
  const glm::ivec2 last(end), reach = 2 * glm::abs(last - at);
  const glm::ivec2 step(last.x >= at.x ? 1 : -1, last.y >= at.y ? 1 : -1);
  // The longer axis advances by one pixel each time, and a tie goes to y. The band is widened
  // along the other axis, so a slanted one is thinner when measured at right angles.
  const int along = reach.y < reach.x ? 0 : 1, across = 1 - along;
  // Stops one short of the end. From x = 0 to 5 on a level line it writes 1 to 4, and points at
  // most one apart give nothing, which is why PaintLineSegment adds discs.
  for (int error = reach[across] - reach[along] / 2; std::abs(at[along] - last[along]) > 1; error += reach[across]) {
    at[along] += step[along];
    if (error >= 0) {
      at[across] += step[across];
      error -= reach[along];
    }
    write(at);
    const glm::ivec2 sideways(along, across);
    // An even size reaches one pixel further to the lower side: size 4 covers the offsets -2 to 1.
    for (int i = 0; i < size; ++i) write(at + sideways * (i - size / 2));
  }
}

}  // namespace dawdle::paint
