/*
 * Times flood fills, a large rectangle and a brush stroke on a canvas of 1024 by 1024. Each
 * benchmark takes a painter from the same helper and keeps it for all its passes, so later passes
 * paint over what earlier ones left.
 */
#include <benchmark/benchmark.h>

#include "drawing/paint/pixel_painter.h"

namespace dawdle::paint {
namespace {

PixelPainter LargeCanvas() {
  PixelPainter painter{.texWidth = 1024, .texHeight = 1024, .useAdditiveColors = false};
  painter.pixels.resize(painter.byteCount());
  painter.customPatternWidth = painter.customPatternHeight = 128;
  painter.patternBrushBytes = painter.customBrushBytes = Bytes(4 * 128 * 128, 200);
  return painter;
}

void FullFloodFill(benchmark::State& state, bool withThreshold) {
  PixelPainter painter = LargeCanvas();
  painter.useThreshold = withThreshold;
  for (auto _ : state) {
    // Flips green between two values, such as 0 and 255, so that each fill brings a colour other
    // than the one the last fill laid down.
    painter.paintColor.g ^= 255;
    painter.Fill(512, 512);
  }
}
BENCHMARK_CAPTURE(FullFloodFill, exact, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullFloodFill, threshold, true)->Unit(benchmark::kMillisecond);

void WaveRectangle(benchmark::State& state) {
  PixelPainter painter = LargeCanvas();
  painter.customBrushWidth = 200;
  // Taller than the 1024 rows of the canvas, so the rectangle cannot fit whole.
  painter.customBrushHeight = 1500;
  for (auto _ : state) painter.DrawRectangle(512, 512);
}
BENCHMARK(WaveRectangle)->Unit(benchmark::kMillisecond);

/// The discs and bands of one frame of a fast stroke with the sand's largest brush.
void LinePaintSegment(benchmark::State& state) {
  PixelPainter painter = LargeCanvas();
  painter.brushSize = 14;
  const Vec2 older(300, 300), old(380, 360), now(460, 420);
  for (auto _ : state) {
    painter.DrawPatternCircle(now.x, now.y, painter.customBrushBytes, 42);
    for (const auto& [from, to] : {std::pair(older, old), std::pair(old, now)}) {
      // The band widths follow the discs: 84 is twice the 42 passed above, and 28 is twice
      // `brushSize`.
      painter.DrawLineBrush(from, to, 84, true, painter.customBrushBytes);
      painter.DrawLineBrush(from, to, 28, true, painter.patternBrushBytes);
      painter.DrawPatternCircle(to.x, to.y);
    }
  }
}
BENCHMARK(LinePaintSegment)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dawdle::paint
