#pragma once

#include <atomic>
#include <functional>

namespace dawdle {

/// Slow work on a thread of its own, with its result taken up at the start of a frame.
class Background {
 public:
  /// Without a window the clock is simulated and would race ahead of the work; this says how far a frame waits for it.
  enum class Wait {
    UntilDone,  ///< For local work, which keeps runs repeatable.
    OneFrame,   ///< For the network: frames pass at no more than their real rate meanwhile.
  };
  /// Should return soon after `cancelled` is set.
  using Work = std::function<void(const std::atomic<bool>& cancelled)>;

  /// `done` runs on the main thread in a later frame, or never when the engine stops first.
  static void Run(Wait wait, Work work, std::function<void()> done);
  /// Waits for the work marked `UntilDone` and takes up its results now. False when there was nothing to take up.
  static bool Settle();
};

}  // namespace dawdle
