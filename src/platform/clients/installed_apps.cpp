/*
 * Tells whether an application is installed by looking for its desktop entry in the XDG data
 * folders. The identifier is checked first, because it becomes part of a file name.
 */
#include "platform/clients/installed_apps.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace dawdle {
namespace {

/// With ".desktop" it must still be a file name.
constexpr size_t kMaxIdentifierLength = 240;

std::string Environment(const char* name, const std::string& fallback) {
  // A variable that is set but empty counts as unset.
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

}  // namespace

bool InstalledApps::IsIdentifier(std::string_view text) {
  // Starting as if after a dot forces the first character to be a letter, and makes empty text
  // fail the final test.
  char previous = '.';
  for (char c : text) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool follower = (c >= '0' && c <= '9') || c == '_' || c == '.';
    // A letter must follow each dot: "com.a1" passes, while "com.1a" and "com..a" fail. Slashes
    // are refused everywhere.
    if (!letter && (previous == '.' || !follower)) return false;
    previous = c;
  }
  return previous != '.' && text.find('.') != text.npos && text.size() <= kMaxIdentifierLength;
}

bool InstalledApps::Has(const std::string& identifier) {
  if (!IsIdentifier(identifier)) return false;
  std::istringstream folders(Environment("XDG_DATA_HOME", Environment("HOME", "") + "/.local/share") + ":" +
                             Environment("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));
  std::error_code ignored;
  for (std::string folder; std::getline(folders, folder, ':');) {
    // The error code overload treats a folder that cannot be read as one without the entry,
    // instead of throwing.
    if (std::filesystem::exists(folder + "/applications/" + identifier + ".desktop", ignored)) return true;
  }
  return false;
}

}  // namespace dawdle
