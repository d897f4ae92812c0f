// Building blocks for sounds that the library lacks. Each returns a Signal that peaks at 1.
//
//   AudioClip Gong() {
//     return synth::EffectClip("gong", 3, [](Chance& dice) {
//       return Struck(dice, {.body = Body::Plate, .hz = 90, .seconds = 3, .hardness = 0.3f}).Reverb(0.2f, 1);
//     });
//   }
#pragma once

#include <initializer_list>
#include <string>

#include "kit/sound/signal.h"

namespace dawdle::kit::synth {

/// Runs on a worker thread: capture by value, touch nothing of the scene, and do not throw.
using Recipe = std::function<Signal(Chance&)>;

/// A cached clip of exactly `seconds`, faded at both ends and peaking at `peak`. `name` identifies it and seeds its
/// dice, so put every parameter into it.
AudioClip EffectClip(const std::string& name, float seconds, Recipe recipe, float peak = 0.5f);
/// The same for a recipe that returns a seamless loop of `seconds`; levelled to `rms`, but never peaking above 0.5.
AudioClip LoopClip(const std::string& name, float seconds, Recipe recipe, float rms = 0.07f);

/// White noise; `Rumble` is the deep kind.
Signal Noise(Chance& dice, float seconds);
Signal Rumble(Chance& dice, float seconds, float belowHz);
/// A band of noise that starts at once and dies away in `seconds`.
Signal Burst(Chance& dice, float seconds, float hz, float q = 0.7f);
/// A steady tone with the given strength for each harmonic. Not normalised.
Signal Tone(float seconds, const Contour& hz, std::initializer_list<float> harmonics = {1});

enum class Body { Wood, Plastic, Plate, Glass, Bell, Bowl, Xylophone, Marimba, Tine, Skin };
struct Strike {
  Body body = Body::Wood;
  float hz = 440;         ///< The note heard.
  float seconds = 0.2f;   ///< How long it rings.
  float hardness = 0.7f;  ///< 0 a felt mallet .. 1 steel.
};
Signal Struck(Chance& dice, Strike strike);

/// A thump whose pitch glides: down for a pop or a drum, up for a bubble or a drop.
Signal Popped(float fromHz, float toHz, float seconds);

struct GrainCloud {
  float seconds = 0.3f;
  Contour rate = 400;  ///< Grains a second.
  float lowHz = 1000, highHz = 6000;
  float grainSeconds = 0.004f;  ///< Short is sand, long is shards.
  bool wet = false;             ///< Bubbles instead of ticks.
};
/// Many tiny events, most of them faint: crunching, crackling, rain, fizz.
Signal Grains(Chance& dice, const GrainCloud& cloud);

struct Friction {
  float seconds = 0.3f;
  Contour hz = 2000;
  float q = 0.8f;
  float roughness = 0.5f;  ///< 0 a smooth hiss .. 1 catching and slipping.
  float catches = 120;     ///< A second.
};
/// Steady: give it a Shape.
Signal Rubbed(Chance& dice, const Friction& friction);
/// Air that rises from `lowHz` to `highHz` as it swells, and falls again.
Signal Whooshed(Chance& dice, float seconds, float lowHz, float highHz, float peakAt = 0.4f);

/// `brightness` 0 is a thumb, 1 a pick.
Signal Plucked(Chance& dice, float hz, float seconds, float brightness = 0.5f);
/// A piano string under its hammer.
Signal Hammered(Chance& dice, float hz, float seconds);
/// A soft held chord tone that swells and fades.
Signal Pad(Chance& dice, float hz, float seconds);

enum class Vowel { Ah, Eh, Ee, Oh, Oo };
struct Syllable {
  float seconds = 0.2f;
  Contour hz = 300;
  Vowel from = Vowel::Ah, to = Vowel::Ah;
  float size = 0.8f;  ///< Of the throat: 1 an adult, 0.7 a small creature.
  float breath = 0.1f;
};
Signal Voiced(Chance& dice, const Syllable& syllable);

}  // namespace dawdle::kit::synth
