#pragma once

#include "games/puzzle/fruit_box/fruit_box.h"

namespace dawdle::fruit_box {

using Kind = ItemMatching::ObjectID;

inline constexpr float kItemRadius = 0.22f;
inline constexpr Vec3 kBoxSize{0.54f, 0.26f, 1.56f}, kCaseSize{3.06f, 0.4f, 1.8f};
inline constexpr Vec2 kTraySize{2.8f, 1.7f};  ///< Inside its rim.

// All rest on y = 0.

/// Material 0 is the kind's own; 1 is for the parts that keep their colours.
MeshPtr ItemMesh(Kind kind);
/// With a round tag for its icon at the far end.
MeshPtr BoxMesh(Color color);
MeshPtr CaseMesh();
/// Closed, with its hinge on the x axis. Material 1 is its lining.
MeshPtr LidMesh();
MeshPtr TrayMesh();

/// Everything of a kind's record but the scene's objects.
ItemsData LooksOf(Kind kind);
Sprite IconOf(Kind kind);

}  // namespace dawdle::fruit_box
