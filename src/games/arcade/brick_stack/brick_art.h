// The building site's models and pictures.
#pragma once

#include "shell/shell.h"

namespace dawdle::brick_stack {

inline constexpr Vec3 kBrickSize{1, 0.9f, 2};  ///< Long in z: a quarter turn lays it along the wall.
inline constexpr float kFootingHeight = 1, kYardHalfWidth = 3.55f, kYardFront = -7, kBoardZ = 2;
inline constexpr Vec2 kBoardSize{7.2f, 4.7f};
inline constexpr float kBoardY = 3.5f;

MeshPtr BrickMesh();
/// The dashed frame of a slot.
MeshPtr SlotMesh();
/// The yard, the footing, the drawing board and the tools that stand about.
MeshPtr SiteMesh();
MeshPtr BombMesh();
Sprite Blueprint();
Sprite DetonatorPicture(bool pressed);
std::vector<Sprite> SplashPictures();

}  // namespace dawdle::brick_stack
