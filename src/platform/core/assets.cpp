/*
 * Finds the project's root once, by walking up from the running program, and joins relative paths
 * to it.
 */
#include "platform/core/assets.h"

#include <filesystem>

namespace dawdle {

std::string ProjectPath(std::string_view relative) {
  namespace fs = std::filesystem;
  static const fs::path root = [] {
    std::error_code ignored;
    fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    for (; folder.has_relative_path(); folder = folder.parent_path()) {
      if (fs::is_directory(folder / "assets", ignored)) return folder;
    }
    // Reached when no folder on the way up holds assets, or the link could not be read.
    return fs::current_path(ignored);
  }();
  return root / relative;
}

}  // namespace dawdle
