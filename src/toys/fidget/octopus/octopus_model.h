#pragma once

#include "shell/shell.h"

namespace dawdle::octopus {

enum class Mood { Happy, Sad };

/// The arms lie in the plane y = 0, about which the toy turns inside out, and rest on a floor this far below.
inline constexpr float kFloor = -0.36f;

/// One side of the plush, facing -z. Material 0 is its cloth and 1 its eyes; blend shape 0 pushes its head in flat.
MeshPtr PlushMesh(Mood mood);
/// A sun or a rain cloud, about 1.5 units across.
MeshPtr WeatherMesh(Mood mood);

}  // namespace dawdle::octopus
