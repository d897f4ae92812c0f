/*
 * Hands loops to TBB, except that small ones run directly on the calling thread.
 */
#include "platform/core/parallel.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

namespace dawdle {

void ParallelFor(int count, const std::function<void(int begin, int end)>& work, int grain) {
  if (count <= 0) return;
  if (count <= grain) return work(0, count);
  // TBB needs a grain of at least 1, so 0 or less is raised to that.
  tbb::parallel_for(tbb::blocked_range<int>(0, count, std::max(grain, 1)),
                    [&](const tbb::blocked_range<int>& range) { work(range.begin(), range.end()); });
}

void WithThreads(int threads, const std::function<void()>& work) { tbb::task_arena(threads).execute(work); }

}  // namespace dawdle
