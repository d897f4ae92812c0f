// The silicone sheets of the flat pop-its: any outline, filled with bubbles, in a plump rim, dyed in bands.
#pragma once

#include "shell/shell.h"

namespace dawdle::pop_it {

struct BoardShape {
  kit::Outline outline;       ///< Of the field of bubbles; the rim goes round it.
  std::vector<Vec2> bubbles;  ///< Centres, in the same plane.
  float radius = 0.17f;       ///< Of each bubble.
  std::vector<Color> bands;   ///< From the top down, or from the left when `across`.
  bool across = false;
  float sheet = 0.235f, rimWidth = 0.13f, rimThickness = 0.33f;

  /// Which band a point is in.
  Color ColorAt(Vec2 point) const;
};

/// The centres of a staggered grid of `pitch` that fit inside the outline, a margin clear of its edge, in rows from
/// the top and each row from the left. A `symmetric` one keeps only centres whose mirror images in x fit too.
std::vector<Vec2> FillWithBubbles(const kit::Outline& outline, float pitch, float margin, bool symmetric = true);

/// Everything but the bubbles, standing in x and y and centred in z: both faces have a hole for each bubble.
MeshPtr BoardMesh(const BoardShape& shape);

}  // namespace dawdle::pop_it
