// How the game looks: its tiles, its board and its shapes. Lengths are logical pixels.
#pragma once

#include "games/puzzle/block_puzzle/shape_spawner.h"

namespace dawdle::block_puzzle::art {

inline constexpr int kCell = 100, kGap = 5, kColors = 8;
inline constexpr Color kWell = Color::Hex(0x4A4A94);

/// A glossy tile in `kit::Rainbow(color)`, each colour with an emblem of its own.
Sprite Tile(int color);
Sprite Bomb();

/// A wooden tray with a soft lining. Its inside is `rim` in from its edges, and its front edge adds `kLip` below.
Ref<Object> Tray(Parent parent, std::string name, const Place& place, float rim, Color lining);
inline constexpr float kLip = 20;

/// Tiles laid out from rows such as "11./.1*": a digit is a colour from 1, '*' a bomb and '_' an empty socket.
Ref<Object> Mosaic(Parent parent, std::string name, const Place& place, std::string_view rows, float pitch);

// Templates.
Ref<Object> BoardPanel(Parent parent);
Ref<Object> Cell(Parent parent);
ShapeBlockList OrdinaryShapes();
ShapeBlockList PlusShapes();

}  // namespace dawdle::block_puzzle::art
