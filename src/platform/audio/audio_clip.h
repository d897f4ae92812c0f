#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace dawdle {

inline constexpr int kSampleRate = 48000;

/// Mono samples at kSampleRate. A cheap shared handle: copy it freely. An empty one tests false and plays nothing.
class AudioClip {
 public:
  AudioClip() = default;
  explicit AudioClip(std::vector<float> samples);
  /// Returns at once and runs `make` on a worker thread, so `make` must own all it uses. Its result is cut or padded to
  /// `sampleCount`.
  static AudioClip Deferred(int sampleCount, std::function<std::vector<float>()> make);

  explicit operator bool() const { return _data != nullptr; }
  bool operator==(const AudioClip&) const = default;

  int sampleCount() const;
  /// Seconds at pitch 1.
  float length() const { return static_cast<float>(sampleCount()) / kSampleRate; }
  /// False while a deferred clip is still being made.
  bool isReady() const;
  /// Each in -1..1, valid as long as the clip. Waits for a deferred clip.
  std::span<const float> samples() const;

 private:
  friend class Microphone;
  struct Data;

  std::span<float> writableSamples();

  std::shared_ptr<Data> _data;
};

}  // namespace dawdle
