#pragma once

#include <string>
#include <vector>

namespace dawdle {

class Links {
 public:
  /// Hands an http, https, market or mailto link to the desktop's opener; an empty one does nothing. Without a window
  /// the link is only recorded.
  static void Open(const std::string& link);
  /// Whether `Open` would take it.
  static bool IsLink(const std::string& text);
  /// The links opened in this run, oldest first.
  static const std::vector<std::string>& opened();
};

}  // namespace dawdle
