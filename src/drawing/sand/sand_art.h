// The sands, the sea and the stickers. Every picture is made once.
#pragma once

#include "platform/render/texture.h"

namespace dawdle::sand {

inline constexpr int kSandCount = 6;
inline constexpr Vec2 kToSun{-0.6f, 0.8f};  ///< On the screen.

struct SandLook {
  std::string name;
  Sprite surface;        ///< Tiles without a seam.
  Sprite hollow, ridge;  ///< The grains of a stroke's middle and of its edges.
  Sprite sample;         ///< A patch with a doodle in it.
};
const std::vector<SandLook>& Sands();

/// A heart and its ripples, dug into the first sand, on a clear ground.
Sprite TitleDoodle();

inline constexpr float kSeaWidth = 11.6f;  ///< World units.
/// Water that reaches more than a screen's height up from its foaming edge, which is the pivot.
Sprite Sea();
/// A second line of foam to follow the first.
Sprite Crest();

struct StickerGroup {
  const char* title;
  const char* file;
  std::array<const char*, 6> stickers;
};
inline constexpr std::array<StickerGroup, 3> kStickerGroups{{
    {"Shells", "shells", {"Scallop", "Spiral", "Conch", "Dollar", "Pearl", "Cowrie"}},
    {"Sea life", "creatures", {"Starfish", "Crab", "Turtle", "Fish", "Jellyfish", "Whale"}},
    {"Stones", "stones", {"Pebble", "Cairn", "Glass", "Agate", "Heart", "Amber"}},
}};
inline constexpr float kStickerWidth = 7;  ///< World units, at scale 1.
Sprite StickerArt(int group, int index);

}  // namespace dawdle::sand
