#pragma once

#include <optional>

#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace dawdle {

/// Which part of an Image its `fillAmount` shows. The radial ones start at 12 o'clock.
enum class FillMode { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// As a corner radius: a circle or a pill.
inline constexpr float kFullyRound = 1e5f;

/// A picture tinted by `color`, or without one a box of `color`. Lengths are logical pixels.
class Image : public Graphic {
 public:
  Sprite sprite;            ///< Sliced if it has a `border`.
  bool keepAspect = false;  ///< Fits the picture inside the rectangle instead of stretching it.

  float radius = 0;  ///< Of the corners, of a box or of a picture that is not sliced.
  float border = 0;  ///< Drawn inside the edge. With a clear `color` it makes a ring.
  Color borderColor;
  /// Makes a gradient from `color` at the top (or left) to this at the bottom (or right). `color.a` fades all of it.
  std::optional<Color> gradientTo;
  bool gradientSideways = false;
  DropShadow shadow;

  FillMode fill = FillMode::None;
  float fillAmount = 1;  ///< 0..1.

  void Paint(Painter& painter, const Rect& area) override;
};

}  // namespace dawdle
