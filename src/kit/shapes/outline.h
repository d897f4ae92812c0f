// Flat outlines, to extrude, turn on a lathe or use as colliders. Those made here are centred and anticlockwise.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/math.h"

namespace dawdle::kit {

/// A closed loop, in either direction, whose first point is not repeated; or, for a lathe, an open line.
using Outline = std::vector<Vec2>;
/// A line through space.
using Path = std::vector<Vec3>;

namespace outline {

Outline Circle(float radius, int points = 40);
Outline Ellipse(Vec2 radii, int points = 40);
/// `steps` segments to a corner.
Outline RoundedRect(Vec2 size, float radius, int steps = 6);
/// Regular, with a corner at the top; `round` is the corners' radius.
Outline Polygon(int sides, float radius, float round = 0);
Outline Star(int points, float outerRadius, float innerRadius, float round = 0);
Outline Heart(float width);
Outline Gear(int teeth, float outerRadius, float toothDepth);
/// An open line, in degrees anticlockwise from +x.
Outline Arc(float radius, float fromDegrees, float toDegrees, int steps = 12);

/// A smooth curve through `points`, with `steps` segments from each to the next.
Outline Spline(const Outline& points, bool closed = true, int steps = 6);
/// Turns each corner into an arc of `radius`, or less where the sides are short. Gentle bends are left alone.
Outline Rounded(const Outline& points, float radius, bool closed = true, float degreesPerStep = 22.5f);
/// Scaled, turned anticlockwise, then moved.
Outline Moved(const Outline& points, Vec2 by, float degrees = 0, Vec2 scale = Vec2(1));
/// Completes the right half of a shape (x >= 0) with its mirror image.
Outline Mirrored(const Outline& half);
/// Grown by `distance`, or shrunk if that is negative. Meant for distances below the radius of the corners.
Outline Offset(const Outline& loop, float distance);
/// The loops on which `distance` (negative inside) is zero, largest first: an outline, then its holes or islands.
std::vector<Outline> Trace(const std::function<float(Vec2)>& distance, Rect area, int cells = 96);

/// Positive if anticlockwise.
float Area(const Outline& loop);
/// From `point` to the loop; negative inside.
float SignedDistance(const Outline& loop, Vec2 point);
/// Anticlockwise triangles that fill `loop`, as indices into its points followed by those of each hole.
std::vector<uint32_t> Triangulate(const Outline& loop, const std::vector<Outline>& holes = {});

}  // namespace outline

namespace path {

/// An outline in the plane that faces an unrotated camera.
Path Upright(const Outline& points, float z = 0);
/// An outline on the floor: its y becomes z.
Path Lying(const Outline& points, float y = 0);
Path Spline(const Path& points, bool closed = false, int steps = 6);
/// A spring around the y axis, centred.
Path Helix(float radius, float height, float turns, int stepsPerTurn = 20);

}  // namespace path

/// The smaller of two distances, with a fillet about `blend` wide where they meet.
inline float SmoothMin(float a, float b, float blend) {
  const float overlap = blend - std::abs(a - b);
  return overlap > 0 ? std::min(a, b) - overlap * overlap / (4 * blend) : std::min(a, b);
}
inline float SmoothMax(float a, float b, float blend) { return -SmoothMin(-a, -b, blend); }

}  // namespace dawdle::kit
