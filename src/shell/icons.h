#pragma once

#include <string>
#include <string_view>

#include "platform/render/texture.h"

namespace dawdle {

inline constexpr int kIconPixels = 256;

/// assets/icons/<scene>.png
std::string IconPath(std::string_view scene);
/// An activity's icon, read on first use; a ball in its colour when the file is missing. Empty for any other scene.
Sprite LoadIcon(std::string_view scene);

}  // namespace dawdle
