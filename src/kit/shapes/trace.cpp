// Marching squares.
#include <map>

#include "kit/shapes/mesh_tools.h"

namespace dawdle::kit::outline {
namespace {

/// Keeps those points between `from` and `to` that a straight line would miss by more than `tolerance`.
void KeepBends(const Outline& loop, size_t from, size_t to, float tolerance, Outline& kept) {
  const Outline chord = {loop[from], loop[to % loop.size()]};
  size_t furthest = from;
  float most = tolerance;
  for (size_t i = from + 1; i < to; ++i) {
    // `most` starts at the tolerance, so `furthest` leaves `from` only for a real bend. It then
    // lies strictly between the ends, which makes both halves shorter and ends the recursion.
    if (const float miss = std::abs(SignedDistance(chord, loop[i])); miss > most) most = miss, furthest = i;
  }
  // The point at `to` is left to the call that starts there; adding it here too would double it.
  if (furthest == from) return kept.push_back(loop[from]);
  KeepBends(loop, from, furthest, tolerance, kept);
  KeepBends(loop, furthest, to, tolerance, kept);
}

}  // namespace

std::vector<Outline> Trace(const std::function<float(Vec2)>& distance, Rect area, int cells) {
  // A border of samples that count as outside closes whatever the area cuts off.
  const int side = cells + 3;
  const Vec2 cell = area.size() / cells;
  auto position = [&](int i) { return area.min + cell * Vec2(i % side - 1, i / side - 1); };
  std::vector<float> values(side * side, 1e6f);
  for (int y = 1; y < side - 1; ++y) {
    for (int x = 1; x < side - 1; ++x) values[y * side + x] = distance(position(y * side + x));
  }

  using Crossing = std::pair<int, int>;  // The samples inside and outside.
  std::map<Crossing, Crossing> next;
  for (int y = 0; y < side - 1; ++y) {
    for (int x = 0; x < side - 1; ++x) {
      const int first = y * side + x, corners[] = {first, first + 1, first + side + 1, first + side};
      auto inside = [&](int i) { return values[corners[i % 4]] < 0; };
      for (int out = 0; out < 4; ++out) {
        if (!inside(out) || inside(out + 1)) continue;
        int in = out + 1;
        while (!inside(in + 1)) ++in;
        // From inside corner `out` the walk passes the outside corners to the next inside one.
        // With corners 0 and 2 inside, {0, 1} leads to {2, 1}, so inside diagonals stay joined.
        // The neighbouring cell meets a shared edge in the opposite order, so a crossing is a key
        // in one cell and a target in the other.
        next[{corners[out], corners[(out + 1) % 4]}] = {corners[(in + 1) % 4], corners[in % 4]};
      }
    }
  }

  std::vector<Outline> loops;
  while (!next.empty()) {
    Outline loop, kept;
    for (auto link = next.begin(); link != next.end();) {
      const auto [in, out] = link->first;
      // Samples of -1 and 3 put the point a quarter of the way out. Only negative counts as
      // inside, so the divisor is never zero.
      loop.push_back(Lerp(position(in), position(out), values[in] / (values[in] - values[out])));
      const Crossing following = link->second;
      next.erase(link);
      link = next.find(following);
    }
    KeepBends(loop, 0, loop.size(), 0.08f * std::min(cell.x, cell.y), kept);
    if (kept.size() >= 3) loops.push_back(std::move(kept));
  }
  // Holes wind the other way round, so sizes are compared without their sign.
  std::ranges::stable_sort(loops, std::greater(), [](const Outline& loop) { return std::abs(Area(loop)); });
  return loops;
}

}  // namespace dawdle::kit::outline
