/*
 * Checks a window size and a scene name and words the complaint about a wrong one.
 */
#include "app/arguments.h"

#include <fmt/ranges.h>

#include "platform/scene/scene.h"

namespace dawdle {

WindowSize ParseSize(const std::string& text) {
  constexpr int kLeast = 64, kMost = 8192;
  WindowSize size;
  // Catches anything after the height: "640x480" converts two fields and passes, "640x480p"
  // converts three and "640" one, and both are refused.
  char rest = 0;
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &rest) != 2 ||
      std::min(size.width, size.height) < kLeast || std::max(size.width, size.height) > kMost) {
    throw std::runtime_error(fmt::format("--size takes WxH, each from {} to {}, not \"{}\"", kLeast, kMost, text));
  }
  return size;
}

std::string CheckSceneName(const std::string& name) {
  if (Scenes::Exists(name)) return {};
  return fmt::format("there is no scene \"{}\"; the nearest are \"{}\"", name,
                     fmt::join(Scenes::Nearest(name), "\", \""));
}

}  // namespace dawdle
