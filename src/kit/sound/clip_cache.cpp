#include <map>

#include "kit/sound/synth.h"

namespace dawdle::kit::synth {
namespace {

/// Forgets the clips asked for longest ago once it holds too much; whoever still plays one keeps it alive.
class ClipCache {
 public:
  AudioClip Get(const std::string& name, float seconds, Recipe recipe) {
    const int count = SampleCount(seconds);
    Entry& entry = _entries[{name, count}];
    entry.lastUse = ++_clock;
    if (entry.clip) return entry.clip;
    const AudioClip clip = entry.clip = AudioClip::Deferred(count, [seed = Seed(name), recipe = std::move(recipe)] {
      Chance dice(seed);
      return recipe(dice).samples;
    });
    for (_samples += count; _samples > kMostSamples;) {
      const auto oldest = std::ranges::min_element(_entries, {}, [](const auto& pair) { return pair.second.lastUse; });
      _samples -= oldest->second.clip.sampleCount();
      _entries.erase(oldest);
    }
    return clip;
  }

 private:
  static constexpr int kMostSamples = 6 << 20;  // 24 MiB

  struct Entry {
    AudioClip clip;
    uint64_t lastUse = 0;
  };

  /// FNV-1a, which unlike std::hash is the same everywhere.
  static uint64_t Seed(const std::string& name) {
    uint64_t hash = 14695981039346656037u;
    for (const unsigned char letter : name) hash = (hash ^ letter) * 1099511628211u;
    return hash;
  }

  std::map<std::pair<std::string, int>, Entry> _entries;
  uint64_t _clock = 0;
  int _samples = 0;
};

ClipCache& Cache() {
  static ClipCache cache;
  return cache;
}

}  // namespace

AudioClip EffectClip(const std::string& name, float seconds, Recipe recipe, float peak) {
  return Cache().Get(name, seconds, [=, recipe = std::move(recipe)](Chance& dice) {
    // The lead-in lets the mixer's start ramp pass before the attack; the high pass removes any offset.
    constexpr float kLeadIn = 0.0005f;
    return Signal()
        .Add(recipe(dice), 1, kLeadIn)
        .Trim(seconds)
        .HighPass(30)
        .Trim(seconds, seconds * 0.15f)
        .Normalize(peak);
  });
}

AudioClip LoopClip(const std::string& name, float seconds, Recipe recipe, float rms) {
  return Cache().Get(name, seconds, [=, recipe = std::move(recipe)](Chance& dice) {
    Signal loop = recipe(dice);
    return loop.Gain(std::min(rms / std::max(loop.rms(), 1e-9f), 0.5f / std::max(loop.peak(), 1e-9f)));
  });
}

}  // namespace dawdle::kit::synth
