// What the app and the driver both need to judge their command lines.
#pragma once

#include <string>

namespace dawdle {

struct WindowSize {
  int width = 0;
  int height = 0;
};

/// Reads "WxH". Throws, with a line fit for the user, if it is anything else.
WindowSize ParseSize(const std::string& text);
/// Empty if there is such a scene, else a line that names the nearest ones.
std::string CheckSceneName(const std::string& name);

}  // namespace dawdle
