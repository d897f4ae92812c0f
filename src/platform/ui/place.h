#pragma once

#include "platform/core/math.h"

namespace dawdle {

/// Where a control sits in its parent's rectangle, in logical pixels with +y UP. Each named constructor takes the
/// offset from that point of the parent to the control's CENTRE: `Place::TopLeft({117, -117}, {126, 126})`.
/// The kit's widgets choose a size of their own where it is left at 0.
struct Place {
  Vec2 position{0};
  Vec2 size{0};          ///< Along an axis whose anchors differ, this is added to the distance between them.
  Vec2 anchorMin{0.5f};  ///< Fractions of the parent, from its bottom left.
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};  ///< The point of the control that `position` places, and about which it turns and scales.

  static Place At(Vec2 anchor, Vec2 offset = {}, Vec2 size = {}) { return {offset, size, anchor, anchor}; }
  static Place Center(Vec2 offset = {}, Vec2 size = {}) { return At({0.5f, 0.5f}, offset, size); }
  static Place Top(Vec2 offset = {}, Vec2 size = {}) { return At({0.5f, 1}, offset, size); }
  static Place Bottom(Vec2 offset = {}, Vec2 size = {}) { return At({0.5f, 0}, offset, size); }
  static Place Left(Vec2 offset = {}, Vec2 size = {}) { return At({0, 0.5f}, offset, size); }
  static Place Right(Vec2 offset = {}, Vec2 size = {}) { return At({1, 0.5f}, offset, size); }
  static Place TopLeft(Vec2 offset = {}, Vec2 size = {}) { return At({0, 1}, offset, size); }
  static Place TopRight(Vec2 offset = {}, Vec2 size = {}) { return At({1, 1}, offset, size); }
  static Place BottomLeft(Vec2 offset = {}, Vec2 size = {}) { return At({0, 0}, offset, size); }
  static Place BottomRight(Vec2 offset = {}, Vec2 size = {}) { return At({1, 0}, offset, size); }

  /// The whole parent, less margins; it follows the parent's size.
  static Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
  static Place Fill(float left, float top, float right, float bottom) {
    return {{(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}, Vec2(0), Vec2(1)};
  }
  /// As wide as the parent less `side` on each side, its upper edge `gap` below the parent's.
  static Place TopStrip(float gap, float height, float side = 0) {
    return {{0, -gap - height / 2}, {-2 * side, height}, {0, 1}, {1, 1}};
  }
  static Place BottomStrip(float gap, float height, float side = 0) {
    return {{0, gap + height / 2}, {-2 * side, height}, {0, 0}, {1, 0}};
  }

  /// `position` then places this point of the control instead of its centre.
  Place WithPivot(Vec2 point) const { return {position, size, anchorMin, anchorMax, point}; }
  /// Fills in the sides that were left at 0 and do not stretch.
  Place OrSize(Vec2 fallback) const {
    Place sized = *this;
    for (int axis : {0, 1})
      if (size[axis] == 0 && anchorMin[axis] == anchorMax[axis]) sized.size[axis] = fallback[axis];
    return sized;
  }
};

}  // namespace dawdle
