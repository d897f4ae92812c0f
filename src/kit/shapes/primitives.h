// The basic solids: centred on the origin, round ones about the y axis, all with normals and UVs, all cached.
// `detail` scales the segments each way: 0.5 for a rivet or one of fifty, 1.5 for what fills the screen.
#pragma once

#include "platform/render/mesh.h"

namespace dawdle::kit {

/// Stands for a bevel in proportion to the shape.
inline constexpr float kAutoBevel = -1;

/// Each face carries the whole texture. 108 to 588 triangles, by how round it is.
MeshPtr RoundedBox(Vec3 size, float radius = kAutoBevel, float detail = 1);
/// About 1,000 triangles. The middle of a texture faces -z, as on everything round.
MeshPtr Sphere(float radius, float detail = 1);
MeshPtr Ellipsoid(Vec3 radii, float detail = 1);
/// `height` includes the round ends.
MeshPtr Capsule(float radius, float height, float detail = 1);
MeshPtr Cylinder(float radius, float height, float bevel = kAutoBevel, float detail = 1);
/// A `topRadius` of 0 gives a rounded tip.
MeshPtr Cone(float bottomRadius, float topRadius, float height, float bevel = kAutoBevel, float detail = 1);
/// Lies on the floor. `radius` reaches the middle of the tube.
MeshPtr Torus(float radius, float tubeRadius, float detail = 1);
/// A cylinder with a hole: a washer, a bearing, a length of pipe.
MeshPtr Washer(float outerRadius, float innerRadius, float height, float bevel = kAutoBevel, float detail = 1);

/// One-sided, facing an unrotated camera (-z). Turn it by (90, 0, 0) to face up.
MeshPtr Quad(Vec2 size);
MeshPtr Disc(float radius, float detail = 1);
/// One-sided, on the floor, facing up. Vertex `row * (columns + 1) + column` counts from -x, -z.
MeshPtr GridSheet(Vec2 size, int columns, int rows);

}  // namespace dawdle::kit
