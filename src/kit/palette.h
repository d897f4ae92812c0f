/*
 * Holds the shared colours and scene backdrops as compile-time constants, inline so that any
 * number of sources can include them.
 */
#pragma once

#include <array>

#include "platform/core/color.h"

namespace dawdle::kit {

inline constexpr Color kCoral = Color::Hex(0xFF6B6B);
inline constexpr Color kOrange = Color::Hex(0xFF9F5A);
inline constexpr Color kYellow = Color::Hex(0xFFD45E);
inline constexpr Color kMint = Color::Hex(0x6FD6A0);
inline constexpr Color kTeal = Color::Hex(0x4FD1CF);
inline constexpr Color kSky = Color::Hex(0x5BB8F0);
inline constexpr Color kViolet = Color::Hex(0x9B8CF2);
inline constexpr Color kPink = Color::Hex(0xF48FC4);
inline constexpr Color kCream = Color::Hex(0xFAF6F0);
inline constexpr Color kInk = Color::Hex(0x2E3350);  ///< Text, eyes, dark parts.
inline constexpr Color kAccent = Color::Hex(0x6C5CE0);

// `Rainbow` has the count 8 written into it, so a colour added or removed here needs a change
// there. Its second remainder takes care of negative indices: -1 leaves -1, plus 8 is 7, which is
// `kPink`.
inline constexpr std::array kRainbow{kCoral, kOrange, kYellow, kMint, kTeal, kSky, kViolet, kPink};
/// Goes round `kRainbow` for any index.
constexpr Color Rainbow(int index) { return kRainbow[(index % 8 + 8) % 8]; }

/// The gradient behind a scene.
struct Backdrop {
  Color top, bottom;
  // Only declared here, since a struct is incomplete inside its own body and cannot yet hold
  // constants of its own type; the definitions follow it.
  static const Backdrop Peach, Sky, Butter, Mint, Lilac, Aqua, Night;
};
// Values go in the order of the fields: top, then bottom.
inline constexpr Backdrop Backdrop::Peach{Color::Hex(0xFFF3E4), Color::Hex(0xFAD9D4)};
inline constexpr Backdrop Backdrop::Sky{Color::Hex(0xDDF0FF), Color::Hex(0xC4DBF8)};
inline constexpr Backdrop Backdrop::Butter{Color::Hex(0xFFF4CF), Color::Hex(0xFFE0AE)};
inline constexpr Backdrop Backdrop::Mint{Color::Hex(0xE3F8EC), Color::Hex(0xC4EBDD)};
inline constexpr Backdrop Backdrop::Lilac{Color::Hex(0xECE6FF), Color::Hex(0xD5CDF7)};
inline constexpr Backdrop Backdrop::Aqua{Color::Hex(0xE0F7F6), Color::Hex(0xBFE8EA)};
inline constexpr Backdrop Backdrop::Night{Color::Hex(0x262B52), Color::Hex(0x4B4585)};

}  // namespace dawdle::kit
