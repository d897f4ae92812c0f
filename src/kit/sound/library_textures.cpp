// Soft, wet, dry and airy things.
#include "kit/sound/take.h"

namespace dawdle::kit::sound {
namespace {

// Two layers of rubbed noise, the fainter one following 2.4 times higher, under one swell. An
// inhale thus pairs 650 to 1150 Hz with 1560 to 2760. Variant and pitch are fixed at 0 and 1,
// since a breath differs only by its name and length.
AudioClip Breath(const char* name, float seconds, float fromHz, float toHz, float peakAt) {
  return Take(
      name, 0, 1, seconds,
      [=](Chance& dice) {
        return Rubbed(dice, {seconds, Glide(fromHz, toHz, seconds), 1.4f, 0})
            .Add(Rubbed(dice, {seconds, Glide(fromHz * 2.4f, toHz * 2.4f, seconds), 2.5f, 0}), 0.3f)
            .Shape(Swell(seconds, peakAt));
      },
      0.25f);
}

}  // namespace

AudioClip Squish(int variant, float pitch) {
  return Take("squish", variant, pitch, 0.4f, [](Chance& dice) {
    const float hz = dice.Near(520, 0.25f);
    // Shape works on what has been added so far, so the swell covers the rubbing and both sets of
    // grains, while the pop added last keeps its own sharp start.
    return Rubbed(dice, {0.36f, Glide(hz, hz * 3, 0.3f), 3.5f, 1, 110})
        .Add(Grains(dice, {0.34f, 170, 450, 2600, 0.016f, true}), 0.9f)
        .Add(Grains(dice, {0.34f, 260, 2500, 7000, 0.002f}), 0.3f)
        .Shape(Swell(0.42f, 0.12f))
        .Add(Popped(190, 110, 0.12f), 0.3f);
  });
}

AudioClip Squeak(int variant, float pitch) {
  return Take(
      "squeak", variant, pitch, 0.25f,
      [](Chance& dice) {
        const float hz = dice.Near(1050, 0.18f);
        // The slip jitters the pitch by up to 2.5 percent either way and is multiplied onto the
        // slower arch.
        const Contour arch = Swell(0.3f, dice.Float(0.3f, 0.6f)), slip = Wander(dice, 0.25f, 90, 0.975f, 1.025f);
        // The pitch lambda captures by reference, so it may be used only while hz, arch and slip
        // are alive. A contour that outlives this call would have to copy them.
        return Tone(0.24f, [&](float t) { return hz * (1 + 0.4f * arch(t)) * slip(t); }, {1, 0.5f, 0.4f, 0.15f, 0.08f})
            .Add(Rubbed(dice, {0.24f, 3000}), 0.3f)
            .Shape(Fall(0.02f, 1.2f))
            .Trim(0.24f, 0.08f);
      },
      0.33f);
}

AudioClip Boing(int variant, float pitch) {
  return Take(
      "boing", variant, pitch, 0.6f,
      [](Chance& dice) {
        const float hz = dice.Near(170, 0.12f), rate = dice.Near(15, 0.15f);
        // A sine starts at 0, so the sway doesn't shift the very first pitch. It has faded to
        // about a sixth by the end of the clip.
        const Contour sway = [=](float t) { return std::sin(kTau * rate * t) * std::exp(-3 * t); };
        // The pitch starts at hz, since 1.7 - 0.7 = 1, and climbs towards 1.7 times that: from 170
        // to about 289 Hz. The filter uses the same sway, so the sound brightens as the pitch
        // swings up, with a cutoff that stays above 500 Hz.
        return Tone(0.6f, [&](float t) { return hz * (1.7f - 0.7f * std::exp(-9 * t) + 0.16f * sway(t)); },
                    {1, .7f, .5f, .4f, .3f, .2f, .1f})
            .LowPass([&](float t) { return 1100 + 600 * sway(t); }, 3)
            .Shape(Fall(0.004f, 0.8f));
      },
      0.45f);
}

AudioClip Wobble(int variant, float pitch) {
  return Take(
      "wobble", variant, pitch, 0.5f,
      [](Chance& dice) {
        const float hz = dice.Near(230, 0.15f), rate = dice.Near(10, 0.15f);
        // A cosine starts at 1, so the sound begins at the top of a swing, in pitch as well as in
        // loudness.
        const Contour sway = [=](float t) { return std::cos(kTau * rate * t); };
        // The pitch starts at 1.28 times hz, about 294 for 230, and its swing dies down with time.
        // The swing in loudness, between 0.3 and 1, isn't damped; only the final fall quietens it.
        return Tone(0.5f, [&](float t) { return hz * (1 + 0.28f * sway(t) * std::exp(-2 * t)); }, {1, 0.35f, 0.1f})
            .Shape([&](float t) { return 0.65f + 0.35f * sway(t); })
            .Add(Grains(dice, {0.2f, 70, 500, 1600, 0.02f, true}), 0.4f)
            .Shape(Fall(0.006f, 0.75f));
      },
      0.45f);
}

AudioClip Drop(int variant, float pitch) {
  return Take(
      "drop", variant, pitch, 0.18f,
      [](Chance& dice) {
        // A tick as it lands, then the trapped bubble rings, rising as it nears the surface.
        const float hz = dice.Near(800, 0.22f);
        // The tick is over after 0.006 seconds and the bubble enters at 0.012, so the two are
        // heard apart. Gain comes before Add and so quietens the tick alone. A bubble at 800 Hz
        // rises to 1680.
        return Burst(dice, 0.006f, 3500).Gain(0.2f).Add(Popped(hz, hz * 2.1f, 0.12f), 1, 0.012f).Reverb(0.15f, 0.2f);
      },
      0.45f);
}

AudioClip Splash(int variant, float pitch) {
  return Take("splash", variant, pitch, 0.8f, [](Chance& dice) {
    // The layers fade separately: the rubbing has its own fall, the grains are shaped before they
    // are added, and the pop, 0.02 seconds late, gets neither.
    return Rubbed(dice, {0.8f, Glide(1500, 3800, 0.3f), 0.6f, 0.7f, 200})
        .Shape(Fall(0.015f, 0.85f))
        .Add(Grains(dice, {0.65f, Dwindling(330, 0.8f), 600, 3600, 0.04f, true}).Shape(Fall(0.03f, 2)), 0.6f)
        .Add(Popped(dice.Near(170), 380, 0.16f), 0.45f, 0.02f);
  });
}

AudioClip Gulp(int variant, float pitch) {
  return Take(
      "gulp", variant, pitch, 0.3f,
      [](Chance& dice) {
        const float hz = dice.Near(300, 0.12f);
        // Two pops make the swallow: at 300 Hz the first falls from 420 to 165, and the second
        // rises from 210 to 600. The second starts at 0.1, just before the first ends at 0.12, so
        // there is no gap.
        return Popped(hz * 1.4f, hz * 0.55f, 0.12f)
            .Gain(0.7f)
            .Add(Popped(hz * 0.7f, hz * 2, 0.17f), 1, 0.1f)
            .Add(Grains(dice, {0.15f, 90, 700, 2000, 0.012f, true}), 0.2f);
      },
      0.45f);
}

AudioClip Wave(int variant, float pitch) {
  return Take(
      "wave", variant, pitch, 3.5f,
      [](Chance& dice) {
        // One contour drives both the filter and the loudness, so the wave is brightest when it is
        // loudest. Separate draws would let the two peaks drift apart.
        const Contour surge = Swell(3.5f, dice.Near(0.3f));
        // Filtering changes the level of the noise, so it is levelled before the rumble joins at a
        // set share. The foam is added after the surge: it starts at 0.9 and peaks near 1.8
        // seconds, later than the wave at about 1.05, and ends with the clip.
        return Noise(dice, 3.5f)
            .LowPass([&](float t) { return 350 + 2600 * surge(t); }, 0.5f)
            .Normalize()
            .Add(Rumble(dice, 3.5f, 260), 0.6f)
            .Shape(surge)
            .Add(Grains(dice, {2.6f, 2500, 2500, 8000, 0.003f}).Shape(Swell(2.6f, 0.35f)), 0.3f, 0.9f);
      },
      0.42f);
}

AudioClip Crunch(int variant, float pitch) {
  return Take("crunch", variant, pitch, 0.35f, [](Chance& dice) {
    // A low thud under the first bite. Its gain is applied here, before the bites are mixed in.
    Signal sound = Popped(dice.Near(210), 110, 0.09f).Gain(0.35f);
    for (float bite = 0; bite < 4; ++bite) {
      const Signal cells = Grains(dice, {0.11f, Dwindling(2600, 0.1f), 600, 5200, 0.005f}).Shape(Fall(0, 0.3f));
      // The bites weaken from 1 to 0.4. The spacing is drawn anew for each and multiplied by its
      // number, so the first falls exactly at 0 and the fourth at about 0.18 seconds.
      sound.Add(cells, 1 - 0.2f * bite, bite * dice.Near(0.06f, 0.2f));
    }
    // Saturating the finished mix squeezes overlapping bites together instead of treating each
    // alone.
    return sound.Saturate(1.6f);
  });
}

AudioClip Crumble(int variant, float pitch) {
  return Take(
      "crumble", variant, pitch, 0.6f,
      [](Chance& dice) {
        // Fine grains that thin out, over sparser, lower and longer ones. The swell and the filter
        // come last so that they cover both.
        return Grains(dice, {0.58f, Dwindling(3500, 0.7f), 900, 6000, 0.003f})
            .Add(Grains(dice, {0.5f, 90, 250, 900, 0.014f}), 0.5f)
            .Shape(Swell(0.65f, 0.08f))
            .LowPass(7500);
      },
      0.45f);
}

AudioClip Slice(int variant, float pitch) {
  return Take(
      "slice", variant, pitch, 0.22f,
      [](Chance& dice) {
        // The glide falls from about 4600 to 1700 Hz. The swell runs a little longer than the
        // rubbing and the grains beneath it.
        return Rubbed(dice, {0.2f, Glide(dice.Near(4600), 1700, 0.18f), 1.4f, 0.5f, 500})
            .Add(Grains(dice, {0.18f, 1300, 1200, 5500, 0.003f}), 0.8f)
            .Shape(Swell(0.22f, 0.15f));
      },
      0.45f);
}

AudioClip Chop(int variant, float pitch) {
  return Take("chop", variant, pitch, 0.25f, [](Chance& dice) {
    // The moment the blade meets the board. The length of the cut, its swell and the start of the
    // knock all derive from this one draw, so they stay aligned when it varies.
    const float board = dice.Near(0.06f, 0.2f);
    // The grains run 0.02 seconds past the knock, so the cut leads into it without a hole. Gain
    // quietens the cut but not the wood.
    return Grains(dice, {board + 0.02f, 2600, 1200, 5500, 0.003f})
        .Shape(Swell(board + 0.04f, 0.3f))
        .Gain(0.65f)
        .Add(Struck(dice, {Body::Wood, dice.Near(330), 0.09f, 0.8f}), 1, board)
        .Reverb(0.1f, 0.15f);
  });
}

AudioClip Scrape(int variant, float pitch) {
  return Take(
      "scrape", variant, pitch, 0.35f,
      [](Chance& dice) {
        const float hz = dice.Near(1700, 0.2f);
        // The rubbing climbs by 30 percent, for instance from 1700 to 2210 Hz, and the swell
        // outlasts it slightly.
        return Rubbed(dice, {0.35f, Glide(hz, hz * 1.3f, 0.35f), 3, 1, 400})
            .Add(Grains(dice, {0.33f, 900, 1500, 6000, 0.003f}), 0.6f)
            .Shape(Swell(0.38f, 0.2f));
      },
      0.42f);
}

AudioClip Brush(int variant, float pitch) {
  return Take(
      "brush", variant, pitch, 0.3f,
      [](Chance& dice) {
        const float hz = dice.Near(2100, 0.2f);
        return Rubbed(dice, {0.3f, Glide(hz, hz * 1.5f, 0.3f), 0.7f, 0.4f, 600}).Shape(Swell(0.3f, 0.25f));
      },
      0.36f);
}

AudioClip Zip(int variant, float pitch) {
  return Take(
      "zip", variant, pitch, 0.4f,
      [](Chance& dice) {
        // The rate of the teeth rises as the zip speeds up, from about 110 to 380 a second. It has
        // to stay above zero, because the loop divides by it to find the next tooth.
        const Contour teethPerSecond = Glide(dice.Near(110, 0.15f), 380, 0.32f);
        Signal sound(0.4f);
        // The gap shrinks from about 9 to 2.6 thousandths of a second, each slightly uneven.
        // Stopping at 0.38 leaves the last tooth room to ring.
        for (float t = 0; t < 0.38f; t += dice.Near(1 / teethPerSecond(t), 0.06f)) {
          // Shared by the three rings of a tooth, so a tooth gets louder or softer as a whole
          // without changing its colour.
          const float gain = dice.Float(0.6f, 1);
          sound.Ring(dice.Near(1300), 0.005f, gain * 0.6f, t)
              .Ring(dice.Near(3100), 0.005f, gain, t)
              .Ring(dice.Near(5600), 0.003f, gain * 0.6f, t);
        }
        return sound.Add(Rubbed(dice, {0.4f, 4000}), 0.3f).Shape(Fall(0.03f, 8)).Trim(0.4f, 0.1f);
      },
      0.42f);
}

AudioClip Spray(int variant, float pitch) {
  return Take(
      "spray", variant, pitch, 0.45f,
      [](Chance& dice) {
        // The burst of 900 is added after the high-pass at 1800, which would otherwise take away
        // most of its body. It also escapes the fall and the trim.
        return Rubbed(dice, {0.45f, Glide(dice.Near(4200), 6200, 0.1f), 1.1f, 0.15f})
            .HighPass(1800)
            .Shape(Fall(0.015f, 1.4f))
            .Trim(0.45f, 0.2f)
            .Add(Burst(dice, 0.03f, 900), 0.25f);
      },
      0.36f);
}

AudioClip Whoosh(int variant, float pitch) {
  return Take(
      "whoosh", variant, pitch, 0.35f,
      [](Chance& dice) { return Whooshed(dice, 0.35f, dice.Near(320), dice.Near(1500, 0.2f), dice.Near(0.35f, 0.2f)); },
      0.42f);
}

AudioClip Paper(int variant, float pitch) {
  return Take(
      "paper", variant, pitch, 0.35f,
      [](Chance& dice) {
        // The density of the grains wanders between 30 and 1200 instead of holding still, which
        // bunches the crackles irregularly.
        return Grains(dice, {0.33f, Wander(dice, 0.33f, 30, 30, 1200), 1400, 7500, 0.004f})
            .Add(Rubbed(dice, {0.33f, 2800, 0.6f, 1, 45}), 0.4f)
            .Shape(Swell(0.4f, 0.15f));
      },
      0.45f);
}

AudioClip CardFlip(int variant, float pitch) {
  return Take(
      "card", variant, pitch, 0.14f,
      [](Chance& dice) {
        // The slap and the pop share this start, so they are heard as one landing. At about 0.06
        // seconds it falls inside the 0.08 of the whoosh, so the card lands while still moving.
        const float land = dice.Near(0.06f, 0.15f);
        return Whooshed(dice, 0.08f, 1500, 4200, 0.6f)
            .Gain(0.45f)
            .Add(Burst(dice, 0.035f, dice.Near(1900)), 1, land)
            .Add(Popped(330, 220, 0.04f), 0.35f, land);
      },
      0.42f);
}

AudioClip Zap(int variant, float pitch) {
  return Take(
      "zap", variant, pitch, 0.3f,
      [](Chance& dice) {
        // The buzz wanders between 105 and 135 Hz. It is levelled to 0.6 before the crackle joins,
        // which fixes their balance. The two shapes multiply: a flicker between 0.3 and 1, then
        // the overall fall.
        return Tone(0.3f, Wander(dice, 0.3f, 60, 105, 135),
                    {.4f, .6f, .7f, .6f, .6f, .5f, .5f, .4f, .4f, .3f, .3f, .3f})
            .Normalize(0.6f)
            .Add(Grains(dice, {0.28f, 900, 2000, 8000, 0.002f}))
            .Shape(Wander(dice, 0.3f, 70, 0.3f, 1))
            .Shape(Fall(0.002f, 0.6f));
      },
      0.42f);
}

AudioClip Explosion(int variant, float pitch) {
  return Take("explosion", variant, pitch, 1.3f, [](Chance& dice) {
    // The order sets what each step touches. Flicker and fall act on the noise and rumble only,
    // then the falling thump joins and saturation binds them. The debris comes in after that, at
    // 0.1 seconds, so the distortion doesn't smear it.
    return Noise(dice, 1.3f)
        .LowPass(Glide(dice.Near(2600), 220, 0.5f))
        .Normalize()
        .Add(Rumble(dice, 1.3f, 170), 0.7f)
        .Shape(Wander(dice, 1.3f, 35, 0.6f, 1))
        .Shape(Fall(0.003f, 1.5f))
        .Add(Popped(dice.Near(130), 45, 0.5f), 0.7f)
        .Saturate(2.2f)
        .Add(Grains(dice, {0.9f, Dwindling(130, 1), 600, 3500, 0.012f}).Shape(Fall(0.05f, 2)), 0.14f, 0.1f);
  });
}

AudioClip Shot(int variant, float pitch) {
  return Take("shot", variant, pitch, 0.3f, [](Chance& dice) {
    // The three layers are saturated together to make one hard crack. Reverb follows, so its tail
    // isn't distorted.
    return Burst(dice, 0.09f, dice.Near(1400, 0.15f), 0.5f)
        .Add(Popped(dice.Near(620), 110, 0.11f), 0.9f)
        .Add(Struck(dice, {Body::Plastic, dice.Near(1800), 0.03f, 1}), 0.5f)
        .Saturate(2.5f)
        .Reverb(0.25f, 0.3f);
  });
}

// The pitch rises and the breath is strongest late: at 2.4 seconds of a four-second one.
AudioClip Inhale(float seconds) { return Breath("inhale", seconds, 650, 1150, 0.6f); }
// The pitch falls and the strongest point comes early: at 1 second out of four.
AudioClip Exhale(float seconds) { return Breath("exhale", seconds, 800, 420, 0.25f); }

}  // namespace dawdle::kit::sound
