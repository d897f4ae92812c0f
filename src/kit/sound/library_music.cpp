// Eight bars over a fixed round of chords, with a tune made up from them.
#include <array>

#include "kit/sound/sequencer.h"
#include "kit/sound/take.h"

namespace dawdle::kit::sound {
namespace {

constexpr int kBars = 8;

struct Style {
  float beatsPerMinute;
  int beatsPerBar;
  std::array<int, kBars> chords;  ///< Degrees of the major scale, 0 for the tonic.
  Instrument lead;
  int leadOctave;
  float leadBeats;  ///< How long a note of the tune rings.
  float busyness;   ///< The chance of a note on a beat.
  Instrument backing;
  float backingStep;  ///< Beats between the notes of the broken chord; 0 for none.
  float pad, bass, drums, reverb;
};

constexpr Style StyleOf(Mood mood) {
  using enum Instrument;
  switch (mood) {
    case Mood::Calm:
      return {60, 3, {0, 5, 3, 4, 0, 2, 3, 4}, Piano, 1, 3, 0.55f, Piano, 1, 0.13f, 0, 0, 0.5f};
    case Mood::Dreamy:
      return {45, 3, {0, 3, 5, 3, 0, 2, 3, 4}, MusicBox, 1, 3, 0.25f, Piano, 0, 0.4f, 0, 0, 0.9f};
    case Mood::Playful:
      return {96, 4, {0, 3, 0, 4, 5, 3, 1, 4}, Marimba, 1, 1, 0.8f, Pluck, 1, 0, 0.4f, 0.5f, 0.2f};
    case Mood::Puzzle:
      return {72, 3, {5, 3, 0, 4, 5, 1, 3, 2}, MusicBox, 1, 2, 0.65f, Marimba, 1, 0.1f, 0, 0, 0.45f};
    case Mood::Arcade:
      break;
  }
  return {104, 4, {0, 4, 5, 3, 0, 4, 3, 4}, MusicBox, 1, 1, 0.75f, Pluck, 0.5f, 0.08f, 0.5f, 1, 0.2f};
}

class Composer {
 public:
  Composer(Chance& dice, const Style& style, int tonic)
      : _dice(dice), _style(style), _tonic(tonic), _score(dice, style.beatsPerMinute) {}

  Signal Compose() {
    // The same rhythm comes back in bars 1, 3, 5 and 7, which is what makes chance notes sound like a tune.
    const std::array rhythms{Rhythm(_style.busyness), Rhythm(_style.busyness * 0.7f), Rhythm(_style.busyness * 0.3f)};
    constexpr int kForm[kBars] = {0, 1, 0, 2, 0, 1, 0, 2};
    for (int bar = 0; bar < kBars; ++bar) {
      const auto start = static_cast<float>(bar * _style.beatsPerBar);
      Accompany(_style.chords[bar], start);
      Sing(_style.chords[bar], start, rhythms[kForm[bar]]);
    }
    return _score.Take();
  }

 private:
  int Midi(int degree, int octave) const {
    constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
    return _tonic + 12 * (octave + degree / 7) + kMajor[degree % 7];
  }

  float barBeats() const { return static_cast<float>(_style.beatsPerBar); }

  std::vector<float> Rhythm(float busyness) {
    std::vector<float> beats{0};
    for (float beat = 1; beat < barBeats(); ++beat) {
      if (_dice.Float() < busyness) beats.push_back(beat);
      if (_dice.Float() < busyness - 0.35f) beats.push_back(beat + 0.5f);
    }
    return beats;
  }

  void Accompany(int chord, float start) {
    if (_style.pad > 0) {
      for (const int step : {0, 2, 4})
        _score.Play(Instrument::Pad, Midi((chord + step) % 7, 0), start, barBeats() * 1.4f, _style.pad * 0.7f);
      _score.Play(Instrument::Pad, Midi(chord, -1), start, barBeats() * 1.4f, _style.pad);
    }
    constexpr int kBrokenChord[] = {0, 4, 9, 4};
    for (int i = 0; _style.backingStep > 0 && static_cast<float>(i) * _style.backingStep < barBeats(); ++i) {
      const float beat = static_cast<float>(i) * _style.backingStep;
      _score.Play(_style.backing, Midi(chord + kBrokenChord[i % 4], -1), start + beat, _style.backingStep * 3,
                  _dice.Near(0.35f, 0.2f));
    }
    for (int beat = 0; _style.drums > 0 && beat < _style.beatsPerBar; ++beat) {
      const float at = start + static_cast<float>(beat);
      _score.Play(Instrument::Shaker, 0, at + 0.5f, 1, _dice.Near(0.1f, 0.3f) * _style.drums);
      if (beat % 2 != 0) continue;
      _score.Play(Instrument::Kick, 0, at, 1, 0.4f * _style.drums);
      _score.Play(Instrument::Bass, Midi((chord + 2 * beat) % 7, -2), at, 1.5f, _style.bass);
    }
  }

  /// Walks in small steps: on the beat to a note of the chord, between beats along the pentatonic scale.
  void Sing(int chord, float start, const std::vector<float>& rhythm) {
    for (const float beat : rhythm) {
      const auto fits = [&](int degree) {
        const int overRoot = (degree + 7 - chord) % 7;
        return beat == std::floor(beat) ? overRoot == 0 || overRoot == 2 || overRoot == 4
                                        : degree % 7 != 3 && degree % 7 != 6;
      };
      const int direction = _degree <= 1 ? 1 : _degree >= 7 ? -1 : 2 * _dice.Int(0, 2) - 1;
      do _degree += direction;
      while (!fits(_degree + 7));
      _score.Play(_style.lead, Midi(_degree + 7, _style.leadOctave - 1), start + beat + _dice.Float(0, 0.02f),
                  _style.leadBeats, _dice.Near(0.5f, 0.2f));
    }
  }

  Chance& _dice;
  Style _style;
  int _tonic;
  Sequencer _score;
  int _degree = 4;
};

}  // namespace

AudioClip Music(Mood mood, int variant) {
  const Style style = StyleOf(mood);
  const float seconds = static_cast<float>(kBars * style.beatsPerBar) * 60 / style.beatsPerMinute;
  // Neighbouring keys only, so that the signals in C still fit over the music.
  constexpr int kTonics[] = {60, 55, 65};
  const int tonic = kTonics[static_cast<unsigned>(variant) % 3];
  return LoopClip(
      fmt::format("library/music/{}/{}", static_cast<int>(mood), variant), seconds,
      [=](Chance& dice) {
        return Composer(dice, style, tonic).Compose().Reverb(style.reverb, 1 + 2 * style.reverb).WrapLoop(seconds);
      },
      0.03f);
}

}  // namespace dawdle::kit::sound
