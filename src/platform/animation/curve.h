#pragma once

#include <initializer_list>
#include <vector>

#include "platform/animation/ease.h"
#include "platform/core/color.h"

namespace dawdle {

/// Like `Lerp`, but goes on beyond either end.
template <class T>
T Interpolate(const T& a, const T& b, float t) {
  return t == 1 ? b : a + (b - a) * t;
}
inline Color Interpolate(const Color& a, const Color& b, float t) {
  return {Interpolate(a.r, b.r, t), Interpolate(a.g, b.g, t), Interpolate(a.b, b.b, t), Interpolate(a.a, b.a, t)};
}

/// A number, vector or colour that changes over time: `Curve<float>{{0, 1}, {0.2f, 3, Ease::OutQuad}, {1, 0}}`.
/// It holds its first value before the first key and its last after the last.
template <class T>
class Curve {
 public:
  struct Key {
    float time;
    T value;
    Ease ease = Ease::Linear;  ///< Paces the way from the previous key to this one.
  };

  Curve() = default;
  /// The keys come in order of time; two at the same time make a jump.
  Curve(std::initializer_list<Key> keys) : keys(keys) {}

  T operator()(float time) const {
    if (keys.empty()) return T();
    if (time < keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
      const Key &from = keys[i - 1], &to = keys[i];
      if (time < to.time)
        return Interpolate(from.value, to.value, Eased(to.ease, InverseLerp(from.time, to.time, time)));
    }
    return keys.back().value;
  }
  bool empty() const { return keys.empty(); }

  std::vector<Key> keys;
};

}  // namespace dawdle
