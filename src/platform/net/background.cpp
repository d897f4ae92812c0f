/*
 * Runs slow work on threads of its own and hands the results back between frames. Run adds an
 * entry to `jobs` and starts its thread; a hook at the start of the frame, or Settle on demand,
 * takes out the finished entries and calls their `done`. The list has no lock, so Run, Settle and
 * both hooks must stay on one thread.
 */
#include "platform/net/background.h"

#include <future>
#include <list>

#include "platform/core/ref.h"
#include "platform/core/time.h"
#include "platform/scene/frame.h"

namespace dawdle {
namespace {

struct Job {
  Background::Wait wait;
  std::function<void()> done;
  std::atomic<bool> cancelled = false;
  std::future<void> finished;  // Last, because its destructor joins the thread that reads `cancelled`.
};

std::list<Job> jobs;

/// Takes up what has finished, waiting `seconds` at most but for local work. False when nothing had.
bool FinishJobs(bool waitForLocal, float seconds) {
  if (jobs.empty()) return false;
  // One deadline serves the whole list: three network jobs given 0.016 s hold the frame for 16 ms
  // together, not 48.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::microseconds(int(seconds * 1e6f));
  std::list<Job> finished;
  for (auto next = jobs.begin(); next != jobs.end();) {
    const auto job = next++;
    if (waitForLocal && job->wait == Background::Wait::UntilDone) job->finished.wait();
    if (job->finished.wait_until(deadline) == std::future_status::ready) finished.splice(finished.end(), jobs, job);
  }
  // Finished jobs have left `jobs` before a callback runs, because `done` may call Run or Settle
  // and change that list.
  for (Job& job : finished) {
    Guarded({}, [&] {
      // Rethrows what the work threw, so `done` is skipped after a failure.
      job.finished.get();
      job.done();
    });
  }
  return !finished.empty();
}

void BeginFrame() {
  const bool simulated = Engine::options().headless;
  FinishJobs(simulated, simulated ? Time::UnscaledDelta() : 0);
}

void CancelJobs() {
  // Every flag is set before the first join in `clear`, so the threads wind down side by side.
  for (Job& job : jobs) job.cancelled = true;
  jobs.clear();
}

const Hook kFinish(Phase::Input, BeginFrame, -200);
const Hook kCancel(Phase::Shutdown, CancelJobs);

}  // namespace

void Background::Run(Wait wait, Work work, std::function<void()> done) {
  // A list keeps its elements in place, which the thread's reference to `cancelled` depends on.
  Job& job = jobs.emplace_back();
  job.wait = wait;
  job.done = std::move(done);
  job.finished = std::async(std::launch::async, std::move(work), std::cref(job.cancelled));
}

bool Background::Settle() { return FinishJobs(true, 0); }

}  // namespace dawdle
