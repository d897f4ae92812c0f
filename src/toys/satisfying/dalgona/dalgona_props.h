// What the two candy scenes share. Both lie in x and y, face the camera, and have their candy around z = 0.
#pragma once

#include "toys/satisfying/dalgona/dalgona.h"

namespace dawdle::dalgona {

inline constexpr Vec3 kCandyCenter{0, 0.36f, 0};
inline constexpr float kCandyRadius = 1.25f;

enum class Stamp { Star, Heart, Flower, Triangle, Cat };

/// Anticlockwise, about 1.7 across, and all of it in sight of the origin.
kit::Outline StampOutline(Stamp stamp);
/// Eyes, cheeks and a smile in the plane z = 0.
MeshPtr FaceMesh();
/// Jagged lines that spread from `from` to the edge of `shape`.
MeshPtr CrackMesh(const kit::Outline& shape, Vec2 from, int seed);
/// A sewing needle whose point is at `tip`.
void AddNeedleModel(Parent parent, Vec3 tip, Color bead);
/// The sounds, and a manager that has its finish particles.
Ref<DalgonaManager> AddManagers(Scene& scene);

}  // namespace dawdle::dalgona
