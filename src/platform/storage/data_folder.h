#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dawdle {

/// Files in the app's data folder. A name is relative to it and may have sub-folders ("a/b.png"); one that would lead
/// outside is refused. Main thread only.
class DataFolder {
 public:
  /// The full path, or an empty text for a name that is refused.
  static std::string Path(std::string_view name);
  /// Nothing when the file is missing or unreadable.
  static std::optional<std::string> Read(std::string_view name);
  /// Replaces the file whole or not at all, creating its folders. When the disk refuses, this warns and answers false,
  /// and `Read` gives the bytes from memory for the rest of the run.
  static bool Write(std::string_view name, std::string_view bytes);
};

/// The bytes of a regular file anywhere; nothing when it is unreadable or longer than `maxBytes`. Any thread.
std::optional<std::string> ReadFile(const std::string& path, size_t maxBytes = 64 << 20);

}  // namespace dawdle
