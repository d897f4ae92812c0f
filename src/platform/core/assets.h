#pragma once

#include <string>
#include <string_view>

namespace dawdle {

/// A path under the folder that holds `assets/` and `config/`, which is found by going up from the program.
std::string ProjectPath(std::string_view relative);
inline std::string AssetPath(std::string_view relative) { return ProjectPath("assets/").append(relative); }

}  // namespace dawdle
