// The measures that the overlay and both menus share, in logical pixels.
#pragma once

#include "kit/widgets/theme.h"
#include "platform/ui/place.h"

namespace dawdle {

inline constexpr float kSideMargin = 54;
inline constexpr float kTopBarMiddle = 117;  ///< Below the top of the screen.

/// Sort orders of the canvases that cover the overlay's buttons.
inline constexpr int kUnlockOrder = kit::kOverlayOrder + 10, kLoadingOrder = kit::kFadeOrder + 10;

/// The places of the round buttons along the top, counted from each side.
inline Place TopBarLeft(int slot) { return Place::TopLeft({117 + 150 * slot, -kTopBarMiddle}, Vec2(kit::kTouchSize)); }
inline Place TopBarRight(int slot) {
  return Place::TopRight({-117 - 150 * slot, -kTopBarMiddle}, Vec2(kit::kTouchSize));
}

}  // namespace dawdle
