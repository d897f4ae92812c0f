// Instruments, the game signals played on them, and voices.
#include <array>

#include "kit/sound/sequencer.h"
#include "kit/sound/take.h"

namespace dawdle::kit::sound {
namespace {

// Degrees may run past either end of the scale. The remainder is folded into 0 to size - 1 even
// for a negative degree, so degree - step is an exact multiple of size and the division loses
// nothing. Degree -1 of the major scale on 60 gives step 6, then 60 - 12 + 11 = 59, the note just
// below the root.
float ScaleStep(std::span<const int> scale, int degree, int rootMidi) {
  const int size = static_cast<int>(scale.size()), step = (degree % size + size) % size;
  return Note(static_cast<float>(rootMidi + 12 * (degree - step) / size + scale[step]));
}

/// A note of an instrument. Low notes ring for longer than high ones, though all clips are of one length.
AudioClip Played(const char* name, float hz, float seconds, Signal (*play)(Chance&, float hz, float ring),
                 float peak = 0.45f) {
  // Written so that a NaN, which fails the comparison, ends up at 20 like any pitch that is too
  // low. It must come before the division below and before the name is built, so pitches beyond
  // the limits share the name of the limit.
  hz = hz > 20 ? std::min(hz, 10000.0f) : 20;
  // At 500 Hz the ring equals the clip's length. At 2000 Hz the power is about 0.62, so a
  // two-second bell rings for about 1.23 seconds. The bounds take over below roughly 380 Hz and
  // above roughly 2760 Hz.
  const float ring = seconds * Clamp(std::pow(500 / hz, 0.35f), 0.55f, 1.1f);
  return EffectClip(
      fmt::format("library/{}/{}", name, hz), seconds, [=](Chance& dice) { return play(dice, hz, ring); }, peak);
}

// Body and hardness are template arguments because Played takes a plain function pointer, which
// leaves no room for captured values. Hardness is a whole percentage, so 75 becomes 0.75.
template <Body kBody, int kHardnessPercent>
Signal Mallet(Chance& dice, float hz, float ring) {
  return Struck(dice, {kBody, hz, ring, kHardnessPercent / 100.0f});
}

// The cast relies on the vowels being numbered from 0 without gaps.
Vowel AnyVowel(Chance& dice) { return static_cast<Vowel>(dice.Int(0, 5)); }

}  // namespace

// Equal temperament around A at 440 Hz: 69 gives 440, 81 gives 880 and 60 about 261.6. Fractions
// of a semitone work too.
float Note(float midi) { return 440 * std::exp2((midi - 69) / 12); }

// The temporary array lives until the call returns, so ScaleStep may read its span but must not
// keep it.
float Major(int degree, int rootMidi) { return ScaleStep(std::array{0, 2, 4, 5, 7, 9, 11}, degree, rootMidi); }
float Pentatonic(int degree, int rootMidi) { return ScaleStep(std::array{0, 2, 4, 7, 9}, degree, rootMidi); }

AudioClip Bell(float hz) { return Played("bell", hz, 2, Mallet<Body::Bell, 75>); }
AudioClip Bowl(float hz) { return Played("bowl", hz, 5, Mallet<Body::Bowl, 45>, 0.38f); }
AudioClip Xylophone(float hz) { return Played("xylophone", hz, 0.9f, Mallet<Body::Xylophone, 75>, 0.5f); }
AudioClip Marimba(float hz) { return Played("marimba", hz, 1, Mallet<Body::Marimba, 55>); }
AudioClip MusicBox(float hz) { return Played("tine", hz, 1.5f, Mallet<Body::Tine, 70>, 0.4f); }
AudioClip Piano(float hz) { return Played("piano", hz, 2.2f, Hammered); }

// A lambda handed to Played must capture nothing, or it won't convert to the function pointer.
AudioClip Pluck(float hz) {
  return Played("pluck", hz, 1.6f, [](Chance& dice, float hz, float ring) { return Plucked(dice, hz, ring, 0.7f); });
}

AudioClip Drum(float hz) {
  return Played(
      "drum", hz, 0.5f,
      [](Chance& dice, float hz, float ring) {
        // The added pop slides from 1.6 times the pitch down to the pitch itself, for instance
        // from 160 to 100 Hz, while the skin rings on the same note.
        return Struck(dice, {Body::Skin, hz, ring, 0.65f}).Add(Popped(hz * 1.6f, hz, 0.09f), 0.6f);
      },
      0.5f);
}

// The ring time from Played is ignored: the tone is 0.16 seconds long at every pitch.
AudioClip Blip(float hz) {
  return Played(
      "blip", hz, 0.2f,
      [](Chance&, float hz, float) {
        // The filter follows the note, closing from 6 to 1.5 times its pitch, so 440 Hz goes from
        // 2640 down to 660. Reverb comes after Trim so that its tail isn't cut off with the tone.
        return Tone(0.16f, Glide(hz * 0.94f, hz, 0.012f), {1, 0.2f, 0.28f, 0.06f, 0.1f})
            .LowPass(Glide(hz * 6, hz * 1.5f, 0.12f))
            .Shape(Fall(0.004f, 0.35f))
            .Trim(0.16f, 0.05f)
            .Reverb(0.15f, 0.15f);
      },
      0.36f);
}

AudioClip Tap(int variant, float pitch) {
  return Take(
      "tap", variant, pitch, 0.07f,
      [](Chance& dice) {
        return Struck(dice, {Body::Marimba, dice.Near(Note(79), 0.01f), 0.06f, 0.5f})
            .Add(Popped(520, 330, 0.035f), 0.6f);
      },
      0.32f);
}

AudioClip Coin(int variant, float pitch) {
  return Take(
      "coin", variant, pitch, 0.55f,
      [](Chance& dice) {
        // Two notes five semitones apart, the second entering after about 0.07 seconds while the
        // first still rings. Gain stands before the first Add, so it softens the first note only.
        return Struck(dice, {Body::Tine, Note(91), 0.22f, 0.9f})
            .Gain(0.7f)
            .Add(Struck(dice, {Body::Tine, Note(96), 0.55f, 0.9f}), 1, dice.Near(0.07f))
            .Add(Struck(dice, {Body::Plate, dice.Near(3900), 0.12f, 1}), 0.3f);
      },
      0.38f);
}

AudioClip Chime(int variant, float pitch) {
  return Take(
      "chime", variant, pitch, 1.0f,
      [variant](Chance& dice) {
        // The double remainder keeps negative variants in range: -1 becomes 9. The ten degrees
        // cover two octaves, from 72 for variant 0 to 93 for variant 9.
        const float hz = Pentatonic((variant % 10 + 10) % 10, 72);
        return Struck(dice, {Body::Tine, hz, 1, 0.6f}).Ring(hz * 2, 0.6f, 0.25f, 0.002f).Reverb(0.25f, 0.8f);
      },
      0.4f);
}

AudioClip Sparkle(int variant, float pitch) {
  return Take(
      "sparkle", variant, pitch, 0.9f,
      [](Chance& dice) {
        // At 60 beats a minute a beat is a second, so the times below can be read as seconds.
        Sequencer score(dice, 60);
        constexpr int kRun[] = {84, 86, 88, 91, 93, 96, 98, 100, 103, 105};
        for (int i = 0; i < 8; ++i) {
          // The run climbs through a window that slides up by one entry per note. The last note
          // starts from index 7 of ten entries, so the random offset must not exceed 2.
          score.Play(Instrument::MusicBox, kRun[i + dice.Int(0, 3)], static_cast<float>(i) * 0.045f, 0.4f,
                     dice.Float(0.5f, 1));
        }
        return score.Take().Reverb(0.4f, 0.7f);
      },
      0.33f);
}

AudioClip Success(int variant, float pitch) {
  return Take(
      "success", variant, pitch, 1.1f,
      [variant](Chance& dice) {
        constexpr int kRuns[][4] = {{72, 76, 79, 84}, {67, 72, 76, 79}, {76, 79, 84, 88}};
        Sequencer score(dice, 60);
        float at = 0;
        // The unsigned cast keeps the index from going negative.
        for (const int midi : kRuns[static_cast<unsigned>(variant) % 3]) {
          score.Play(Instrument::Marimba, midi, at, 0.5f);
          // Doubles the marimba an octave higher and grows with the time, from 0.2 on the first
          // note to about 0.46 on the fourth.
          score.Play(Instrument::MusicBox, midi + 12, at, 0.8f, 0.2f + at);
          at += 0.085f;
        }
        return score.Take().Reverb(0.25f, 0.8f);
      },
      0.45f);
}

AudioClip Wrong(int variant, float pitch) {
  return Take(
      "wrong", variant, pitch, 0.3f,
      [](Chance& dice) {
        // Drops five semitones after 0.1 seconds, before the first note has died away.
        return Struck(dice, {Body::Xylophone, Note(60), 0.16f, 0.5f})
            .Add(Struck(dice, {Body::Xylophone, Note(55), 0.22f, 0.5f}), 1, 0.1f);
      },
      0.45f);
}

AudioClip Failure(int variant, float pitch) {
  return Take(
      "failure", variant, pitch, 1.3f,
      [](Chance& dice) {
        Sequencer score(dice, 60);
        float at = 0;
        // Steps downwards, with a pluck an octave below each note. The last pair starts at 0.54
        // seconds, so the longer pluck is over by 1.24, inside the clip.
        for (const int midi : {67, 64, 60, 57}) {
          score.Play(Instrument::Marimba, midi, at, 0.6f);
          score.Play(Instrument::Pluck, midi - 12, at, 0.7f, 0.5f);
          at += 0.18f;
        }
        return score.Take().Reverb(0.2f, 0.6f);
      },
      0.45f);
}

AudioClip Fanfare(int variant, float pitch) {
  return Take("fanfare", variant, pitch, 2.2f, [](Chance& dice) {
    struct Step {
      int midi;
      float beat, beats;
    };
    // Three quick notes share the first beat, and the last note lands on beat 2 and is held.
    constexpr Step kCall[] = {{67, 0, 0.35f}, {72, 0.33f, 0.35f}, {76, 0.67f, 0.35f},
                              {79, 1, 0.6f},  {76, 1.67f, 0.35f}, {84, 2, 2.4f}};
    // A beat lasts 0.4 seconds here, unlike in the other signals.
    Sequencer score(dice, 150);
    for (const Step& step : kCall) {
      score.Play(Instrument::Horn, step.midi - 12, step.beat, step.beats, 0.6f);
      score.Play(Instrument::MusicBox, step.midi, step.beat, step.beats + 1, 0.6f);
    }
    // Fills in the chord under the final note, so its start and length must match those of the
    // last step.
    for (const int midi : {48, 64, 67}) score.Play(Instrument::Horn, midi, 2, 2.4f, 0.35f);
    score.Play(Instrument::Kick, 0, 2, 1, 0.6f);
    // Add counts in seconds, not beats: 0.8 is beat 2 at this tempo. A change of tempo has to move
    // the burst as well.
    return score.Take().Add(Burst(dice, 1.2f, 7000), 0.15f, 0.8f).Reverb(0.3f, 1);
  });
}

AudioClip Babble(int variant, float pitch) {
  return Take(
      "babble", variant, pitch, 0.7f,
      [](Chance& dice) {
        Signal sound;
        // The body moves the time on. The last syllable starts before 0.55 and lasts at most 0.15,
        // so it ends within the 0.7 seconds of the clip.
        for (float at = 0; at < 0.55f;) {
          const float seconds = dice.Float(0.09f, 0.15f), hz = dice.Hz(260, 400);
          // Opening from "oo" sounds like a "w" or a "b".
          const Vowel from = dice.Int(0, 2) == 0 ? Vowel::Oo : Vowel::Ee;
          sound.Add(Voiced(dice, {seconds, Glide(hz, dice.Near(hz, 0.22f), seconds), from, AnyVowel(dice)}),
                    dice.Float(0.7f, 1), at);
          at += seconds + dice.Float(0, 0.025f);
        }
        return sound;
      },
      0.42f);
}

AudioClip Ouch(int variant, float pitch) {
  return Take(
      "ouch", variant, pitch, 0.35f,
      [](Chance& dice) {
        const float hz = dice.Near(340, 0.18f);
        const Contour arch = Swell(0.34f, 0.25f);
        // The arch lifts the pitch while a steady slide pulls it down, by 23 percent of hz at 0.33
        // seconds. Arch is captured by value, so the contour doesn't depend on the local variable.
        const Contour cry = [=](float t) { return hz * (1 + 0.4f * arch(t) - 0.7f * t); };
        return Voiced(dice, {0.33f, cry, dice.Int(0, 3) == 0 ? Vowel::Oh : Vowel::Ah, Vowel::Oo});
      },
      0.45f);
}

AudioClip Giggle(int variant, float pitch) {
  return Take(
      "giggle", variant, pitch, 0.65f,
      [](Chance& dice) {
        const float top = dice.Near(560, 0.12f);
        // Drawn once, outside the loop, so that all five syllables laugh on the same vowel.
        const Vowel vowel = dice.Int(0, 2) == 0 ? Vowel::Ee : Vowel::Eh;
        Signal sound;
        for (float i = 0; i < 5; ++i) {
          // Each syllable is lower than the one before: from a top of 560 Hz the fifth sits near
          // 426. They last 0.085 seconds and start 0.125 apart, which leaves a short gap between
          // them.
          const float hz = top * (1 - 0.06f * i);
          sound.Add(Voiced(dice, {0.085f, Glide(hz * 1.1f, hz * 0.9f, 0.085f), vowel, vowel, 0.72f, 0.4f}),
                    1 - 0.13f * i, i * 0.125f);
        }
        return sound;
      },
      0.38f);
}

AudioClip Cheer(int variant, float pitch) {
  return Take(
      "cheer", variant, pitch, 1.8f,
      [](Chance& dice) {
        Signal crowd;
        for (int person = 0; person < 7; ++person) {
          const float seconds = dice.Float(0.7f, 1.1f), hz = dice.Hz(240, 440);
          // The arch is a fifth longer than the shout, so the voice stops before its pitch has
          // come all the way back.
          const Contour arch = Swell(seconds * 1.2f, 0.25f);
          const Contour shout = [=](float t) { return hz * (1 + 0.3f * arch(t)); };
          crowd.Add(Voiced(dice, {seconds, shout, Vowel::Ee, Vowel::Eh, dice.Float(0.72f, 0.9f), 0.3f}), 1,
                    dice.Float(0, 0.15f));
        }
        Signal claps;
        // Claps start up to 1.6 seconds in, so they carry on after the voices, which are done by
        // 1.25.
        for (int clap = 0; clap < 70; ++clap)
          claps.Add(Burst(dice, 0.04f, dice.Hz(900, 2400), 1.6f), dice.Float(0.3f, 1), dice.Float(0, 1.6f));
        // Seven voices add up to an unpredictable peak. Levelling them first keeps the balance
        // with the claps steady.
        return crowd.Normalize().Add(claps.Shape(Swell(1.9f, 0.35f)), 0.6f).Reverb(0.35f, 0.6f);
      },
      0.45f);
}

}  // namespace dawdle::kit::sound
