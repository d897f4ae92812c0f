// The pixel arithmetic of the painting engine. It knows nothing of scenes, input or the screen.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/render/texture.h"

namespace dawdle::paint {

/// R, G, B and A of one pixel after another.
using Bytes = std::vector<uint8_t>;

/// Where a stamp takes its colour from: `clearColor`, `paintColor`, the bitmap brush itself or the pattern.
enum class BrushProperties { Clear, Default, Simple, Pattern };

/// Each channel to the nearest byte, halves to the even one.
Pixel ToPixel(Color color);
/// Row by row from the bottom.
Bytes BytesOf(const Texture& texture);

inline Pixel PixelAt(const Bytes& bytes, size_t index) {
  return {bytes[index], bytes[index + 1], bytes[index + 2], bytes[index + 3]};
}
inline void PutPixel(Bytes& bytes, size_t index, Pixel color) { std::memcpy(&bytes[index], &color, sizeof color); }
inline bool IsBlack(Pixel p) { return p.r == 0 && p.g == 0 && p.b == 0 && p.a != 0; }

/// A canvas in memory, a brush, and the stamps, lines and fills they make. Coordinates are pixels from the bottom left.
/// An operation that lacks a buffer it needs, or finds one of the wrong size, does nothing.
struct PixelPainter {
  int texWidth = 0, texHeight = 0;
  Bytes pixels;
  Bytes maskPixels;      ///< An outline picture that fills may go by.
  Bytes lockMaskPixels;  ///< The first byte of a pixel is 1 where `useLockArea` lets stamps paint.

  BrushProperties brushMode = BrushProperties::Default;
  Pixel paintColor{255, 0, 0, 255};
  Pixel clearColor{255, 255, 255, 255};
  int brushSize = 24;             ///< The radius of circles; half of it spaces the stamps of a line.
  bool useAdditiveColors = true;  ///< Stamps blend instead of overwriting.
  float brushAlphaStrength = 0.5f;
  bool useCustomBrushAlpha = true;  ///< The bitmap brush blends by its own alpha instead.
  bool canDrawOnBlack = true;
  bool useLockArea = false;
  bool useMaskLayerOnly = false;
  bool useThreshold = false;
  uint8_t paintThreshold = 128;

  Bytes customBrushBytes;                           ///< Row by row.
  int customBrushWidth = 0, customBrushHeight = 0;  ///< Also the size of the rectangle stamp.
  int customBrushWidthHalf = 0;
  Bytes patternBrushBytes;  ///< Column by column.
  int customPatternWidth = 0, customPatternHeight = 0;

  // Stamps.

  void DrawCircle(int x, int y);
  void DrawPatternCircle(int x, int y) { DrawPatternCircle(x, y, patternBrushBytes, brushSize); }
  void DrawPatternCircle(int x, int y, const Bytes& patternSource, int size);
  /// Always a plain copy: it ignores the lock mask, blending and black.
  void DrawRectangle(int px, int py);
  /// The bitmap brush.
  void DrawCustomBrush2(int px, int py);
  /// `pixel` is a byte index.
  void DrawPoint(int pixel);
  void DrawPoint(int x, int y);

  // Lines of stamps about half a brush apart.

  void DrawLine(Vec2 start, Vec2 end);
  void DrawLineWithVectorBrush(Vec2 start, Vec2 end);
  void DrawLineWithBrush(Vec2 start, Vec2 end);
  void DrawLineWithPattern(Vec2 start, Vec2 end);
  /// A plain band, `size` wide across its main axis, without its two end points.
  void DrawLineBrush(Vec2 start, Vec2 end, int size, bool isPattern, const Bytes& patternSource);

  // Fills of the region around a seed. All but the first leave that region as the lock mask.

  void FloodFill(int x, int y);
  void FloodFillWithTreshold(int x, int y);
  void FloodFillMaskOnly(int x, int y);
  void FloodFillMaskOnlyWithThreshold(int x, int y);
  /// The one that `useThreshold` and `useMaskLayerOnly` ask for.
  void Fill(int x, int y);

  // The same searches, which only make the lock mask.

  void LockAreaFill(int x, int y);
  void LockMaskFillWithThreshold(int x, int y);
  void LockAreaFillMaskOnly(int x, int y);
  void LockAreaFillWithThresholdMaskOnly(int x, int y);
  void CreateAreaLockMask(int x, int y);

  bool CompareThreshold(uint8_t a, uint8_t b) const { return std::abs(a - b) <= paintThreshold; }

  size_t byteCount() const { return IndexOf(0, texHeight); }
  size_t IndexOf(int x, int y) const { return 4 * (static_cast<size_t>(y) * texWidth + x); }
  bool OnCanvas(int x, int y) const { return x >= 0 && x < texWidth && y >= 0 && y < texHeight; }
  /// Whether a buffer has the size of the canvas, which is not empty.
  bool Fits(const Bytes& buffer) const { return OnCanvas(0, 0) && buffer.size() == byteCount(); }
};

}  // namespace dawdle::paint
