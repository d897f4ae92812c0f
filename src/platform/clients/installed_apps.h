#pragma once

#include <string>
#include <string_view>

namespace dawdle {

class InstalledApps {
 public:
  /// Two or more words of letters, digits and "_", each starting with a letter, joined by dots.
  static bool IsIdentifier(std::string_view text);
  /// Whether the desktop has a launcher of that name in one of its application folders.
  static bool Has(const std::string& identifier);
};

}  // namespace dawdle
