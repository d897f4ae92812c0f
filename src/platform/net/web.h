#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace dawdle {

struct WebResponse {
  std::string error;  ///< Empty on success. A status outside 200..299 is an error.
  std::string body;

  bool ok() const { return error.empty(); }
};

struct WebLimits {
  float seconds = 10;  ///< Of the wall clock, for the whole request.
  size_t bytes = 1 << 20;
};

/// Requests over http and https, and nothing else, also after a redirect.
class Web {
 public:
  /// Runs off the main thread. `done` runs on the main thread in a later frame, or never when the engine stops first.
  static void Get(std::string url, WebLimits limits, std::function<void(const WebResponse&)> done);
  static bool IsWebAddress(std::string_view text);
};

class Network {
 public:
  /// Whether the device is on any network, local or not. Without a window: true unless switched off.
  static bool Reachable();
  /// Cuts the app off, or lets it back on, for the rest of the run: while off, every request fails.
  static void SetEnabled(bool enabled);
  static bool enabled();
};

}  // namespace dawdle
