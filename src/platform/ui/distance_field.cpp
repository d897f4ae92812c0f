/*
 * Turns a coverage image into distances, in pixels, to the line where coverage is one half,
 * positive inside. Pixels on an edge are seeded with a point estimated from their coverage, two
 * sweeps spread these points, and the last loop takes roots and adds signs. The outermost ring of
 * pixels is never seeded or swept and keeps the far distance.
 */
#include "platform/ui/distance_field.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"

namespace dawdle {

std::vector<float> SignedDistances(const std::vector<float>& coverage, int width, int height) {
  // Each pixel remembers the nearest point of the edge known so far, and two sweeps hand those points on.
  constexpr float kFar = 1e4f;
  std::vector<Vec2> nearest(coverage.size(), Vec2(kFar));
  std::vector<float> squared(coverage.size(), kFar * kFar);
  auto cover = [&](int x, int y) { return coverage[y * width + x]; };

  for (int y = 1; y < height - 1; ++y) {
    for (int x = 1; x < width - 1; ++x) {
      const float here = cover(x, y), left = cover(x - 1, y), right = cover(x + 1, y);
      const float below = cover(x, y - 1), above = cover(x, y + 1);
      const bool partial = here > 0.02f && here < 0.98f;
      // A full pixel right beside an empty one, with no partial pixel between them to mark the
      // edge.
      const bool hardEdge = here >= 0.98f && std::min({left, right, below, above}) <= 0.02f;
      if (!partial && !hardEdge) continue;
      const float rising = cover(x + 1, y + 1) - cover(x - 1, y - 1);
      const float falling = cover(x + 1, y - 1) - cover(x - 1, y + 1);
      // Points towards higher coverage; straight neighbours weigh twice as much as diagonal ones.
      const Vec2 inward =
          Normalized(Vec2(2 * (right - left) + rising + falling, 2 * (above - below) + rising - falling));
      // Coverage 0.2 puts the edge 0.3 pixels inward, and 0.9 puts it 0.4 outward.
      nearest[y * width + x] = Vec2(x, y) + inward * (0.5f - here);
      squared[y * width + x] = (0.5f - here) * (0.5f - here);
    }
  }

  auto sweep = [&](int step) {
    for (int y = step > 0 ? 1 : height - 2; y > 0 && y < height - 1; y += step) {
      auto offer = [&](int x, int from) {
        // Measured to the neighbour's edge point itself, so errors don't add up from step to step.
        const Vec2 gap = nearest[from] - Vec2(x, y);
        if (const float length = glm::dot(gap, gap); length < squared[y * width + x]) {
          squared[y * width + x] = length;
          nearest[y * width + x] = nearest[from];
        }
      };
      for (int x = 1; x < width - 1; ++x) {
        for (int side : {-1, 0, 1}) offer(x, (y - step) * width + x + side);
        offer(x, y * width + x - 1);
      }
      // The second pass along the row carries points leftwards, which the first can't do.
      for (int x = width - 2; x > 0; --x) offer(x, y * width + x + 1);
    }
  };
  sweep(1);
  sweep(-1);

  for (size_t i = 0; i < squared.size(); ++i) squared[i] = std::copysign(std::sqrt(squared[i]), coverage[i] - 0.5f);
  return squared;
}

}  // namespace dawdle
