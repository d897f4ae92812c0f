#pragma once

#include "games/arcade/pool/table.h"

namespace dawdle::pool {

inline constexpr float kCueLength = 4.6f;
inline constexpr Vec2 kBarSize{0.86f, 5.5f};

/// The face of each cushion, from the table's centre: a jaw, the nose and the other jaw.
std::vector<kit::Outline> CushionLines();
/// The cloth with its cushions and pockets.
Sprite ClothPicture();
MeshPtr RailMesh();
/// Pocket plates, sights, and the darkness at the bottom of the pockets.
MeshPtr FittingsMesh();
/// About the table's centre, like the others.
MeshPtr TrayMesh();
/// 0 is the cue ball.
TexturePtr BallPicture(int number);
/// Points along +x, with its pivot at the tip.
Sprite CuePicture();
Sprite BarPicture();
/// A cue ball seen from behind the cue.
Sprite SpinBallPicture();

}  // namespace dawdle::pool
