// The fidget spinners' bodies, shared by the scenes that have one.
#pragma once

#include "shell/shell.h"

namespace dawdle::spinners {

/// Facing the camera, about 3.3 units across: a trefoil, a cross, a wheel and a bar. Material 0 is a white plastic,
/// 1 and 2 the metals of `SpinnerMetals`. Less `detail` suits a small one.
std::vector<MeshPtr> SpinnerLooks(float detail = 1);
std::vector<Material> SpinnerMetals();

}  // namespace dawdle::spinners
