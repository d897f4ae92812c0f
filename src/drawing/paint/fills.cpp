/*
 * Finds the connected region around a seed pixel and paints it, records it in the lock mask, or
 * both. Each entry point reads the seed's colour through Begin, turns away seeds it may not use,
 * and hands TakeRegion a rule for which pixels join. The mask-only variants judge pixels by
 * `maskPixels`, while paint still goes into `pixels`. A search that marks clears the lock mask
 * first, so it replaces the area locked before. Fill and CreateAreaLockMask pick the variant from
 * the engine's settings.
 */
#include <bit>
#include <optional>
#include <utility>

#include "drawing/paint/pixel_painter.h"
#include "platform/core/log.h"

namespace dawdle::paint {
namespace {

enum Effect { kPaints = 1, kMarks = 2 };

/// Logs the search, and gives the colour at the seed if there is one.
std::optional<Pixel> Begin(const char* search, const PixelPainter& p, const Bytes& source, int x, int y) {
  Log::Debug("{}", search);
  if (!p.Fits(p.pixels) || !p.Fits(source) || !p.OnCanvas(x, y)) return {};
  return PixelAt(source, p.IndexOf(x, y));
}

/// Joins a pixel when each of its channels, on its own, is within `tolerance` of one colour or of the other.
class Near {
 public:
  Near(Pixel one, Pixel other, int tolerance) {
    // The answers for all byte values are worked out once, so that judging a pixel takes no more
    // than four lookups. With 100 and 200 in a channel and a tolerance of 10, the values 90 to 110
    // and 190 to 210 are accepted.
    for (int channel = 0; channel < 4; ++channel) {
      const int a = std::bit_cast<Channels>(one)[channel], b = std::bit_cast<Channels>(other)[channel];
      for (int value = 0; value < 256; ++value) {
        _accepts[channel][value] = std::min(std::abs(value - a), std::abs(value - b)) <= tolerance;
      }
    }
  }
  bool operator()(const uint8_t* n) const {
    return _accepts[0][n[0]] && _accepts[1][n[1]] && _accepts[2][n[2]] && _accepts[3][n[3]];
  }

 private:
  using Channels = std::array<uint8_t, 4>;
  bool _accepts[4][256];
};

auto Exactly(Pixel seed) {
  return [seed](const uint8_t* n) { return std::memcmp(n, &seed, sizeof seed) == 0; };
}

/// Takes the four-connected region around the seed, a row's run at a time. A seed with no neighbour that joins is left
/// alone. Without marks it is the paint that keeps pixels from being taken twice.
template <int kEffects, class Joins>
void TakeRegion(PixelPainter& p, const Bytes& source, int seedX, int seedY, const Joins& joins) {
  // This also gives the mask its size, and so has to happen before the pointers below are taken:
  // the assignment may move the buffer.
  if (kEffects & kMarks) p.lockMaskPixels.assign(p.byteCount(), 0);
  // Copies, since every byte written could otherwise have changed them.
  const int width = p.texWidth, height = p.texHeight;
  const Pixel color = p.paintColor;
  const uint8_t* const judged = source.data();
  uint8_t *const canvas = p.pixels.data(), *const marks = p.lockMaskPixels.data();
  const auto indexOf = [=](int x, int y) { return 4 * (static_cast<size_t>(y) * width + x); };
  const auto open = [&](int x, int y) {
    return !((kEffects & kMarks) && marks[indexOf(x, y)]) && joins(judged + indexOf(x, y));
  };

  std::vector<glm::ivec2> waiting;
  // The search starts from the neighbours, not from the seed. The seed is taken once a neighbour's
  // run widens over it or finds it in the next row.
  for (const glm::ivec2 step : {glm::ivec2(0, -1), {1, 0}, {-1, 0}, {0, 1}}) {
    const glm::ivec2 at = glm::ivec2(seedX, seedY) + step;
    if (p.OnCanvas(at.x, at.y) && open(at.x, at.y)) waiting.push_back(at);
  }
  while (!waiting.empty()) {
    const int y = waiting.back().y;
    int left = waiting.back().x, right = left;
    waiting.pop_back();
    // Another run may have taken this pixel since it was put on the stack.
    if (!open(left, y)) continue;
    while (left > 0 && open(left - 1, y)) --left;
    while (right + 1 < width && open(right + 1, y)) ++right;
    for (int x = left; x <= right; ++x) {
      if (kEffects & kPaints) std::memcpy(canvas + indexOf(x, y), &color, sizeof color);
      if (kEffects & kMarks) marks[indexOf(x, y)] = 1;
    }
    for (const int row : {y - 1, y + 1}) {
      if (row < 0 || row >= height) continue;
      // Only the first pixel of each open stretch is stacked, as widening finds the rest. Under a
      // run from 2 to 8, a row open at 2, 3, 5, 6 and 7 adds just 2 and 5.
      bool inRun = false;
      for (int x = left; x <= right; ++x) {
        const bool wasInRun = std::exchange(inRun, open(x, row));
        if (inRun && !wasInRun) waiting.emplace_back(x, row);
      }
    }
  }
}

// Only the seed is tested for black. A fully transparent pixel does not count as black, whatever
// its colour.
bool Usable(const PixelPainter& p, std::optional<Pixel> seed) { return seed && (p.canDrawOnBlack || !IsBlack(*seed)); }

}  // namespace

void PixelPainter::FloodFill(int x, int y) {
  const auto seed = Begin("FloodFill", *this, pixels, x, y);
  // A seed that already has the paint's colour must be refused: painted pixels would go on
  // matching, and the search would never end.
  if (Usable(*this, seed) && seed != paintColor) TakeRegion<kPaints>(*this, pixels, x, y, Exactly(*seed));
}

void PixelPainter::FloodFillWithTreshold(int x, int y) {
  const auto seed = Begin("FloodFillWithThreshold", *this, pixels, x, y);
  if (!Usable(*this, seed) || seed == paintColor) return;
  // Marks are needed because paint can itself lie within the threshold. With a threshold of 128, a
  // seed channel of 100 and a paint channel of 200, a painted pixel still joins.
  TakeRegion<kPaints | kMarks>(*this, pixels, x, y, Near(*seed, *seed, paintThreshold));
}

void PixelPainter::FloodFillMaskOnly(int x, int y) {
  const auto seed = Begin("FloodFillMaskOnly", *this, maskPixels, x, y);
  if (seed && (canDrawOnBlack || seed->a != 0)) TakeRegion<kPaints | kMarks>(*this, maskPixels, x, y, Exactly(*seed));
}

void PixelPainter::FloodFillMaskOnlyWithThreshold(int x, int y) {
  const auto seed = Begin("FloodFillMaskOnlyWithThreshold", *this, maskPixels, x, y);
  if (!seed || (!canDrawOnBlack && seed->a != 0) || seed == paintColor) return;
  TakeRegion<kPaints | kMarks>(*this, maskPixels, x, y, Near(*seed, *seed, paintThreshold));
}

void PixelPainter::Fill(int x, int y) {
  if (useThreshold) return useMaskLayerOnly ? FloodFillMaskOnlyWithThreshold(x, y) : FloodFillWithTreshold(x, y);
  return useMaskLayerOnly ? FloodFillMaskOnly(x, y) : FloodFill(x, y);
}

// The paint's colour joins too, so that an area stays whole after it has been painted in.
void PixelPainter::LockAreaFill(int x, int y) {
  const auto seed = Begin("LockAreaFill", *this, pixels, x, y);
  if (Usable(*this, seed)) TakeRegion<kMarks>(*this, pixels, x, y, Near(*seed, paintColor, 0));
}

void PixelPainter::LockMaskFillWithThreshold(int x, int y) {
  const auto seed = Begin("LockMaskFillWithTreshold", *this, pixels, x, y);
  if (Usable(*this, seed)) TakeRegion<kMarks>(*this, pixels, x, y, Near(*seed, paintColor, paintThreshold));
}

void PixelPainter::LockAreaFillMaskOnly(int x, int y) {
  const auto seed = Begin("LockAreaFillMaskOnly", *this, maskPixels, x, y);
  if (Usable(*this, seed)) TakeRegion<kMarks>(*this, maskPixels, x, y, Near(*seed, paintColor, 0));
}

void PixelPainter::LockAreaFillWithThresholdMaskOnly(int x, int y) {
  const auto seed = Begin("LockAreaFillWithThresholdMaskOnly", *this, maskPixels, x, y);
  if (Usable(*this, seed)) TakeRegion<kMarks>(*this, maskPixels, x, y, Near(*seed, *seed, paintThreshold));
}

// A seed that is turned away leaves the previous mask in place. One that is accepted but has no
// joining neighbour leaves a mask of zeros, under which stamps that honour the mask paint nothing.
void PixelPainter::CreateAreaLockMask(int x, int y) {
  if (useThreshold) return useMaskLayerOnly ? LockAreaFillWithThresholdMaskOnly(x, y) : LockMaskFillWithThreshold(x, y);
  return useMaskLayerOnly ? LockAreaFillMaskOnly(x, y) : LockAreaFill(x, y);
}

}  // namespace dawdle::paint
