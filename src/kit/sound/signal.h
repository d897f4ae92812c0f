// The raw material of synthesis: a buffer of samples, what can be done to it, and its own noise.
#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/random.h"

namespace dawdle::kit::synth {

constexpr int SampleCount(float seconds) {
  return seconds > 0 ? static_cast<int>(double{seconds} * kSampleRate + 0.5) : 0;
}

/// The generator of one sound, so that making it never disturbs a scene's randomness.
class Chance : public Dice {
 public:
  using Dice::Dice;

  /// Even in pitch rather than in Hz.
  float Hz(float low, float high) { return low * std::pow(high / low, Float()); }
  /// `value`, give or take the fraction `spread`.
  float Near(float value, float spread = 0.08f) { return value * Float(1 - spread, 1 + spread); }
};

/// A value over time in seconds: a number, or any function.
class Contour {
 public:
  Contour(float constant) : _at([constant](float) { return constant; }) {}
  template <std::invocable<float> Function>
  requires(!std::same_as<Function, Contour>) Contour(Function at) : _at(std::move(at)) {}

  float operator()(float time) const { return _at(time); }

 private:
  std::function<float(float)> _at;
};

/// From one frequency to another in `seconds`, even in pitch, then stays.
Contour Glide(float fromHz, float toHz, float seconds);
/// Rises to 1 in `attack`, then dies away by 60 dB in `seconds`.
Contour Fall(float attack, float seconds);
/// A smooth hump over `seconds` whose top is at the fraction `peakAt`.
Contour Swell(float seconds, float peakAt = 0.5f);
/// Drifts smoothly between `low` and `high`, turning `rate` times a second, and repeats after `seconds`.
Contour Wander(Chance& dice, float seconds, float rate, float low, float high);

/// Mono samples at kSampleRate. Every operation changes the signal in place and returns it, for chaining.
class Signal {
 public:
  explicit Signal(float seconds = 0) : samples(SampleCount(seconds)) {}

  std::vector<float> samples;

  int size() const { return static_cast<int>(samples.size()); }
  float seconds() const { return static_cast<float>(size()) / kSampleRate; }
  float peak() const;
  float rms() const;

  /// Lays `layer` on top, starting `at` seconds in, and grows to hold it.
  Signal& Add(const Signal& layer, float gain = 1, float at = 0);
  /// Adds one resonance that dies away by 60 dB in `seconds`. Does not grow.
  Signal& Ring(float hz, float seconds, float gain = 1, float at = 0);
  Signal& Gain(float gain);
  Signal& Shape(const Contour& level);
  Signal& Normalize(float toPeak = 1);
  Signal& LowPass(const Contour& hz, float q = 0.707f);
  Signal& HighPass(const Contour& hz, float q = 0.707f);
  /// Passes `hz` at full strength; a higher `q` is narrower.
  Signal& BandPass(const Contour& hz, float q = 1);
  /// Rounds the peaks off, which makes a hit denser. 1 is gentle, 5 is crushed. The peak comes out at 1.
  Signal& Saturate(float drive);
  /// A room that rings for `seconds`; grows by as much.
  Signal& Reverb(float wet, float seconds);
  /// Plays it `pitch` times as fast.
  Signal& Speed(float pitch);
  /// Cuts or pads to `seconds`, fading out over the last `fade` seconds.
  Signal& Trim(float seconds, float fade = 0.005f);
  /// Makes a loop of `seconds` out of steady noise by cross-fading what lies beyond into the start.
  Signal& CrossFadeLoop(float seconds);
  /// Makes a loop of `seconds` out of separate events by letting their tails ring on into the start.
  Signal& WrapLoop(float seconds);
};

}  // namespace dawdle::kit::synth
