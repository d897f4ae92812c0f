/*
 * Builds sounds from three sources: noise that is filtered and shaped, harmonic tones, and sums of
 * decaying resonances. Recipes create a buffer, layer parts into it, then shape and normalise,
 * often normalising before an Add so that the added part has a known share. Randomness comes from
 * the dice passed in, so the number and order of draws are part of the result: an extra draw
 * changes what follows it.
 */
#include "kit/sound/synth.h"

#include <array>
#include <utility>

namespace dawdle::kit::synth {
namespace {

struct Mode {
  float ratio;  ///< Of the note's frequency.
  float gain;
  float life;  ///< Of the note's length.
};

struct BodyModel {
  // Rows left out are zero. Struck still draws dice for them, but Ring returns at once for a life
  // of 0, so a body's mode count does not shift later draws.
  std::array<Mode, 9> modes;
  float contactNoise;
};

// Pairs of close ratios beat against each other, as no real bell or glass is perfectly round.
constexpr BodyModel ModelOf(Body body) {
  switch (body) {
    case Body::Wood:
      return {{{{1, 1, 1},
                {1.58f, .6f, .7f},
                {2.31f, .55f, .5f},
                {3.2f, .35f, .35f},
                {4.47f, .25f, .25f},
                {6.1f, .15f, .15f}}},
              .35f};
    case Body::Plastic:
      return {
          {{{.46f, .4f, 1}, {1, 1, .9f}, {1.43f, .7f, .7f}, {2.09f, .7f, .55f}, {2.87f, .5f, .4f}, {3.9f, .3f, .3f}}},
          .6f};
    case Body::Plate:
      return {{{{1, .8f, 1},
                {1.52f, 1, .9f},
                {2.14f, .8f, .8f},
                {2.17f, .5f, .8f},
                {2.93f, .7f, .6f},
                {3.81f, .6f, .5f},
                {4.97f, .5f, .4f},
                {6.43f, .4f, .3f},
                {8.7f, .3f, .2f}}},
              .35f};
    // With a note of 1000 Hz, the first two modes sound at 1000 and 1003 Hz and so beat three
    // times a second.
    case Body::Glass:
      return {{{{1, 1, 1},
                {1.003f, .4f, 1},
                {2.32f, .55f, .6f},
                {2.33f, .2f, .6f},
                {4.25f, .35f, .3f},
                {6.63f, .2f, .15f}}},
              .15f};
    case Body::Bell:
      return {{{{.5f, .25f, 1.2f},
                {1, 1, 1},
                {1.003f, .35f, 1},
                {1.19f, .25f, .6f},
                {1.5f, .15f, .5f},
                {2, .6f, .55f},
                {3.01f, .3f, .3f},
                {4.17f, .2f, .2f},
                {5.43f, .12f, .1f}}},
              .1f};
    case Body::Bowl:
      return {{{{.997f, 1, 1.2f},
                {1.003f, .5f, 1.2f},
                {2.76f, .5f, .8f},
                {2.772f, .3f, .8f},
                {5.18f, .25f, .45f},
                {5.2f, .15f, .45f},
                {8.2f, .1f, .2f}}},
              .03f};
    case Body::Xylophone:
      return {{{{1, 1, 1}, {3, .55f, .35f}, {6, .3f, .15f}, {9.9f, .1f, .06f}}}, .3f};
    case Body::Marimba:
      return {{{{1, 1, 1}, {4, .35f, .25f}, {9.8f, .15f, .08f}}}, .12f};
    case Body::Tine:
      return {
          {{{1, 1, 1}, {1.002f, .25f, 1}, {2, .08f, .5f}, {2.76f, .18f, .25f}, {5.4f, .15f, .1f}, {8.93f, .08f, .04f}}},
          .06f};
    // Leaves the switch for the model below it.
    case Body::Skin:
      break;
  }
  return {{{{1, 1, 1},
            {1.59f, .6f, .6f},
            {2.14f, .45f, .45f},
            {2.3f, .35f, .4f},
            {2.65f, .3f, .3f},
            {3.16f, .2f, .2f},
            {4.06f, .12f, .15f}}},
          .3f};
}

Contour Onset(float seconds) {
  // Fades a sound in, to soften the click of a sudden start.
  return [=](float t) { return SmoothStep(0, seconds, t); };
}

float Squared(float value) { return value * value; }

}  // namespace

Signal Noise(Chance& dice, float seconds) {
  Signal noise(seconds);
  for (float& sample : noise.samples) sample = dice.Float(-1, 1);
  return noise;
}

Signal Rumble(Chance& dice, float seconds, float belowHz) {
  // The high-pass removes the slowest swings, which would otherwise claim part of the peak when
  // normalising.
  return Noise(dice, seconds).LowPass(belowHz, 0.55f).HighPass(45).Normalize();
}

Signal Burst(Chance& dice, float seconds, float hz, float q) {
  // The envelope comes before the filter, so the band-pass also smooths the abrupt start.
  return Noise(dice, seconds).Shape(Fall(0.0002f, seconds)).BandPass(hz, q).Normalize();
}

Signal Tone(float seconds, const Contour& hz, std::initializer_list<float> harmonics) {
  Signal tone(seconds);
  double phase = 0;
  float now = 0;
  for (int i = 0; i < tone.size(); ++i) {
    if (i % 8 == 0) now = hz(static_cast<float>(i) / kSampleRate);
    // Each harmonic follows from the two below it, so one sine and cosine serve them all.
    const float angle = kTau * static_cast<float>(phase), twiceCos = 2 * std::cos(angle);
    float below = 0, harmonic = std::sin(angle), harmonicHz = now;
    for (const float gain : harmonics) {
      // Harmonics only climb, so the first one too high ends the list: at 3000 Hz the sixth,
      // 18000, still sounds and the seventh does not.
      if (harmonicHz > 20000) break;
      tone.samples[i] += harmonic * gain;
      // Uses sin((n + 1)a) = 2 cos(a) sin(na) - sin((n - 1)a), starting from sin(0) = 0.
      harmonic = twiceCos * harmonic - std::exchange(below, harmonic);
      harmonicHz += now;
    }
    // Summing the phase, rather than multiplying time by frequency, keeps the wave unbroken while
    // the pitch moves. Wrapping it to one cycle preserves precision in long tones.
    phase += double{now} / kSampleRate;
    if (phase >= 1) phase -= 1;
  }
  return tone;
}

Signal Struck(Chance& dice, Strike strike) {
  const BodyModel model = ModelOf(strike.body);
  // A softer mallet stays in touch for longer, and so cannot stir the quick modes.
  const float reach = strike.hz * Lerp(1.5f, 12, Squared(strike.hardness));
  // The longest modes live 1.2 times the note, so the result runs that much past strike.seconds.
  Signal sound(strike.seconds * 1.2f);
  for (const Mode& mode : model.modes) {
    const float hz = strike.hz * mode.ratio;
    sound.Ring(hz, strike.seconds * mode.life, dice.Near(mode.gain, 0.25f) / (1 + Squared(hz / reach)));
  }
  sound.Shape(Onset(Lerp(0.003f, 0.0002f, strike.hardness))).Normalize();
  // Added after normalising, so the noise is measured against a peak of 1: wood at hardness 0.7
  // gets 0.35 * (0.3 + 0.7) = 0.35.
  sound.Add(Burst(dice, 0.012f, Clamp(reach, 900, 6000)), model.contactNoise * (0.3f + strike.hardness));
  return sound.Trim(sound.seconds(), strike.seconds * 0.2f).Normalize();
}

Signal Popped(float fromHz, float toHz, float seconds) {
  // The pitch arrives after 45 percent of the time and then holds while the sound dies away.
  return Tone(seconds, Glide(fromHz, toHz, seconds * 0.45f), {1, 0.12f, 0.03f})
      .Shape(Fall(0.001f, seconds))
      .Normalize();
}

Signal Grains(Chance& dice, const GrainCloud& cloud) {
  // Spare room for the last grains, as Ring does not grow the buffer. A life of up to 1.5 times
  // grainSeconds rings for 1.25 times that, or 1.875 in all.
  Signal sound(cloud.seconds + cloud.grainSeconds * 2);
  constexpr float kSlot = 0.0002f;
  for (int slot = 0; static_cast<float>(slot) * kSlot < cloud.seconds; ++slot) {
    const float time = static_cast<float>(slot) * kSlot;
    // Each slot holds at most one grain, with probability rate * kSlot: 400 a second gives 0.08.
    // Rates above 5000 therefore add nothing.
    if (dice.Float() >= cloud.rate(time) * kSlot) continue;
    const float hz = dice.Hz(cloud.lowHz, cloud.highHz), life = dice.Near(cloud.grainSeconds, 0.5f);
    // Cubing favours small values: a middling draw of 0.5 gives about 0.19, while the loudest come
    // near 1.06.
    const float gain = 0.06f + std::pow(dice.Float(), 3.0f);
    if (cloud.wet) {
      sound.Add(Popped(hz, hz * dice.Float(1.1f, 1.5f), life), gain, time);
    } else {
      // A random offset within the slot keeps ticks off a regular grid.
      const float at = time + dice.Float() * kSlot;
      sound.Ring(hz, life, gain, at).Ring(hz * dice.Float(1.3f, 2.4f), life * 0.6f, -0.6f * gain, at);
    }
  }
  return sound.HighPass(cloud.lowHz * 0.3f).Normalize();
}

Signal Rubbed(Chance& dice, const Friction& friction) {
  const Contour grip = Wander(dice, friction.seconds, friction.catches, 0, 1);
  // Roughness 0 gives a constant level of 0.5, and 1 follows the squared grip from 0 to 1. The
  // lambdas capture by reference, which works because the contours are used up within this
  // statement.
  return Noise(dice, friction.seconds)
      .Shape([&](float t) { return Lerp(0.5f, Squared(grip(t)), friction.roughness); })
      .BandPass(friction.hz, friction.q)
      .LowPass([&](float t) { return friction.hz(t) * 3; })
      .Normalize();
}

Signal Whooshed(Chance& dice, float seconds, float lowHz, float highHz, float peakAt) {
  const Contour swell = Swell(seconds, peakAt);
  // One swell drives both pitch and loudness, so the sound is highest where it is loudest. This
  // contour refers to the local swell and must not outlive the function.
  const Contour hz = [&](float t) { return Lerp(lowHz, highHz, swell(t)); };
  return Rubbed(dice, {.seconds = seconds, .hz = hz, .q = 1.5f, .roughness = 0.15f}).Shape(swell).Normalize();
}

Signal Plucked(Chance& dice, float hz, float seconds, float brightness) {
  const float place = dice.Near(0.17f);  // Along the string: harmonics with a node there are missing.
  Signal sound(seconds);
  for (float n = 1; n <= 20; ++n) {
    // At a place of 0.17 the sixth harmonic nearly vanishes, as 6 * 0.17 is close to 1. More
    // brightness makes the upper ones fall off more slowly.
    const float gain = std::sin(kPi * n * place) / std::pow(n, Lerp(2.3f, 1.1f, brightness));
    // High harmonics die sooner: at 440 Hz the first lasts about 0.97 of the note, the tenth about
    // 0.16.
    sound.Ring(hz * n, seconds / (1 + 0.25f * (n - 1) + Squared(hz * n / 2500)), gain);
  }
  sound.Shape(Onset(0.0015f)).Normalize().Add(Burst(dice, 0.02f, 1800), 0.15f * brightness);
  // A short resonance at 205 Hz is added whatever the note.
  return sound.Ring(205, 0.1f, 0.1f).Trim(seconds, seconds * 0.2f).Normalize();
}

Signal Hammered(Chance& dice, float hz, float seconds) {
  constexpr float kStiffness = 0.0004f;  // Pulls the upper partials sharp.
  Signal sound(seconds);
  // High notes get fewer partials: one of 1000 Hz has eight.
  for (float n = 1; n <= 16 && hz * n < 9000; ++n) {
    // Subtracting 1 leaves the first partial exactly in tune, while the tenth comes out about 2
    // percent sharp.
    const float partial = hz * n * std::sqrt(1 + kStiffness * (n * n - 1));
    const float gain = std::sin(kPi * n / 8.3f) / std::pow(n, 1.25f) / (1 + Squared(partial / 2200));
    const float life = seconds * 1.5f / (1 + 0.2f * (n - 1));
    // The strings of one key start in step and die fast, then drift apart and sing on.
    sound.Ring(partial, life * 0.3f, gain).Ring(partial * dice.Float(1.0003f, 1.001f), life, gain * 0.55f);
  }
  sound.Shape(Onset(0.002f)).Normalize().Add(Burst(dice, 0.06f, 320), 0.15f).Add(Burst(dice, 0.012f, 1800), 0.05f);
  return sound.Trim(seconds, seconds * 0.3f).Normalize();
}

Signal Pad(Chance& dice, float hz, float seconds) {
  Signal sound(seconds);
  // Far longer than a note, so the rings barely decay and the envelope below sets the loudness.
  const float forever = 1000;
  for (float n = 1; n <= 4; ++n) {
    sound.Ring(hz * n * dice.Float(1.0008f, 1.002f), forever, 1 / Squared(n));
    // Together with the slightly sharp ring above, this flat one beats slowly: at 440 Hz, between
    // 0.7 and 1.8 times a second for the first harmonic.
    sound.Ring(hz * n * dice.Float(0.998f, 0.9992f), forever, 0.45f / Squared(n));
  }
  // Rises over the first 30 percent and falls over the last 40, reaching 0 at the end, so no Trim
  // is needed.
  return sound.Shape([=](float t) { return SmoothStep(0, seconds * 0.3f, t) * SmoothStep(seconds, seconds * 0.6f, t); })
      .Normalize();
}

Signal Voiced(Chance& dice, const Syllable& syllable) {
  // Rows are indexed by the value of Vowel, so their order must match the enum. Each holds three
  // resonances in Hz.
  constexpr float kFormants[][3] = {
      {780, 1220, 2600}, {540, 1850, 2550}, {300, 2300, 3000}, {500, 850, 2500}, {330, 780, 2350}};
  constexpr float kFormantGains[] = {1, 0.7f, 0.35f};
  const float seconds = syllable.seconds;
  const Contour tremble = Wander(dice, seconds, 40, 0.985f, 1.015f);
  Signal throat = Tone(seconds, [&](float t) { return syllable.hz(t) * tremble(t); },
                       {1, .7f, .5f, .4f, .32f, .26f, .22f, .18f, .15f, .12f, .1f, .08f, .06f, .05f, .04f, .03f});
  // Breath joins before the formants, so they colour the noise and the voice alike.
  throat.Add(Noise(dice, seconds), syllable.breath * 2);
  // Filters work in place, so each use takes its own copy of throat.
  Signal sound = Signal(throat).LowPass(500).Gain(0.15f);
  for (int i = 0; i < 3; ++i) {
    // Dividing by size raises the resonances of a small throat: 780 Hz becomes 975 at 0.8. The
    // glide ends at 70 percent of the syllable.
    const Contour formant = Glide(kFormants[static_cast<int>(syllable.from)][i] / syllable.size,
                                  kFormants[static_cast<int>(syllable.to)][i] / syllable.size, seconds * 0.7f);
    sound.Add(Signal(throat).BandPass(formant, 4 + 2 * static_cast<float>(i)), kFormantGains[i]);
  }
  return sound.Shape(Onset(std::min(0.02f, seconds * 0.2f))).Trim(seconds, seconds * 0.45f).Normalize();
}

}  // namespace dawdle::kit::synth
