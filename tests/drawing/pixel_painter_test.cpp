/*
 * Checks the painter's stamps, lines and fills on tiny canvases, many of them written as rows of
 * letters. Drawn turns rows into pixels, an operation runs, and Picture turns the result back into
 * rows, so a failure prints as a small drawing. Blank switches blending off so that stamps write a
 * plain colour that has a letter; the tests of blending switch it on again and compare numbers.
 */
#include "drawing/paint/pixel_painter.h"

#include <gtest/gtest.h>

namespace dawdle::paint {
namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kPaper{255, 255, 255, 255}, kInk{0, 0, 0, 255};
using Rows = std::vector<std::string>;

PixelPainter Blank(int width, int height, Pixel color = kPaper) {
  PixelPainter p{.texWidth = width, .texHeight = height, .useAdditiveColors = false};
  p.pixels = BytesOf(Texture(width, height, color.color()));
  return p;
}

/// Top row first: '.' paper, '#' ink, 'r' red, '-' nearly paper, ' ' clear.
const std::map<char, Pixel> kKey{{'.', kPaper}, {'#', kInk}, {'r', kRed}, {'-', {200, 200, 200, 255}}, {' ', {}}};

// Rows are listed from the top while y counts from the bottom, so in a picture of height 4 the
// first string is y = 3.
PixelPainter Drawn(const Rows& rows) {
  PixelPainter p = Blank(rows[0].size(), rows.size());
  for (int y = 0; y < p.texHeight; ++y) {
    for (int x = 0; x < p.texWidth; ++x) PutPixel(p.pixels, p.IndexOf(x, y), kKey.at(rows[p.texHeight - 1 - y][x]));
  }
  return p;
}

Pixel At(const PixelPainter& p, int x, int y) { return PixelAt(p.pixels, p.IndexOf(x, y)); }

Rows Picture(const PixelPainter& p) {
  Rows rows(p.texHeight, std::string(p.texWidth, '?'));
  for (int i = 0; i < p.texWidth * p.texHeight; ++i) {
    for (const auto& [letter, color] : kKey) {
      if (PixelAt(p.pixels, 4 * i) == color) rows[p.texHeight - 1 - i / p.texWidth][i % p.texWidth] = letter;
    }
  }
  return rows;
}

/// Pattern pixel (x, y) is {x, y, 9, 255}.
void UsePattern(PixelPainter& p, uint8_t side) {
  p.customPatternWidth = p.customPatternHeight = side;
  for (uint8_t x = 0; x < side; ++x) {
    for (uint8_t y = 0; y < side; ++y) p.patternBrushBytes.insert(p.patternBrushBytes.end(), {x, y, 9, 255});
  }
}

TEST(PaintStamps, ShapesCoverExactlyTheirPixelsAndAreClippedAtTheEdges) {
  const struct {
    void (*draw)(PixelPainter&);
    Rows expected;
  } cases[] = {
      {[](PixelPainter& p) { p.brushSize = 3, p.DrawCircle(3, 0); }, {".......", ".rrrrr.", ".rrrrr.", ".rrrrr."}},
      {[](PixelPainter& p) { p.customBrushWidth = 4, p.customBrushHeight = 3, p.DrawRectangle(6, 3); },
       {"....rrr", "....rrr", ".......", "......."}},
      {[](PixelPainter& p) {
         // The line stops short of both ends, at x = 1 to 5. Its four rows are y = -2 to 1, and
         // the canvas cuts off two of them.
         p.DrawLineBrush({0, 0}, {6, 0}, 4, false, {});
       },
       {".......", ".rrrrr.", ".rrrrr."}},
      {[](PixelPainter& p) {
         // Equal distances in x and y count as steep, so the width of 2 runs along x: at y = 1 the
         // cells are x = 1 and 2.
         p.DrawLineBrush({1, 0}, {5, 4}, 2, false, {});
       },
       {"......", "...rr.", "..rr..", ".rr...", "......"}},
      {[](PixelPainter& p) {
         p.customBrushWidth = 4, p.customBrushHeight = 4, p.DrawLineWithVectorBrush({0, 0}, {4, 0});
       },
       {"rrrr..."}},
      {[](PixelPainter& p) {
         p.brushSize = 1, p.DrawLine({4, 2}, {0, 0});
       },
       {"...rr", ".rr..", "r...."}},
  };
  for (const auto& [draw, expected] : cases) {
    PixelPainter p = Blank(expected[0].size(), expected.size());
    draw(p);
    EXPECT_EQ(Picture(p), expected);
  }
}

TEST(PaintStamps, ALineIsStampedEveryHalfBrush) {
  PixelPainter line = Blank(64, 30), stamps = line;
  line.DrawLine({0, 0}, {30, 0});
  // Twelve points are passed over before each stamp, so stamps fall at x = 12 and 25; the next
  // would be 38, past the end at 30. Neither end gets a stamp of its own.
  stamps.DrawCircle(12, 0);
  stamps.DrawCircle(25, 0);
  EXPECT_EQ(line.pixels, stamps.pixels);
}

TEST(PaintStamps, BlendingTruncatesAndTranslucentPaintKeepsTheAlpha) {
  // At half strength, red on blue gives 127.5 in both channels, cut to 127, and alpha goes from
  // 100 to 177.5, cut to 177. Paint of alpha 128 blends at about a quarter and leaves the alpha at
  // 100.
  const std::pair<Pixel, Pixel> cases[] = {{kRed, {127, 0, 127, 177}}, {{255, 0, 0, 128}, {64, 0, 191, 100}}};
  for (const auto& [paint, expected] : cases) {
    PixelPainter p = Blank(1, 1, {0, 0, 255, 100});
    p.useAdditiveColors = true;
    p.paintColor = paint;
    p.DrawCircle(0, 0);
    EXPECT_EQ(At(p, 0, 0), expected);
  }
  EXPECT_EQ(ToPixel({0.5f, 1.2f, -0.3f, 2.5f / 255}), (Pixel{128, 255, 0, 2}));
}

TEST(PaintStamps, TheBitmapBrushTakesItsColourByModeAndSkipsClearCellsAndBlack) {
  const struct {
    BrushProperties mode;
    bool blends, ownAlpha;
    Pixel expected;
  } cases[] = {
      {BrushProperties::Simple, false, true, {10, 20, 30, 51}},
      {BrushProperties::Clear, false, true, kPaper},
      {BrushProperties::Pattern, false, true, {0, 1, 9, 255}},
      {BrushProperties::Default, true, true, {51, 0, 204, 255}},
      {BrushProperties::Default, true, false, {127, 0, 127, 255}},
  };
  for (const auto& [mode, blends, ownAlpha, expected] : cases) {
    PixelPainter p = Blank(8, 8, kBlue);
    UsePattern(p, 4);
    // The 2 x 2 brush stamped at (5, 6) covers x = 4 to 5 and y = 5 to 6. Only its first cell can
    // paint: the second is clear, the third meets ink at (4, 6) and the fourth has no bytes.
    p.customBrushBytes = {10, 20, 30, 51, 1, 1, 1, 0, 7, 7, 7, 255};  // The fourth cell is missing.
    p.customBrushWidth = p.customBrushHeight = 2, p.customBrushWidthHalf = 1;
    p.brushMode = mode, p.useAdditiveColors = blends, p.useCustomBrushAlpha = ownAlpha, p.canDrawOnBlack = false;
    PutPixel(p.pixels, p.IndexOf(4, 6), kInk);
    p.DrawCustomBrush2(5, 6);
    EXPECT_EQ(At(p, 4, 5), expected);
    EXPECT_EQ(std::vector({At(p, 5, 5), At(p, 4, 6), At(p, 5, 6)}), std::vector({kBlue, kInk, kBlue}));
  }
}

TEST(PaintStamps, PatternsTileFromTheOriginAndWrapAShortSource) {
  PixelPainter p = Blank(12, 12);
  UsePattern(p, 4);
  p.DrawPatternCircle(6, 6);
  EXPECT_EQ(At(p, 6, 9), (Pixel{2, 1, 9, 255}));
  p.DrawPatternCircle(6, 6, {1, 2, 3, 4, 5, 6}, 9);
  // Pixel (0, 1) asks for byte (1 + 0 * 4) * 4 = 4 of a six-byte source, so it reads bytes 4, 5, 0
  // and 1.
  EXPECT_EQ(At(p, 0, 1), (Pixel{5, 6, 1, 2}));
}

TEST(PaintFills, EachTakesItsOwnRegion) {
  // '-' differs from paper by 55 in each colour channel, exactly the threshold set below, and
  // still joins. With canDrawOnBlack off, the exact mask fill refuses a clear mask pixel as its
  // seed, while the threshold one refuses an opaque pixel.
  const Rows picture{"..-#.", ".r-#.", "####.", ".#..."}, mask{"  #  ", "  #  ", "  #  ", "  #  "};
  const struct {
    bool threshold, maskOnly, onBlack;
    glm::ivec2 seed;
    Rows expected;
  } cases[] = {
      {false, false, true, {0, 3}, {"rr-#.", "rr-#.", "####.", ".#..."}},
      {false, false, true, {4, 3}, {"..-#r", ".r-#r", "####r", ".#rrr"}},
      {true, false, true, {0, 3}, {"rrr#.", "rrr#.", "####.", ".#..."}},
      {false, true, true, {4, 0}, {"..-rr", ".r-rr", "###rr", ".#.rr"}},
      {true, true, false, {4, 0}, {"..-rr", ".r-rr", "###rr", ".#.rr"}},
      {false, true, false, {2, 0}, {"..r#.", ".rr#.", "##r#.", ".#r.."}},
      {false, false, true, {0, 0}, picture},   // A lone pixel.
      {false, false, true, {1, 2}, picture},   // Painted already.
      {false, false, false, {0, 1}, picture},  // Black.
      {false, true, false, {4, 0}, picture},
      {true, true, false, {2, 0}, picture},
      {false, false, true, {5, 0}, picture},
  };
  for (const auto& [threshold, maskOnly, onBlack, seed, expected] : cases) {
    PixelPainter p = Drawn(picture);
    p.maskPixels = Drawn(mask).pixels;
    p.useThreshold = threshold, p.useMaskLayerOnly = maskOnly, p.canDrawOnBlack = onBlack, p.paintThreshold = 55;
    // A seed is painted only when a pixel that joined reaches back to it, so the lone paper pixel
    // at (0, 0) stays as it is.
    p.Fill(seed.x, seed.y);
    EXPECT_EQ(Picture(p), expected) << "seed " << seed.x << ", " << seed.y;
  }
}

TEST(PaintFills, ALockMaskKeepsStampsInsideTheAreaAndReachesOverEarlierPaint) {
  const struct {
    bool threshold, maskOnly;
    Rows expected;
  } cases[] = {
      {false, false, {"rrr-.#."}}, {true, false, {"rrrrr#."}}, {false, true, {"rr.-.#."}}, {true, true, {"rrrr.#."}}};
  for (const auto& [threshold, maskOnly, expected] : cases) {
    PixelPainter p = Drawn({".r.-.#."});
    p.maskPixels = Drawn({"..--#.."}).pixels;
    p.useLockArea = true, p.useThreshold = threshold, p.useMaskLayerOnly = maskOnly;
    // The search marks the area first, and the circle then covers the whole row but paints marked
    // cells only. Red is the paint colour and counts as part of the area, so the search passes x =
    // 1.
    p.CreateAreaLockMask(0, 0);
    p.DrawCircle(3, 0);
    EXPECT_EQ(Picture(p), expected);
  }
}

TEST(PaintStamps, MissingBuffersLeaveTheCanvasAlone) {
  for (PixelPainter p : {PixelPainter(), Blank(4, 4)}) {
    const Bytes before = p.pixels;
    p.maskPixels.resize(8);
    p.DrawPatternCircle(1, 1);
    p.DrawLineBrush({0, 0}, {3, 3}, 2, true, {});
    p.FloodFillMaskOnly(1, 1);
    p.LockAreaFillMaskOnly(1, 1);
    // Byte 62 lies inside a 4 x 4 canvas of 64 bytes, but a pixel starting there would need bytes
    // up to 65.
    p.DrawPoint(62);
    p.useLockArea = true;
    p.DrawCircle(1, 1);
    EXPECT_EQ(p.pixels, before);
  }
}

}  // namespace
}  // namespace dawdle::paint
