#include "drawing/sand/relief.h"

namespace dawdle::sand {
namespace {

constexpr int kRadius = 4;                 // Of each of two box blurs.
constexpr int kReach = 2 * kRadius + 1;    // How far a pixel's height affects the light.
constexpr int kRidge = 10, kHollow = -14;  // Heights.
constexpr float kSteepness = 0.30f;
constexpr Vec3 kSunlight{255, 252, 240}, kShade{58, 36, 44};

PixelRect Grown(PixelRect area, int margin, const Texture& within) {
  const int x = std::max(area.x - margin, 0), y = std::max(area.y - margin, 0);
  return {x, y, std::min(area.x + area.width + margin, within.width()) - x,
          std::min(area.y + area.height + margin, within.height()) - y};
}

/// Sums each value with its `kRadius` neighbours to either side along both axes; beyond the edges it is level.
void BoxSum(std::vector<int>& values, int width, int height) {
  std::vector<int> across(values.size());
  for (int y = 0; y < height; ++y) {
    const int* row = &values[y * width];
    for (int x = -kRadius, sum = 0; x < width; ++x) {
      if (x + kRadius < width) sum += row[x + kRadius];
      if (x > kRadius) sum -= row[x - kRadius - 1];
      if (x >= 0) across[y * width + x] = sum;
    }
  }
  std::vector<int> sums(width);
  for (int y = -kRadius; y < height; ++y) {
    for (int x = 0; x < width && y + kRadius < height; ++x) sums[x] += across[(y + kRadius) * width + x];
    for (int x = 0; x < width && y > kRadius; ++x) sums[x] -= across[(y - kRadius - 1) * width + x];
    if (y >= 0) std::ranges::copy(sums, values.begin() + y * width);
  }
}

/// Noise in -0.5..0.5 that is fixed to the pixel, so that relighting never shimmers.
float GrainAt(int x, int y) {
  uint32_t hash = x * 0x9E3779B1u ^ y * 0x85EBCA77u;
  hash = (hash ^ hash >> 15) * 0xC2B2AE3Du;
  return (hash >> 24) / 255.f - 0.5f;
}

/// `light` runs from -1, in full shade, to 1.
Pixel Shaded(Pixel paint, float cover, float light) {
  const float veil = light > 0 ? std::min(light, 1.f) * 0.62f : std::min(-light, 1.f) * 0.5f;
  const float alpha = veil + cover * (1 - veil);
  if (alpha < 0.004f) return {};
  const Vec3 color = Lerp(Vec3(paint.r, paint.g, paint.b), light > 0 ? kSunlight : kShade, veil / alpha);
  return {uint8_t(color.r), uint8_t(color.g), uint8_t(color.b), uint8_t(alpha * 255)};
}

}  // namespace

void LightStrokes(const Texture& strokes, PixelRect changed, Vec2 toLight, Texture& lit) {
  const PixelRect area = Grown(changed, kReach, strokes), read = Grown(area, kReach, strokes);
  if (area.empty()) return;
  const int side = strokes.width();
  std::vector<int> heights(read.width * read.height);
  for (int y = 0; y < read.height; ++y) {
    const auto row = strokes.pixels().subspan((read.y + y) * side + read.x, read.width);
    std::ranges::transform(row, heights.begin() + y * read.width, [](Pixel p) {
      return p.a == 0 ? 0 : p.a == 255 ? kHollow : kRidge;
    });
  }
  BoxSum(heights, read.width, read.height);
  BoxSum(heights, read.width, read.height);

  const float unit = 1 / std::pow(2.f * kRadius + 1, 4.f);
  const auto heightAt = [&](int x, int y) {
    return heights[std::clamp(y - read.y, 0, read.height - 1) * read.width + std::clamp(x - read.x, 0, read.width - 1)];
  };
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      Pixel paint = strokes.pixels()[y * side + x];
      Pixel& out = lit.pixels()[y * side + x];
      if (heightAt(x, y) == 0 && paint.a == 0) {
        out = {};
        continue;
      }
      const Vec2 slope(heightAt(x + 1, y) - heightAt(x - 1, y), heightAt(x, y + 1) - heightAt(x, y - 1));
      const float grain = GrainAt(x, y), height = heightAt(x, y) * unit;
      // Two segments of a stroke can leave a hairline of ridge across the hollow between them.
      if (paint.a != 255 && height < -3 && x > 0 && y > 0) paint = strokes.pixels()[(y - 1) * side + x - 1];
      // Colour thins out towards its edges, where single grains are left.
      const float solid = paint.a == 255 ? SmoothStep(3, -7, height + 6 * grain) : SmoothStep(4, 9, height + 6 * grain);
      out = Shaded(paint, solid * paint.a / 255, -glm::dot(slope, toLight) * unit * kSteepness * (1 + 0.7f * grain));
    }
  }
  lit.Changed(area);
}

}  // namespace dawdle::sand
