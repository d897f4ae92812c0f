#pragma once

#include "platform/core/math.h"

namespace dawdle {

/// A flat transform: where the axes and the origin end up.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  Vec2 operator()(Vec2 point) const { return x * point.x + y * point.y + origin; }
  Affine operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
  }
  float determinant() const { return x.x * y.y - x.y * y.x; }
  /// Not a number if the transform is flattened, which then lies in no rectangle.
  Vec2 Undo(Vec2 point) const {
    const Vec2 p = point - origin;
    return determinant() == 0 ? Vec2(NAN) : Vec2(p.x * y.y - p.y * y.x, p.y * x.x - p.x * x.y) / determinant();
  }
  Rect BoxAround(const Rect& rect) const {
    const Vec2 centre = (*this)(rect.center()), half = glm::abs(rect.size()) * 0.5f;
    const Vec2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
    return {centre - reach, centre + reach};
  }
};

inline Rect Grown(const Rect& rect, float margin) { return {rect.min - margin, rect.max + margin}; }
inline Rect Overlap(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
inline bool HasArea(const Rect& rect) { return rect.min.x < rect.max.x && rect.min.y < rect.max.y; }

}  // namespace dawdle
