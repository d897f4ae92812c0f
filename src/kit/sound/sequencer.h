#pragma once

#include <map>
#include <tuple>

#include "kit/sound/signal.h"

namespace dawdle::kit::synth {

enum class Instrument { Piano, Pad, Marimba, MusicBox, Pluck, Bass, Horn, Kick, Shaker };

/// Lays notes out in time, for jingles and music.
class Sequencer {
 public:
  Sequencer(Chance& dice, float beatsPerMinute) : _dice(dice), _beatSeconds(60 / beatsPerMinute) {}

  /// Sounds MIDI note `midi` from `beat` on, and lets it ring for `beats`.
  void Play(Instrument instrument, int midi, float beat, float beats, float gain = 1);
  /// All that was played. For a loop, add any reverb and then call WrapLoop.
  Signal Take() { return std::move(_mix); }

 private:
  Chance& _dice;
  float _beatSeconds;
  Signal _mix;
  std::map<std::tuple<Instrument, int, float>, Signal> _notes;
};

}  // namespace dawdle::kit::synth
