#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "platform/core/math.h"

namespace dawdle {

/// A small generator of its own, for art and sound that must come out the same whatever was played before.
class Dice {
 public:
  explicit constexpr Dice(uint64_t seed = 1) : _state(seed) {}

  /// SplitMix64.
  uint64_t Next() {
    uint64_t z = _state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
  }
  /// Excludes `end`; `first` when the range is empty.
  int Int(int first, int end) {
    return end > first ? first + static_cast<int>(Next() % (int64_t{end} - first)) : first;
  }
  /// Includes both ends.
  float Float(float low = 0, float high = 1) {
    return low + (high - low) * (static_cast<float>(Next() >> 40) / 0xFFFFFF);
  }
  Vec2 InCircle() {
    const float angle = Float(0, 360);
    return Polar(angle, std::sqrt(Float()));
  }
  Vec3 OnSphere() {
    const float z = Float(-1, 1);
    return Vec3(Polar(Float(0, 360), std::sqrt(1 - z * z)), z);
  }
  Vec3 InSphere() {
    const Vec3 direction = OnSphere();
    return direction * std::cbrt(Float());
  }

 private:
  uint64_t _state;
};

/// The one seeded generator behind everything that happens in play. Main thread only.
class Random {
 public:
  static void Seed(uint64_t seed) { _dice = Dice(seed); }
  /// Excludes `end`.
  static int Int(int first, int end) { return _dice.Int(first, end); }
  /// Includes both ends.
  static float Float(float low = 0, float high = 1) { return _dice.Float(low, high); }
  static Vec2 InCircle() { return _dice.InCircle(); }
  static Vec3 OnSphere() { return _dice.OnSphere(); }
  static Vec3 InSphere() { return _dice.InSphere(); }

  /// Throws when the list is empty.
  template <class List>
  static auto Pick(const List& list) {
    if (std::empty(list)) throw std::out_of_range("nothing to pick from");
    return std::begin(list)[Int(0, static_cast<int>(std::size(list)))];
  }
  template <class List>
  static void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Int(0, i + 1)]);
  }

 private:
  static inline Dice _dice{1};
};

}  // namespace dawdle
