#pragma once

#include <functional>

namespace dawdle {

/// How the clients answer "later": on the main thread, in order, whatever the time scale.
class ClientCalls {
 public:
  /// Runs `call` at the start of the next frame.
  static void Post(std::function<void()> call);
  /// Runs what is posted, and what that posts or reads from disk in turn, now.
  static void Settle();
};

}  // namespace dawdle
