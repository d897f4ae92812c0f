#pragma once

#include <functional>

namespace dawdle {

/// Calls `work(begin, end)` on every core for ranges of about `grain` or more that cover 0..count, and waits for all.
void ParallelFor(int count, const std::function<void(int begin, int end)>& work, int grain = 1);

/// Runs `work` with parallel loops held to `threads` threads.
void WithThreads(int threads, const std::function<void()>& work);

}  // namespace dawdle
