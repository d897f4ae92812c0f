// The sizes, colours and stacking that all widgets share. Lengths are logical pixels.
#pragma once

#include "kit/palette.h"
#include "platform/ui/graphic.h"

namespace dawdle::kit {

inline constexpr Color kMutedInk = Color::Hex(0x7A7D92);  ///< Captions and body text.
inline constexpr Color kTrack = Color::Hex(0xE2DFF0);     ///< The empty part of bars and switches.
inline constexpr Color kDimmer = Color::Hex(0x23263D, 0.5f);
inline constexpr DropShadow kSoftShadow{.color = Color::Hex(0x2E3350, 0.16f), .offset = {0, -7}, .blur = 18};

/// White or kInk, whichever reads better on `ground`.
constexpr Color InkOn(Color ground) {
  return 0.3f * ground.r + 0.59f * ground.g + 0.11f * ground.b > 0.68f || ground.a < 0.3f ? kInk : kWhite;
}

inline constexpr float kTouchSize = 126;  ///< The least a finger is asked to hit.
inline constexpr float kSmallText = 36, kBodyText = 44, kTitleText = 66, kHeadlineText = 88;
/// What activities keep clear: the row of buttons at the top, and the banner's strip at the bottom.
inline constexpr float kTopBarHeight = 200, kBannerHeight = 173;

/// Sort orders of canvases.
inline constexpr int kHudOrder = 0, kHintOrder = 50, kOverlayOrder = 100, kToastOrder = 500, kFadeOrder = 800;

}  // namespace dawdle::kit
