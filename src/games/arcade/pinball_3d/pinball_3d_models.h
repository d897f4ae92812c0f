#pragma once

#include "games/arcade/pinball_3d/layout.h"

namespace dawdle::pinball_3d {

/// The printed floor.
MeshPtr PlayfieldMesh();
TexturePtr PlayfieldPicture();
/// Everything else that stands still. Material 1 is its metal.
MeshPtr CabinetMesh();
/// Points along +x from its pivot.
MeshPtr FlipperMesh();
MeshPtr BumperMesh(Color color);
MeshPtr SlingshotMesh(float side);
MeshPtr TargetMesh();
MeshPtr LampMesh();
/// The tip, spring and rod, with the tip's face at the origin.
MeshPtr PlungerMesh();

}  // namespace dawdle::pinball_3d
