/*
 * Holds sound samples that copies of a clip share, and makes deferred ones a single time. Deferred
 * queues the work on one worker thread, but samples() may get there first and do it on the calling
 * thread; Data::Finish settles which of them does.
 */
#include "platform/audio/audio_clip.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace dawdle {
namespace {

/// One thread that works through its jobs in order and drops those left over at exit.
class Worker {
 public:
  void Add(std::function<void()> job) {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
    _wake.notify_one();
  }

 private:
  void Run(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // The wait also ends on a stop request, and returns true if jobs are left; the second test is
    // what drops them.
    while (_wake.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
      const auto job = std::move(_jobs.front());
      _jobs.pop_front();
      // Unlocked while the job runs, so Add does not have to wait for a long one.
      lock.unlock();
      job();
      lock.lock();
    }
  }

  std::mutex _mutex;
  std::condition_variable_any _wake;
  std::deque<std::function<void()>> _jobs;
  // Declared last, so the thread starts after the members it uses exist, and is stopped and joined
  // before they are destroyed.
  std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};
};

}  // namespace

struct AudioClip::Data {
  /// Whoever needs the samples first makes them, so a short clip never waits in the queue behind a long one.
  void Finish() {
    if (ready) return;
    const std::scoped_lock lock(making);
    // Checked again because another thread may have made the samples while this one waited for the
    // lock.
    if (ready) return;
    samples = make();
    samples.resize(count);
    samples.shrink_to_fit();
    // Frees whatever the function had captured.
    make = nullptr;
    // Set last: a thread that sees true reads the samples without the lock.
    ready = true;
  }

  int count = 0;
  std::vector<float> samples;
  std::function<std::vector<float>()> make;
  std::mutex making;
  std::atomic<bool> ready = false;
};

AudioClip::AudioClip(std::vector<float> samples) : _data(std::make_shared<Data>()) {
  _data->count = static_cast<int>(samples.size());
  _data->samples = std::move(samples);
  _data->ready = true;
}

AudioClip AudioClip::Deferred(int sampleCount, std::function<std::vector<float>()> make) {
  static Worker worker;
  AudioClip clip;
  clip._data = std::make_shared<Data>();
  clip._data->count = std::max(sampleCount, 0);
  clip._data->make = std::move(make);
  // The weak pointer lets a clip that is dropped before its turn go unmade.
  worker.Add([weak = std::weak_ptr(clip._data)] {
    if (const auto data = weak.lock()) data->Finish();
  });
  return clip;
}

int AudioClip::sampleCount() const { return _data ? _data->count : 0; }

bool AudioClip::isReady() const { return !_data || _data->ready; }

std::span<const float> AudioClip::samples() const {
  if (!_data) return {};
  _data->Finish();
  return _data->samples;
}

// Unlike samples(), this needs a clip that is not empty, and it does not wait for a deferred one.
std::span<float> AudioClip::writableSamples() { return _data->samples; }

}  // namespace dawdle
