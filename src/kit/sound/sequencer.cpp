/*
 * Renders notes and lays them into one growing mix. Play looks a note up by instrument, pitch and
 * length in beats; a miss goes through Sound, which picks the recipe, and the result is added at
 * its beat. Dice are drawn while rendering, so a repeated note is the same recording again.
 */
#include "kit/sound/sequencer.h"

#include "kit/sound/library.h"
#include "kit/sound/synth.h"

namespace dawdle::kit::synth {
namespace {

Signal Horn(float hz, float seconds) {
  const Contour pitch = [=](float t) {
    // The vibrato, 0.4 percent either way, creeps in between 0.1 and 0.5 s, so shorter notes hold
    // a plainer pitch.
    return hz * (1 + 0.004f * SmoothStep(0.1f, 0.5f, t) * std::sin(kTau * 5.5f * t));
  };
  // The cutoff leaps from hz to about 4.8 times hz within 0.04 s, then sinks back towards hz.
  const Contour blare = [=](float t) { return hz * (1 + 4 * SmoothStep(0, 0.04f, t) * std::exp(-t)); };
  return Tone(seconds, pitch, {1, .7f, .55f, .4f, .3f, .2f, .12f, .08f})
      .LowPass(blare)
      .Shape(Fall(0.02f, 4))
      .Trim(seconds, seconds * 0.4f)
      .Normalize();
}

Signal Sound(Chance& dice, Instrument instrument, float hz, float seconds) {
  switch (instrument) {
    case Instrument::Piano:
      return Hammered(dice, hz, seconds);
    case Instrument::Pad:
      return Pad(dice, hz, seconds);
    case Instrument::Marimba:
      return Struck(dice, {Body::Marimba, hz, seconds, 0.5f});
    case Instrument::MusicBox:
      return Struck(dice, {Body::Tine, hz, seconds, 0.55f});
    case Instrument::Pluck:
      return Plucked(dice, hz, seconds, 0.4f);
    case Instrument::Bass:
      return Tone(seconds, hz, {1, 0.5f, 0.2f, 0.08f})
          .Shape(Fall(0.012f, seconds * 2))
          .Trim(seconds, seconds * 0.3f)
          .Normalize();
    case Instrument::Horn:
      return Horn(hz, seconds);
    case Instrument::Kick:
      return Popped(130, 55, 0.25f);
    case Instrument::Shaker:
      break;
  }
  return Noise(dice, 0.1f).BandPass(7000, 1.2f).Shape(Fall(0.012f, 0.09f)).Normalize();
}

}  // namespace

void Sequencer::Play(Instrument instrument, int midi, float beat, float beats, float gain) {
  Signal& note = _notes[{instrument, midi, beats}];
  // A new key yields an empty Signal, which marks it as not yet rendered.
  if (note.size() == 0) note = Sound(_dice, instrument, sound::Note(static_cast<float>(midi)), beats * _beatSeconds);
  _mix.Add(note, gain, beat * _beatSeconds);
}

}  // namespace dawdle::kit::synth
