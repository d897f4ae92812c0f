// The painting engine against a plain, slow restatement of its arithmetic, on many small random canvases.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <random>

#include "drawing/paint/pixel_painter.h"

namespace dawdle::paint {
namespace {

/// The same operations written cell by cell, in the order that the painting rules give them.
class Reference {
 public:
  explicit Reference(PixelPainter& p) : p(p) {}

  void DrawCircle(int x, int y) {
    const Pixel paint = p.paintColor;
    const float t = p.brushAlphaStrength * paint.a / 255;
    // Alpha moves towards the paint only when the paint is fully opaque; translucent paint leaves
    // the canvas alpha as it was.
    const float u = paint.a == 255 ? 1 : 0;
    Disc(x, y, p.brushSize, [&](int, int, uint8_t* d) {
      if (!p.useAdditiveColors) return Put(d, paint);
      Put(d, {Blend(d[0], paint.r, t), Blend(d[1], paint.g, t), Blend(d[2], paint.b, t),
              Blend(d[3], paint.a, p.brushAlphaStrength * u)});
    });
  }

  void DrawPatternCircle(int x, int y, const Bytes& source, int size) {
    Disc(x, y, size, [&](int cx, int cy, uint8_t* d) {
      const Pixel s = PatternAt(source, static_cast<float>(cx), static_cast<float>(cy), p.customPatternWidth);
      if (!p.useAdditiveColors) return Put(d, s);
      // Unlike the plain circle, the pattern blends alpha by the same share as the colours.
      const float t = p.brushAlphaStrength * s.a / 255;
      Put(d, {Blend(d[0], s.r, t), Blend(d[1], s.g, t), Blend(d[2], s.b, t), Blend(d[3], s.a, t)});
    });
  }

  // Neither blending, nor the lock mask, nor black under the stamp plays a part; clipping is the
  // one test. Halves are cut down, so at px = 6 a width of 4 covers 4 to 7 and a width of 3 covers
  // 5 to 7.
  void DrawRectangle(int px, int py) {
    if (p.customBrushHeight <= 0) return;
    const int x0 = px - p.customBrushWidth / 2, y0 = py - p.customBrushHeight / 2;
    for (int r = 0; r < p.customBrushHeight; ++r) {
      for (int c = 0; c < p.customBrushWidth; ++c) {
        if (p.OnCanvas(x0 + c, y0 + r)) Put(Cell(x0 + c, y0 + r), p.paintColor);
      }
    }
  }

  void DrawCustomBrush2(int px, int py) {
    const int w = p.customBrushWidth, h = p.customBrushHeight, half = p.customBrushWidthHalf;
    if (h < 1) return;
    // The half width shifts both axes. A brush 6 wide and 2 high with a half of 3 therefore covers
    // the rows py - 3 and py - 2.
    const int x0 = px - half, y0 = py - half;
    for (int r = 0; r < h; ++r) {
      for (int c = 0; c < w; ++c) {
        const int x = x0 + c, y = y0 + r;
        const size_t b = 4 * (static_cast<size_t>(r) * w + c);
        if (!p.OnCanvas(x, y) || b + 3 >= p.customBrushBytes.size()) continue;
        uint8_t* d = Cell(x, y);
        const Pixel brush = PixelAt(p.customBrushBytes, b);
        if ((!p.canDrawOnBlack && IsBlack(Get(d))) || brush.a == 0 || Locked(x, y)) continue;
        Pixel s = p.paintColor;
        if (p.brushMode == BrushProperties::Clear) s = p.clearColor;
        if (p.brushMode == BrushProperties::Simple) s = brush;
        if (p.brushMode == BrushProperties::Pattern) {
          // The offset is the exact half, not the truncated one: a brush 5 wide at px = 5 starts
          // at pixel 3 but looks up pattern column 2.5. PatternAt multiplies that fraction by the
          // pattern side, so rounding it here would change the pixel that is read.
          s = PatternAt(p.patternBrushBytes, c - w * 0.5f + px, r - h * 0.5f + py, p.customPatternHeight);
        }
        if (!p.useAdditiveColors) {
          Put(d, s);
          continue;
        }
        const float t = p.useCustomBrushAlpha ? brush.a / 255.f : p.brushAlphaStrength * p.paintColor.a / 255;
        Put(d, {Blend(d[0], s.r, t), Blend(d[1], s.g, t), Blend(d[2], s.b, t), Blend(d[3], s.a, t)});
      }
    }
  }

  // Walks the points of a straight line and stamps after passing over as many points as spacing
  // says: with 2 the third, sixth and ninth are stamped, with 0 each one. A line with no more
  // points than spacing leaves nothing.
  void StampedLine(Vec2 start, Vec2 end, int spacing, const std::function<void(int, int)>& stamp) {
    int x = static_cast<int>(start.x), y = static_cast<int>(start.y);
    const int x1 = static_cast<int>(end.x), y1 = static_cast<int>(end.y);
    const int dx = std::abs(x1 - x), dy = -std::abs(y1 - y), sx = x1 > x ? 1 : -1, sy = y1 > y ? 1 : -1;
    int err = dx + dy, count = 0;
    for (;;) {
      if (++count > spacing) {
        stamp(x, y);
        count = 0;
      }
      // Noted before the step, since x and y may have moved on by the return. The end point is
      // thus counted, and stamped if its turn has come, before the loop stops.
      const bool wasEnd = x == x1 && y == y1;
      // Taken once for both tests: the first may change err, and the second must still see the old
      // value.
      const int e2 = 2 * err;
      if (e2 > dy) err += dy, x += sx;
      if (e2 < dx) err += dx, y += sy;
      if (wasEnd) return;
    }
  }

  // Writes the inner points of a line with a band across each, without lock, black or blending
  // rules. Both ends are left out: from x = 0 to 6 the points are 1 to 5, and a line no longer
  // than 1 on its longer axis writes nothing.
  void DrawLineBrush(Vec2 start, Vec2 end, int size, bool isPattern, const Bytes& source) {
    int x = static_cast<int>(start.x), y = static_cast<int>(start.y);
    const int x1 = static_cast<int>(end.x), y1 = static_cast<int>(end.y);
    const int Dx = 2 * std::abs(x1 - x), Dy = 2 * std::abs(y1 - y);
    const int sx = x1 >= x ? 1 : -1, sy = y1 >= y ? 1 : -1, half = size / 2;
    const auto write = [&](int qx, int qy) {
      if (!p.OnCanvas(qx, qy)) return;
      Put(Cell(qx, qy), isPattern
                            ? PatternAt(source, static_cast<float>(qx), static_cast<float>(qy), p.customPatternHeight)
                            : p.paintColor);
    };
    // Only a strictly flatter line takes this branch; an exact diagonal goes to the other and gets
    // its band along x.
    if (Dy < Dx) {
      for (int err = Dy - Dx / 2; std::abs(x - x1) > 1; err += Dy) {
        x += sx;
        if (err >= 0) y += sy, err -= Dx;
        // A band of size 4 runs from y - 2 to y + 1. With size 0 the band is empty and this pixel
        // is all that is drawn.
        write(x, y);
        for (int i = 0; i < size; ++i) write(x, y - half + i);
      }
    } else {
      for (int err = Dx - Dy / 2; std::abs(y - y1) > 1;) {
        const bool across = err >= 0;
        if (across) x += sx;
        y += sy;
        write(x, y);
        err = err - (across ? Dy : 0) + Dx;
        for (int i = 0; i < size; ++i) write(x - half + i, y);
      }
    }
  }

  // The order carries meaning: the entries up to kFloodMaskThreshold paint, the rest only mark,
  // and the test uses the value as an index into its table of painter methods. A new entry must
  // keep all of these in step.
  enum Search {
    kFlood,
    kFloodThreshold,
    kFloodMask,
    kFloodMaskThreshold,
    kLock,
    kLockMask,
    kLockThreshold,
    kLockThresholdMask
  };

  // Spreads from the seed to its four neighbours, first in, first out. One walk serves all the
  // searches, which differ in the buffer they read, the seeds they refuse, the test a neighbour
  // must pass, and whether they paint, mark or do both.
  void Run(Search search, int x, int y) {
    const bool onMask =
        search == kFloodMask || search == kFloodMaskThreshold || search == kLockMask || search == kLockThresholdMask;
    const Bytes& source = onMask ? p.maskPixels : p.pixels;
    if (!p.OnCanvas(x, y)) return;
    const Pixel seed = PixelAt(source, p.IndexOf(x, y)), paint = p.paintColor;
    const bool blackRefused = !p.canDrawOnBlack && IsBlack(seed);
    const int T = p.paintThreshold;
    const auto near = [T](uint8_t a, uint8_t b) { return std::abs(a - b) <= T; };
    std::function<bool(Pixel)> joins;
    // The plain flood keeps no marks: a painted pixel no longer equals the seed, and that alone
    // stops it from being visited again. This is why a seed that already has the paint colour must
    // be refused below, or the walk could go on for ever.
    bool refused = false, paints = search <= kFloodMaskThreshold, marks = search != kFlood;
    switch (search) {
      case kFlood:
      case kFloodThreshold:
        refused = blackRefused || seed == paint;
        if (search == kFlood) {
          joins = [=](Pixel n) { return n == seed; };
        } else {
          joins = [=](Pixel n) { return All(n, seed, [&](uint8_t a, uint8_t b) { return near(a, b); }); };
        }
        break;
      case kFloodMask:
        // With black off, the two mask floods refuse opposite seeds: clear mask pixels here, mask
        // pixels with any alpha in the threshold search.
        refused = !p.canDrawOnBlack && seed.a == 0;
        joins = [=](Pixel n) { return n == seed; };
        break;
      case kFloodMaskThreshold:
        refused = (!p.canDrawOnBlack && seed.a != 0) || seed == paint;
        joins = [=](Pixel n) { return All(n, seed, [&](uint8_t a, uint8_t b) { return near(a, b); }); };
        break;
      case kLock:
      case kLockMask:
        refused = blackRefused;
        // Each channel may match the seed or the paint on its own. With a white seed and red
        // paint, an opaque pixel (255, 0, 255) joins although it is neither colour.
        joins = [=](Pixel n) {
          const uint8_t nc[] = {n.r, n.g, n.b, n.a}, sc[] = {seed.r, seed.g, seed.b, seed.a},
                        pc[] = {paint.r, paint.g, paint.b, paint.a};
          for (int c = 0; c < 4; ++c) {
            if (nc[c] != sc[c] && nc[c] != pc[c]) return false;
          }
          return true;
        };
        break;
      case kLockThreshold:
        refused = blackRefused;
        joins = [=](Pixel n) {
          const uint8_t nc[] = {n.r, n.g, n.b, n.a}, sc[] = {seed.r, seed.g, seed.b, seed.a},
                        pc[] = {paint.r, paint.g, paint.b, paint.a};
          for (int c = 0; c < 4; ++c) {
            if (!near(nc[c], sc[c]) && !near(nc[c], pc[c])) return false;
          }
          return true;
        };
        break;
      case kLockThresholdMask:
        refused = blackRefused;
        joins = [=](Pixel n) { return All(n, seed, [&](uint8_t a, uint8_t b) { return near(a, b); }); };
        break;
    }
    if (refused) return;
    // Cleared only after the refusals, so a refused search leaves the marks of an earlier one in
    // place.
    if (marks) p.lockMaskPixels.assign(p.byteCount(), 0);
    // The seed is neither painted nor marked here. Its turn comes when a neighbour that joined
    // looks back at it, so a seed with no joining neighbour stays untouched.
    std::deque<int> xs{x}, ys{y};
    while (!xs.empty()) {
      const int cx = xs.front(), cy = ys.front();
      xs.pop_front(), ys.pop_front();
      const glm::ivec2 around[] = {{cx, cy - 1}, {cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}};
      for (const glm::ivec2 n : around) {
        if (!p.OnCanvas(n.x, n.y)) continue;
        const size_t i = p.IndexOf(n.x, n.y);
        if ((marks && p.lockMaskPixels[i] == 1) || !joins(PixelAt(source, i))) continue;
        xs.push_back(n.x), ys.push_back(n.y);
        if (paints) PutPixel(p.pixels, i, paint);
        if (marks) p.lockMaskPixels[i] = 1;
      }
    }
  }

 private:
  template <class Test>
  static bool All(Pixel a, Pixel b, Test test) {
    return test(a.r, b.r) && test(a.g, b.g) && test(a.b, b.b) && test(a.a, b.a);
  }
  // The share is clamped because the strength may exceed 1, and the result is cut, not rounded:
  // 255 towards 0 at a share of 0.5 gives 127.
  static uint8_t Blend(uint8_t d, uint8_t s, float t) {
    return static_cast<uint8_t>(std::trunc(d + (s - d) * std::clamp(t, 0.f, 1.f)));
  }
  static Pixel Get(const uint8_t* d) { return {d[0], d[1], d[2], d[3]}; }
  static void Put(uint8_t* d, Pixel s) { d[0] = s.r, d[1] = s.g, d[2] = s.b, d[3] = s.a; }
  uint8_t* Cell(int x, int y) { return &p.pixels[p.IndexOf(x, y)]; }
  bool Locked(int x, int y) const { return p.useLockArea && p.lockMaskPixels[p.IndexOf(x, y)] != 1; }

  /// A source too short for its side wraps each byte by its own length.
  Pixel PatternAt(const Bytes& source, float fx, float fy, int rowSide) const {
    const float n = static_cast<float>(p.customPatternWidth), len = static_cast<float>(source.size());
    // floor makes negative coordinates wrap upwards: -1 with a length of 4 gives 3.
    const auto wrap = [](float t, float l) { return std::clamp(t - std::floor(t / l) * l, 0.f, l); };
    // The index stays in float until the cast, so a fractional column carries into it: with side
    // 4, column 2.5 lies two pixels after column 2. The source must hold at least one byte, as its
    // length is a divisor.
    const size_t k = static_cast<size_t>(wrap((wrap(fy, static_cast<float>(rowSide)) + wrap(fx, n) * n) * 4, len));
    const auto byte = [&](size_t i) { return source[(k + i) % source.size()]; };
    return {byte(0), byte(1), byte(2), byte(3)};
  }

  template <class Paint>
  void Disc(int x, int y, int r, Paint paint) {
    // A black pixel under the centre stops the whole disc, while black elsewhere under it is
    // painted over. A centre off the canvas skips this test, and the part that reaches the canvas
    // is still painted.
    if (!p.canDrawOnBlack && p.OnCanvas(x, y) && IsBlack(Get(Cell(x, y)))) return;
    for (int i = 0; i < 4 * r * r; ++i) {
      const int row = i / (2 * r), col = i - 2 * r * row, dx = col - r, dy = row - r;
      // Offsets run from -r to r - 1 and the bound is strict, so a radius of 1 covers one pixel
      // and a radius of 0 none.
      if (dx * dx + dy * dy >= r * r || !p.OnCanvas(x + dx, y + dy) || Locked(x + dx, y + dy)) continue;
      paint(x + dx, y + dy, Cell(x + dx, y + dy));
    }
  }

  PixelPainter& p;
};

/// Few colours, so that regions form, and now and then black or clear.
Bytes RandomPicture(std::mt19937& dice, size_t pixels, std::span<const Pixel> palette) {
  Bytes bytes(4 * pixels);
  for (size_t i = 0; i < pixels; ++i) PutPixel(bytes, 4 * i, palette[dice() % palette.size()]);
  return bytes;
}

TEST(PaintArithmetic, EveryStampLineAndFillMatchesTheRulesOnRandomCanvases) {
  std::mt19937 dice(7);
  const Pixel palette[] = {{255, 255, 255, 255}, {0, 0, 0, 255},   {0, 0, 0, 0},        {200, 40, 40, 255},
                           {90, 200, 120, 128},  {255, 0, 0, 255}, {230, 230, 230, 255}};
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(dice); };
  for (int trial = 0; trial < 3000; ++trial) {
    PixelPainter p{.texWidth = pick(1, 17), .texHeight = pick(1, 13)};
    const size_t cells = static_cast<size_t>(p.texWidth) * p.texHeight;
    p.pixels = RandomPicture(dice, cells, palette);
    p.maskPixels = RandomPicture(dice, cells, palette);
    p.lockMaskPixels = Bytes(4 * cells);
    for (size_t i = 0; i < cells; ++i) p.lockMaskPixels[4 * i] = dice() % 4 != 0;
    p.paintColor = palette[dice() % std::size(palette)];
    p.clearColor = palette[dice() % std::size(palette)];
    p.brushMode = static_cast<BrushProperties>(pick(0, 3));
    p.brushSize = pick(0, 6);
    p.useAdditiveColors = dice() % 2, p.useCustomBrushAlpha = dice() % 2, p.canDrawOnBlack = dice() % 2;
    p.useLockArea = dice() % 2, p.useThreshold = dice() % 2, p.useMaskLayerOnly = dice() % 2;
    p.brushAlphaStrength = std::uniform_real_distribution(0.f, 1.3f)(dice);
    p.paintThreshold = static_cast<uint8_t>(pick(0, 255));
    p.customBrushWidth = pick(0, 7), p.customBrushHeight = pick(0, 7);
    p.customBrushWidthHalf = p.customBrushWidth / 2;
    // Now and then smaller than the brush, as after the rectangle stamp was resized.
    p.customBrushBytes = RandomPicture(dice, pick(0, p.customBrushWidth * p.customBrushHeight), palette);
    p.customPatternWidth = p.customPatternHeight = pick(1, 5);
    // At least one pixel, since PatternAt cannot wrap by an empty source.
    p.patternBrushBytes = RandomPicture(dice, pick(1, p.customPatternWidth * p.customPatternWidth), palette);

    // Copied after the last setting and before the operation, so both sides start from equal state
    // and each then changes only its own buffers.
    PixelPainter expected = p;
    Reference rules(expected);
    const int x = pick(-3, p.texWidth + 2), y = pick(-3, p.texHeight + 2);
    const Vec2 from(std::uniform_real_distribution(-4.f, 21.f)(dice), std::uniform_real_distribution(-4.f, 17.f)(dice));
    const Vec2 to(std::uniform_real_distribution(-4.f, 21.f)(dice), std::uniform_real_distribution(-4.f, 17.f)(dice));
    const int operation = pick(0, 15), size = pick(0, 6);
    const bool isPattern = dice() % 2;
    SCOPED_TRACE(fmt::format("trial {}, operation {}", trial, operation));
    switch (operation) {
      case 0:
        p.DrawCircle(x, y), rules.DrawCircle(x, y);
        break;
      case 1:
        p.DrawPatternCircle(x, y), rules.DrawPatternCircle(x, y, expected.patternBrushBytes, p.brushSize);
        break;
      case 2:
        // The bitmap bytes serve as the pattern source here and may be empty; continue then leaves
        // the switch and goes on to the next trial.
        if (p.customBrushBytes.empty()) continue;
        p.DrawPatternCircle(x, y, p.customBrushBytes, size);
        rules.DrawPatternCircle(x, y, expected.customBrushBytes, size);
        break;
      case 3:
        p.DrawRectangle(x, y), rules.DrawRectangle(x, y);
        break;
      case 4:
        p.DrawCustomBrush2(x, y), rules.DrawCustomBrush2(x, y);
        break;
      case 5:
        p.DrawLine(from, to);
        rules.StampedLine(from, to, p.brushSize / 2, [&](int sx, int sy) { rules.DrawCircle(sx, sy); });
        break;
      case 6:
        p.DrawLineWithVectorBrush(from, to);
        rules.StampedLine(from, to, std::min(p.customBrushWidth / 2, p.customBrushHeight / 2),
                          [&](int sx, int sy) { rules.DrawRectangle(sx, sy); });
        break;
      case 7:
        p.DrawLineWithBrush(from, to);
        // The spacing follows brushSize, not the size of the bitmap being stamped.
        rules.StampedLine(from, to, p.brushSize / 2, [&](int sx, int sy) { rules.DrawCustomBrush2(sx, sy); });
        break;
      case 8:
        p.DrawLineWithPattern(from, to);
        rules.StampedLine(from, to, p.brushSize / 2, [&](int sx, int sy) {
          rules.DrawPatternCircle(sx, sy, expected.patternBrushBytes, expected.brushSize);
        });
        break;
      case 9:
        p.DrawLineBrush(from, to, size, isPattern, p.patternBrushBytes);
        rules.DrawLineBrush(from, to, size, isPattern, expected.patternBrushBytes);
        break;
      default: {
        const auto which = static_cast<Reference::Search>(pick(0, 7));
        using Call = void (PixelPainter::*)(int, int);
        constexpr Call calls[] = {&PixelPainter::FloodFill,
                                  &PixelPainter::FloodFillWithTreshold,
                                  &PixelPainter::FloodFillMaskOnly,
                                  &PixelPainter::FloodFillMaskOnlyWithThreshold,
                                  &PixelPainter::LockAreaFill,
                                  &PixelPainter::LockAreaFillMaskOnly,
                                  &PixelPainter::LockMaskFillWithThreshold,
                                  &PixelPainter::LockAreaFillWithThresholdMaskOnly};
        (p.*calls[which])(x, y);
        rules.Run(which, x, y);
      }
    }
    ASSERT_EQ(p.pixels, expected.pixels);
    // The lock mask must match too: stamps and lines have to leave it alone, and the fills must
    // end with the same marks.
    ASSERT_EQ(p.lockMaskPixels, expected.lockMaskPixels);
  }
}

}  // namespace
}  // namespace dawdle::paint
