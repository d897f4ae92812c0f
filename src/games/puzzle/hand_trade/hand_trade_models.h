#pragma once

#include "shell/shell.h"

namespace dawdle::hand_trade {

enum class Toy { Die, Mushroom, Doughnut, Star, Gem };
enum class Answer { End, Deal, Add };

inline constexpr float kBoardTop = 0.2f;
inline constexpr float kMatZ = 0.84f;  ///< From the middle of the board to the middle of either side's mat.

/// Palm down and reaching along +z, with the tip of its first finger at the origin and a long sleeve behind it.
/// Material 0 is the skin, 1 the sleeve and 2 the cuff.
MeshPtr HandMesh(bool pointing);

// These rest on y = 0.

MeshPtr BoardMesh();
MeshPtr ButtonMesh(Answer answer);
MeshPtr ToyMesh(Toy toy);

}  // namespace dawdle::hand_trade
