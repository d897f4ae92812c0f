// Shapes made by moving a line: lathe what is round, extrude what is flat, sweep a tube along what is long.
#pragma once

#include <functional>

#include "kit/shapes/outline.h"
#include "kit/shapes/primitives.h"

namespace dawdle::kit {

struct LatheOptions {
  float round = kAutoBevel;  ///< Radius of the profile's corners; 0 leaves them sharp.
  bool smooth = false;       ///< Runs a spline through the points instead: a vase, a pear.
  bool closed = false;       ///< The profile is a loop clear of the axis: a tyre.
  int flutes = 0;            ///< Grooves around it: 12 for a jelly, 40 for a knurl. Each costs 4 to 6 segments.
  float fluteDepth = 0.06f;  ///< As a share of the radius.
  float fluteFrom = -kInfinity, fluteTo = kInfinity;  ///< The heights between which the profile's points are fluted.
  float degrees = 360;                                ///< Less leaves it open at the back.
  float detail = 1;                                   ///< 40 segments around at 1.
};

/// Turns a profile of (radius, y) points about the y axis. Begin and end it on the axis for a closed solid.
/// u runs around and v along the profile. Cached.
MeshPtr Lathe(const Outline& profile, const LatheOptions& options = {});

struct ExtrudeOptions {
  float bevel = kAutoBevel;  ///< Radius of the edges and least radius of corners. Half the thickness makes a cushion.
  std::vector<Outline> holes;
  bool lying = false;  ///< On the floor (the outline's y becomes z) and not facing the camera.
  float detail = 1;    ///< 3 segments to a bevel at 1; a point of the outline then costs 16 triangles.
};

/// A slab with the outline's shape in x and y, centred in z. A texture covers the outline's bounds. Cached.
MeshPtr Extrude(const Outline& loop, float thickness, const ExtrudeOptions& options = {});
/// A cog that faces the camera, with a tooth at the top. Cached.
MeshPtr Gear(int teeth, float radius, float thickness, float holeRadius = 0);

enum class TubeEnds { Round, Flat, Open };

struct TubeOptions {
  std::vector<float> taper;  ///< Factors of the radius, spread evenly from start to end: `{1, 0.3f}`.
  bool smooth = false;       ///< Runs a spline through the points.
  bool closed = false;
  TubeEnds ends = TubeEnds::Round;
  float detail = 1;  ///< 12 sides at 1.
};

/// u runs around and v along. Cached.
MeshPtr Tube(const Path& points, float radius, const TubeOptions& options = {});
/// The same, not cached: for a rope that is rebuilt as it moves.
Mesh TubeMesh(const Path& points, float radius, const TubeOptions& options = {});

/// The sheet `point(u, v)` for u and v in 0..1, seen from the side on which u runs right and v up. Edges that meet
/// are shaded as one. Not cached.
MeshPtr Surface(const std::function<Vec3(float u, float v)>& point, int columns, int rows);

}  // namespace dawdle::kit
