#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>

namespace dawdle {

/// Writes to standard error, from any thread. A line that keeps repeating is printed once, then with its count.
class Log {
 public:
  enum class Level { Debug, Warning, Error };

  /// Printed only under --verbose.
  template <class... Args>
  static void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  static void Write(Level level, const std::string& line);

  static void SetVerbose(bool verbose);
  /// Prints the counts of lines that were held back.
  static void Flush();
  /// Since the process began.
  static int ErrorCount();
  static std::string LastError();
  /// Takes every line in place of the terminal; empty to give it back. For tests.
  static void Redirect(std::function<void(Level, const std::string&)> sink);
};

}  // namespace dawdle
