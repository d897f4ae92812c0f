// Machines, surfaces and weather. Tones have a whole number of cycles in their loop, so they need no cross-fade.
#include "kit/sound/take.h"

namespace dawdle::kit::sound {
namespace {

// Extra seconds made beyond the loop's length, for `CrossFadeLoop` to blend across the join.
// Whatever is cross-faded here has to be made this much longer: a `Hiss` of 2 s renders 2.2 s and
// returns 2.
constexpr float kOverlap = 0.2f;

Signal Hiss(Chance& dice, float seconds, float hz, float q, float roughness = 0, float catches = 120) {
  return Rubbed(dice, {seconds + kOverlap, hz, q, roughness, catches}).CrossFadeLoop(seconds);
}

Signal Drone(Chance& dice, float seconds, float belowHz) {
  return Rumble(dice, seconds + kOverlap, belowHz).CrossFadeLoop(seconds);
}

// Grains are separate events, so they need no overlap: what rings on past the end is wrapped round
// to the start.
Signal Patter(Chance& dice, const GrainCloud& cloud) { return Grains(dice, cloud).WrapLoop(cloud.seconds); }

/// Swings between 1 - `depth` and 1, `hz` times a second.
Contour Throb(float hz, float depth) {
  // Starts at the dip: a `depth` of 0.6 begins at 0.4 and reaches 1 half a swing later. For a
  // layer as long as the loop, `hz` times its seconds must be whole, or the level jumps at the
  // join.
  return [=](float t) { return 1 - depth * (0.5f + 0.5f * std::cos(kTau * hz * t)); };
}

Signal BirdCall(Chance& dice) {
  // Drawn once for the whole call, so its notes share a shape: a `bend` above 1 makes each of them
  // rise, below 1 fall.
  const float hz = dice.Hz(2200, 4000), bend = dice.Float(0.65f, 1.45f), length = dice.Float(0.05f, 0.16f);
  const float trill = dice.Int(0, 3) == 0 ? 0.05f : 0.008f;
  Signal call;
  const int notes = 2 + dice.Int(0, 4);
  for (int note = 0; note < notes; ++note) {
    const float start = dice.Near(hz, 0.05f);
    const Contour sweep = Glide(start, start * bend, length);
    // Holds references to `sweep` and `trill`, so it is only good within this pass, where `Tone`
    // uses it.
    const Contour song = [&](float t) { return sweep(t) * (1 + trill * std::sin(kTau * 55 * t)); };
    call.Add(Tone(length, song, {1, 0.06f}).Shape(Swell(length, 0.35f)), dice.Float(0.6f, 1),
             static_cast<float>(note) * (length + 0.05f));
  }
  return call;
}

}  // namespace

AudioClip WhirrLoop() {
  // The name is part of the cache key and also seeds the dice, so a new name gives a different
  // take. `LoopClip` scales the result to the last argument as its rms, with the peak held to 0.5,
  // so the factors in a recipe only balance its layers against each other.
  return LoopClip(
      "library/whirr", 2,
      [](Chance& dice) {
        return Hiss(dice, 2, 620, 1.5f)
            .Shape(Throb(18, 0.6f))
            .Add(Hiss(dice, 2, 2900, 5, 0.5f, 300), 0.3f)
            .Add(Tone(2, 144, {1, 0.5f, 0.3f, 0.1f}).Shape(Throb(6, 0.3f)), 0.08f);
      },
      0.055f);
}

AudioClip MotorLoop() {
  return LoopClip(
      "library/motor", 2,
      [](Chance& dice) {
        // The swings at 12 and 48 and the whine at 1152 are all tied to the 96 of the motor by
        // whole ratios, so the layers pulse in step.
        return Tone(2, 96, {.8f, 1, .6f, .55f, .25f, .35f, .12f, .18f, .06f, .08f})
            .Normalize(0.6f)
            .Shape(Throb(12, 0.2f))
            .Add(Hiss(dice, 2, 1500, 1).Shape(Throb(48, 0.7f)), 0.4f)
            .Add(Tone(2, 1152), 0.02f);
      },
      0.06f);
}

AudioClip VacuumLoop() {
  return LoopClip(
      "library/vacuum", 2,
      [](Chance& dice) {
        return Hiss(dice, 2, 1300, 0.5f)
            .Add(Drone(dice, 2, 380), 0.7f)
            .Add(Tone(2, 410, {1, 0.5f, 0.2f, 0.3f}).Shape(Throb(3, 0.15f)), 0.1f);
      },
      0.06f);
}

AudioClip SawLoop() {
  return LoopClip(
      "library/saw", 2,
      [](Chance& dice) {
        // Sways between 306 and 314 three whole times in the 2 s and averages 310, which makes 620
        // cycles. A rate of 1.6 would break the join.
        const Contour load = [](float t) { return 310 + 4 * std::sin(kTau * 1.5f * t); };
        return Tone(2, load, {.5f, .6f, .8f, .5f, .6f, .4f, .5f, .3f, .25f, .15f, .1f})
            .Normalize(0.5f)
            .Shape(Wander(dice, 2, 40, 0.6f, 1))
            .Add(Hiss(dice, 2, 2600, 0.9f, 0.6f, 500).Shape(Throb(62, 0.6f)))
            .Add(Tone(2, 124, {1, 0.4f}), 0.08f);
      },
      0.065f);
}

AudioClip RatchetLoop() {
  return LoopClip(
      "library/ratchet", 1,
      [](Chance& dice) {
        Signal sound;
        for (float tooth = 0; tooth < 16; ++tooth) {
          // Teeth are 62.5 ms apart, and the gap from the last, at 0.9385 s, to the first of the
          // next round is the same. `WrapLoop` keeps any ring that passes the end.
          sound.Add(Struck(dice, {Body::Plastic, dice.Near(1600, 0.05f), 0.035f, 0.85f}), dice.Float(0.65f, 1),
                    0.001f + tooth / 16);
        }
        return sound.WrapLoop(1);
      },
      0.035f);
}

AudioClip RollLoop() {
  return LoopClip(
      "library/roll", 2,
      [](Chance& dice) {
        // `Shape` comes last, so both layers swell together, eight times per loop.
        return Hiss(dice, 2, 240, 1.6f, 0.5f, 60).Add(Hiss(dice, 2, 720, 2.5f, 0.6f, 90), 0.35f).Shape(Throb(4, 0.25f));
      },
      0.06f);
}

AudioClip RubLoop() {
  return LoopClip(
      "library/rub", 2,
      [](Chance& dice) {
        return Hiss(dice, 2, 2400, 0.7f, 0.4f, 500).Add(Hiss(dice, 2, 650, 0.9f, 0.5f), 0.45f).Shape(Throb(3, 0.5f));
      },
      0.05f);
}

AudioClip ScrapeLoop() {
  return LoopClip(
      "library/scrape", 2,
      [](Chance& dice) {
        // `Wander` is given the loop's own length, here as in the other loops that use it; change
        // the two together.
        return Hiss(dice, 2, 1800, 2.2f, 1, 350)
            .Gain(0.6f)
            .Add(Patter(dice, {2, 650, 1200, 6000, 0.004f}))
            .Shape(Wander(dice, 2, 9, 0.6f, 1));
      },
      0.055f);
}

AudioClip SandLoop() {
  return LoopClip(
      "library/sand", 3,
      [](Chance& dice) {
        return Patter(dice, {3, 3800, 1300, 7000, 0.002f})
            .Add(Hiss(dice, 3, 900, 0.7f, 0.5f, 200), 0.35f)
            .Shape(Wander(dice, 3, 7, 0.65f, 1));
      },
      0.07f);
}

AudioClip SquishLoop() {
  return LoopClip(
      "library/squish", 3,
      [](Chance& dice) {
        // Uses `Rubbed` directly because the pitch wanders and `Hiss` takes only a fixed one. The
        // overlap and the cross-fade are therefore done by hand.
        return Rubbed(dice, {3 + kOverlap, Wander(dice, 3, 6, 450, 1500), 3.5f, 1, 100})
            .CrossFadeLoop(3)
            .Add(Patter(dice, {3, 120, 400, 2400, 0.018f, true}), 0.9f)
            .Add(Patter(dice, {3, 170, 2500, 7000, 0.002f}), 0.35f)
            .Shape(Wander(dice, 3, 5, 0.35f, 1));
      },
      0.06f);
}

AudioClip SprayLoop() {
  return LoopClip(
      "library/spray", 2,
      [](Chance& dice) { return Hiss(dice, 2, 5200, 1.1f, 0.15f).Add(Hiss(dice, 2, 1500, 0.8f, 0.4f, 300), 0.25f); },
      0.045f);
}

AudioClip RainLoop() {
  return LoopClip(
      "library/rain", 8,
      [](Chance& dice) {
        return Patter(dice, {8, 1100, 1200, 7000, 0.004f})
            .Add(Hiss(dice, 8, 2300, 0.4f), 0.4f)
            .Add(Drone(dice, 8, 450), 0.2f)
            .Add(Patter(dice, {8, 14, 900, 2800, 0.03f, true}), 0.3f)
            .Shape(Wander(dice, 8, 0.6f, 0.8f, 1));
      },
      0.04f);
}

AudioClip WavesLoop() {
  return LoopClip(
      "library/waves", 14,
      [](Chance& dice) {
        Signal sea = Drone(dice, 14, 380).Gain(0.22f);
        // Each wave lasts 8 s, so the second runs to 14.6 s. The last 0.6 s wraps round beneath
        // the start of the first, and the sea never falls still at the join.
        for (const float start : {0.0f, 6.6f}) {
          const Contour surge = Swell(8, dice.Near(0.33f));
          // One surge drives both filter and loudness, so a wave is brightest at its height: the
          // cutoff goes from 300 at a surge of 0 to 2300 at 1. `Normalize` has to come before
          // `Shape`, to set the level that the surge then scales.
          sea.Add(Noise(dice, 8).LowPass([&](float t) { return 300 + 2000 * surge(t); }, 0.5f).Normalize().Shape(surge),
                  dice.Float(0.75f, 1), start);
          sea.Add(Grains(dice, {5.5f, 1800, 2500, 7500, 0.003f}).Shape(Swell(5.5f, 0.3f)), 0.2f, start + 2.4f);
        }
        return sea.WrapLoop(14);
      },
      0.045f);
}

AudioClip WindLoop() {
  return LoopClip(
      "library/wind", 10,
      [](Chance& dice) {
        // Steers pitch, whistle and loudness together. At 0 the wind sits at 280 and 700 with a
        // level of 0.35; at 1 it reaches 700 and 1200 at full level.
        const Contour gust = Wander(dice, 10, 0.6f, 0, 1);
        return Rubbed(dice, {10 + kOverlap, [&](float t) { return 280 + 420 * gust(t); }, 1.6f, 0})
            .Add(Rubbed(dice, {10 + kOverlap, [&](float t) { return 700 + 500 * gust(t); }, 12, 0}), 0.3f)
            .CrossFadeLoop(10)
            .Shape([&](float t) { return 0.35f + 0.65f * gust(t); });
      },
      0.045f);
}

AudioClip StreamLoop() {
  return LoopClip(
      "library/stream", 6,
      [](Chance& dice) {
        return Patter(dice, {6, 110, 380, 1400, 0.05f, true})
            .Add(Patter(dice, {6, 300, 1200, 4200, 0.018f, true}), 0.6f)
            .Add(Hiss(dice, 6, 1700, 0.5f, 0.4f, 30), 0.25f);
      },
      0.04f);
}

AudioClip FireLoop() {
  return LoopClip(
      "library/fire", 8,
      [](Chance& dice) {
        // The crackle's second value wanders down to 0, so the fire has lulls, where the other
        // patters here hold theirs constant.
        return Patter(dice, {8, Wander(dice, 8, 4, 0, 45), 1200, 6000, 0.005f})
            .Add(Patter(dice, {8, 2, 500, 1400, 0.02f}), 0.7f)
            .Add(Drone(dice, 8, 240).Shape(Wander(dice, 8, 6, 0.5f, 1)), 0.35f)
            .Add(Hiss(dice, 8, 3500, 0.6f, 0.8f, 25), 0.05f);
      },
      0.03f);
}

AudioClip BirdsLoop() {
  return LoopClip(
      "library/birds", 12,
      [](Chance& dice) {
        Signal wood;
        for (float at = 0.1f; at < 11.8f; at += dice.Float(0.5f, 1.5f))
          wood.Add(BirdCall(dice), dice.Float(0.25f, 1), at);
        // The reverb must come before `WrapLoop`, so that the tail of a late call carries over
        // into the start. The hiss already loops and joins afterwards.
        return wood.Reverb(0.4f, 1).WrapLoop(12).Add(Hiss(dice, 12, 900, 0.4f).Shape(Wander(dice, 12, 0.5f, 0.5f, 1)),
                                                     0.08f);
      },
      0.025f);
}

AudioClip CricketsLoop() {
  return LoopClip(
      "library/crickets", 6,
      [](Chance& dice) {
        Signal field;
        for (const float chirps : {13.0f, 11.0f, 8.0f}) {
          // Made once per cricket and repeated, so each keeps its own pitch. The throb cuts the
          // eighth of a second into four pulses.
          const Signal chirp =
              Tone(0.125f, dice.Near(4200, 0.12f), {1, 0.04f}).Shape(Throb(32, 1)).Shape(Swell(0.16f, 0.4f));
          const float offset = dice.Float();
          // A whole number of chirps, evenly spaced over the 6 s, keeps the rhythm across the
          // join; 13 of them come every 0.46 s. The square makes slower crickets fainter: about 1,
          // 0.72 and 0.38.
          for (float i = 0; i < chirps; ++i)
            field.Add(chirp, dice.Near(chirps * chirps / 169, 0.2f), (i + offset) * 6 / chirps);
        }
        return field.Reverb(0.4f, 0.6f).WrapLoop(6).Add(Drone(dice, 6, 500), 0.15f);
      },
      0.018f);
}

}  // namespace dawdle::kit::sound
