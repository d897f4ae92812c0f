// The inside of the audio layer: voices and their sum. Knows nothing of scenes or devices.
#pragma once

#include <array>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace dawdle {

struct VoiceSettings {
  float volume = 1;
  float pitch = 1;
  float pan = 0;
  bool loop = false;
  bool paused = false;
};

/// What the voices do during one stretch of time. Planning a block moves the voices on and is quick; rendering it
/// touches the samples and needs no lock, so it can be done later or on another thread.
struct MixBlock {
  struct Stretch {
    AudioClip clip;
    double position;
    double step;
    bool loop;
    std::array<float, 2> fromGain, toGain;
  };

  bool isReady() const;
  /// Writes `frames` interleaved stereo frames.
  void Render(std::span<float> out) const;

  int frames = 0;
  std::vector<Stretch> stretches;
};

/// Safe to call from the main thread and the device's thread at once.
class Mixer {
 public:
  /// Returns the voice's id, never 0. The voice waits for its first Set, so that settings made just after count.
  /// `fromSample` is where in the clip it begins, wrapped into its length.
  int Start(const AudioClip& clip, int fromSample = 0);
  void Set(int id, VoiceSettings settings);
  /// Fades the voice out and drops it.
  void Stop(int id);
  /// In samples; nothing once the voice has ended.
  std::optional<int> Position(int id) const;
  void SetMaster(bool muted, bool paused);

  /// With `skipUnready`, a clip that is still being made is left out and fades in when it is done.
  void Plan(int frames, bool skipUnready, MixBlock& block);

 private:
  struct Voice {
    int id;
    AudioClip clip;
    VoiceSettings settings{.paused = true};
    double position = 0;
    std::array<float, 2> gain{};
    bool ending = false;
  };

  mutable std::mutex _mutex;
  std::vector<Voice> _voices;
  int _lastId = 0;
  bool _muted = false;
  bool _paused = false;
};

/// Keeps a stereo stream under full scale by turning it down just ahead of each peak.
class Limiter {
 public:
  static constexpr float kFullCeiling = 0.89f;  // -1 dB

  void Process(std::span<float> stereo);

  /// The level it holds the stream under. A change is followed as smoothly as a peak is.
  float ceiling = kFullCeiling;

 private:
  static constexpr int kLookAhead = 64;

  std::array<float, 2 * kLookAhead> _delay{};
  int _cursor = 0;
  int _hold = 0;
  float _target = 1;
  float _gain = 1;
};

}  // namespace dawdle
