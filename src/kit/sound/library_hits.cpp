// Things that pop, click and knock together.
#include "kit/sound/take.h"

namespace dawdle::kit::sound {
namespace {

// The pitch is drawn anew on each call, so two ticks within one sound vary independently.
Signal PlasticTick(Chance& dice, float hz, float seconds = 0.02f) {
  return Struck(dice, {Body::Plastic, dice.Near(hz), seconds, 0.9f});
}

/// Hard pieces that land one after another, ever more faintly.
Signal Scatter(Chance& dice, int count, float seconds, Body body, float lowHz, float highHz, float ring) {
  Signal sound;
  for (int i = 0; i < count; ++i) {
    // Each piece lands within half a slot of its even place: of 11, the last falls between 0.86
    // and 0.95. The first is fixed at 0, since a negative progress has no real power of 1.4 below.
    const float progress = i == 0 ? 0 : (static_cast<float>(i) + dice.Float(-0.5f, 0.5f)) / static_cast<float>(count);
    const Signal piece = Struck(dice, {body, dice.Hz(lowHz, highHz), dice.Near(ring, 0.4f), 0.85f});
    // Halfway through, a piece has a third of the starting loudness and lands at 0.38 of
    // `seconds`, so the early hits crowd together and the later ones thin out.
    sound.Add(piece, dice.Float(0.45f, 1) * std::exp(-2.2f * progress), seconds * std::pow(progress, 1.4f));
  }
  // Brings the sum to a known level whatever the count, so that a caller such as `Shatter` can mix
  // it by a plain factor.
  return sound.Normalize();
}

}  // namespace

AudioClip Pop(int variant, float pitch) {
  return Take("pop", variant, pitch, 0.12f, [](Chance& dice) {
    // The dome snaps through, and the pocket of air under it rings for a moment.
    const float hz = dice.Near(330, 0.16f);
    // The tuned layers are multiples of one draw and keep their ratios from take to take: 330
    // gives a main pop from 627 to about 248, with rings at 891 and 1419.
    return Popped(hz * 1.9f, hz * 0.75f, 0.075f)
        .Ring(hz * 2.7f, 0.035f, 0.45f)
        .Ring(hz * 4.3f, 0.018f, 0.25f)
        .Add(Popped(hz * 0.6f, hz * 0.42f, 0.1f), 0.45f)
        .Add(Burst(dice, 0.012f, 2200), 0.4f)
        .Reverb(0.12f, 0.12f);
  });
}

AudioClip BubbleSnap(int variant, float pitch) {
  return Take("snap", variant, pitch, 0.12f, [](Chance& dice) {
    const float hz = dice.Near(1700, 0.25f);
    // The burst and the first pop follow the drawn pitch, while the lower pop stays put. The
    // grains join after `Saturate`, so the crackle is not distorted with the rest.
    return Burst(dice, 0.016f, hz * 1.8f, 0.5f)
        .Add(Popped(hz, hz * 0.6f, 0.022f), 0.8f)
        .Add(Popped(420, 240, 0.04f), 0.4f)
        .Saturate(2)
        .Add(Grains(dice, {0.08f, Dwindling(700, 0.08f), 3000, 9000, 0.002f}), 0.12f, 0.008f)
        .Reverb(0.2f, 0.14f);
  });
}

AudioClip Plop(int variant, float pitch) {
  return Take(
      "plop", variant, pitch, 0.12f,
      [](Chance& dice) {
        const float hz = dice.Near(430, 0.18f);
        // The second frequency is the higher one, 430 against 1118, the reverse of the other pops
        // here. That upward bend is what sets a plop apart.
        return Popped(hz, hz * 2.6f, 0.1f).Add(Burst(dice, 0.008f, 2500), 0.15f);
      },
      0.45f);
}

AudioClip BalloonPop(int variant, float pitch) {
  return Take("balloon", variant, pitch, 0.35f, [](Chance& dice) {
    // Both layers are driven into `Saturate` together, and the reverb follows it, so the tail
    // itself is not distorted.
    return Burst(dice, 0.07f, dice.Near(1500), 0.35f)
        .Add(Popped(dice.Near(380), 130, 0.09f), 0.7f)
        .Saturate(3)
        .Reverb(0.4f, 0.35f);
  });
}

AudioClip Click(int variant, float pitch) {
  return Take("click", variant, pitch, 0.06f, [](Chance& dice) {
    // The lower tick starts only 3 to 7 ms behind the first, so the two blend into one click.
    // Compare `PenClick`, whose gap of about 65 ms leaves two.
    return PlasticTick(dice, 2300, 0.028f).Add(PlasticTick(dice, 900, 0.04f), 0.6f, dice.Float(0.003f, 0.007f));
  });
}

AudioClip PenClick(int variant, float pitch) {
  return Take("pen", variant, pitch, 0.16f, [](Chance& dice) {
    // Shared by the second click and the plate, so that the spring sounds exactly as the button
    // comes back.
    const float release = dice.Near(0.065f, 0.15f);
    return PlasticTick(dice, 3100)
        .Gain(0.7f)
        .Add(PlasticTick(dice, 2100, 0.035f), 1, release)
        .Add(Struck(dice, {Body::Plate, dice.Near(3400), 0.09f}), 0.12f, release);
  });
}

AudioClip Switch(int variant, float pitch) {
  return Take("switch", variant, pitch, 0.12f, [](Chance& dice) {
    const float snap = dice.Float(0.01f, 0.018f);
    // `Gain` comes before the other layers are added and so quietens only the first tick; the main
    // hit follows 10 to 18 ms later at full level.
    return PlasticTick(dice, 2600)
        .Gain(0.4f)
        .Add(PlasticTick(dice, 1350, 0.05f), 1, snap)
        .Add(Struck(dice, {Body::Wood, dice.Near(290), 0.08f, 0.5f}), 0.7f, snap);
  });
}

AudioClip Key(int variant, float pitch) {
  return Take("key", variant, pitch, 0.11f, [](Chance& dice) {
    // One delay for both lower layers makes them land as a single hit; two draws would split it.
    const float bottom = dice.Float(0.012f, 0.022f);
    return PlasticTick(dice, 3600, 0.014f)
        .Gain(0.55f)
        .Add(PlasticTick(dice, 780, 0.06f), 1, bottom)
        .Add(Popped(dice.Near(300), 210, 0.06f), 0.5f, bottom);
  });
}

AudioClip Tick(int variant, float pitch) {
  return Take(
      "tick", variant, pitch, 0.04f,
      [](Chance& dice) {
        return Struck(dice, {Body::Wood, dice.Near(1900), 0.03f, 0.9f});
      },
      0.42f);
}

AudioClip Ratchet(int variant, float pitch) {
  return Take("ratchet", variant, pitch, 0.3f, [](Chance& dice) {
    Signal sound;
    for (float tooth = 0; tooth < 6; ++tooth) {
      // The last tooth starts at 0.225 s and lasts about 0.035 s, which fits the clip's 0.3 s. The
      // pitch climbs from 1700 to 1950 on the way.
      sound.Add(PlasticTick(dice, 1700 + 50 * tooth, 0.035f), dice.Float(0.65f, 1), tooth * 0.045f);
    }
    return sound;
  });
}

AudioClip Latch(int variant, float pitch) {
  return Take("latch", variant, pitch, 0.22f, [](Chance& dice) {
    const float home = dice.Near(0.05f, 0.2f);
    // The quiet first plate starts the slide, the noise covers the gap, and plate and wood meet at
    // `home`, about 50 ms in.
    return Struck(dice, {Body::Plate, dice.Near(1900), 0.04f, 0.9f})
        .Gain(0.5f)
        .Add(Burst(dice, 0.07f, 3200, 1.2f), 0.3f)
        .Add(Struck(dice, {Body::Plate, dice.Near(1050), 0.09f, 0.9f}), 1, home)
        .Add(Struck(dice, {Body::Wood, dice.Near(210), 0.11f}), 0.8f, home);
  });
}

AudioClip Flipper(int variant, float pitch) {
  return Take("flipper", variant, pitch, 0.2f, [](Chance& dice) {
    // The coil slams its plunger into the stop: a dull steel clack over the thump of the cabinet, with the bat's
    // rubber and linkage rattling a moment after.
    const float stop = dice.Near(780, 0.1f);
    // The rattle is tuned from the same `stop` as the clack, about 1794 for 780, and trails it by
    // 12 to 20 ms. `LowPass` comes last, so it also softens the overtones that `Saturate` adds.
    return Popped(dice.Near(150, 0.1f), 62, 0.11f)
        .Add(Struck(dice, {Body::Plate, stop, 0.05f, 0.75f}), 0.55f)
        .Add(Struck(dice, {Body::Wood, dice.Near(175), 0.12f, 0.6f}), 0.8f)
        .Add(Burst(dice, 0.018f, 1400, 0.8f), 0.45f)
        .Add(Struck(dice, {Body::Plate, stop * 2.3f, 0.025f, 0.8f}), 0.18f, dice.Float(0.012f, 0.02f))
        .Saturate(1.4f)
        .LowPass(6000);
  });
}

AudioClip Knock(int variant, float pitch) {
  return Take("knock", variant, pitch, 0.18f, [](Chance& dice) {
    return Struck(dice, {Body::Wood, dice.Near(430, 0.12f), 0.1f, 0.7f})
        .Add(Popped(200, 150, 0.08f), 0.35f)
        .Reverb(0.1f, 0.18f);
  });
}

AudioClip Thud(int variant, float pitch) {
  return Take("thud", variant, pitch, 0.25f, [](Chance& dice) {
    // `LowPass` stands inside the argument of `Add` and dulls only the burst; `Saturate` works on
    // the sum.
    return Popped(dice.Near(170), 70, 0.22f).Add(Burst(dice, 0.12f, dice.Near(300)).LowPass(1100), 0.9f).Saturate(1.5f);
  });
}

AudioClip Punch(int variant, float pitch) {
  return Take("punch", variant, pitch, 0.22f, [](Chance& dice) {
    // Unlike in `Thud`, the low pass closes the chain, so it covers every layer and the overtones
    // from `Saturate`.
    return Popped(dice.Near(230, 0.15f), 75, 0.17f)
        .Add(Burst(dice, 0.07f, dice.Near(1100, 0.2f)), 0.8f)
        .Add(Burst(dice, 0.14f, 350), 0.6f)
        .Saturate(2.5f)
        .LowPass(5000);
  });
}

AudioClip Bounce(int variant, float pitch) {
  return Take("bounce", variant, pitch, 0.25f, [](Chance& dice) {
    const float air = dice.Near(880, 0.04f);  // The air inside a sphere rings at these ratios.
    // `Trim` settles the length before the rings go in. They share one draw, so 880 brings 1417
    // and 1910 with it.
    return Popped(dice.Near(240), 120, 0.12f)
        .Trim(0.25f)
        .Add(Burst(dice, 0.025f, 900), 0.45f)
        .Ring(air, 0.25f, 0.14f)
        .Ring(air * 1.61f, 0.2f, 0.09f)
        .Ring(air * 2.17f, 0.14f, 0.06f);
  });
}

AudioClip Clack(int variant, float pitch) {
  return Take("clack", variant, pitch, 0.07f, [](Chance& dice) {
    const float hz = dice.Near(2500, 0.07f);
    // A very short burst gives the contact, and the three rings give the ball its tone. For 2500
    // they lie at 2500, 3675 and 1100.
    return Burst(dice, 0.006f, 3500)
        .Trim(0.04f)
        .Ring(hz, 0.022f, 1.2f)
        .Ring(hz * 1.47f, 0.014f, 0.6f)
        .Ring(hz * 0.44f, 0.025f, 0.5f)
        .Reverb(0.2f, 0.1f);
  });
}

AudioClip Clatter(int variant, float pitch) {
  // The last of the 11 blocks lands by about 0.58 s, which leaves its ring of roughly 0.08 s room
  // before the end.
  return Take("clatter", variant, pitch, 0.7f,
              [](Chance& dice) { return Scatter(dice, 11, 0.62f, Body::Wood, 380, 1100, 0.08f).Reverb(0.12f, 0.2f); });
}

AudioClip Clang(int variant, float pitch) {
  return Take("clang", variant, pitch, 0.9f, [](Chance& dice) {
    // The two plates draw their pitches separately, so the interval between them shifts with the
    // take.
    return Struck(dice, {Body::Plate, dice.Near(520, 0.12f), 0.9f, 0.85f})
        .Add(Struck(dice, {Body::Plate, dice.Near(1310), 0.45f, 0.9f}), 0.4f);
  });
}

AudioClip Hammer(int variant, float pitch) {
  return Take("hammer", variant, pitch, 0.3f, [](Chance& dice) {
    return Struck(dice, {Body::Plate, dice.Near(2100), 0.17f, 1})
        .Gain(0.75f)
        .Add(Struck(dice, {Body::Wood, dice.Near(240), 0.13f, 0.8f}))
        .Reverb(0.15f, 0.25f);
  });
}

AudioClip Chain(int variant, float pitch) {
  return Take("chain", variant, pitch, 0.5f,
              [](Chance& dice) { return Scatter(dice, 14, 0.38f, Body::Plate, 1700, 3800, 0.11f); });
}

AudioClip Clink(int variant, float pitch) {
  return Take(
      "clink", variant, pitch, 0.6f,
      [](Chance& dice) {
        return Struck(dice, {Body::Glass, dice.Near(2200, 0.12f), 0.6f, 0.85f});
      },
      0.42f);
}

AudioClip Crack(int variant, float pitch) {
  return Take("crack", variant, pitch, 0.25f, [](Chance& dice) {
    // `Shape` belongs to the grains alone, so the debris fades while the first crack keeps its
    // full force.
    return Burst(dice, 0.02f, 3000, 0.5f)
        .Add(PlasticTick(dice, 1200, 0.04f), 0.7f)
        .Add(Grains(dice, {0.18f, Dwindling(600, 0.14f), 2000, 7500, 0.012f}).Shape(Fall(0, 0.45f)), 0.9f, 0.004f)
        .Reverb(0.12f, 0.18f);
  });
}

AudioClip Shatter(int variant, float pitch) {
  return Take("shatter", variant, pitch, 1.0f, [](Chance& dice) {
    // The glass pieces start 0.02 s behind the break and the last lands by about 0.79 s, so the
    // clip's final fifth is left to ringing and reverb.
    return Burst(dice, 0.25f, 4200, 0.5f)
        .Add(Popped(420, 200, 0.06f), 0.5f)
        .Add(Grains(dice, {0.5f, Dwindling(700, 0.35f), 2200, 8000, 0.04f}).Shape(Fall(0, 1)), 0.9f)
        .Add(Scatter(dice, 20, 0.8f, Body::Glass, 2200, 6500, 0.14f), 0.55f, 0.02f)
        .Reverb(0.15f, 0.4f);
  });
}

AudioClip Kick(int variant, float pitch) {
  return Take("kick", variant, pitch, 0.35f, [](Chance& dice) {
    // The short pop drops from 260 to 70, close to where the long one starts, so the beater's
    // knock runs into the boom.
    return Popped(dice.Near(75, 0.04f), 52, 0.4f)
        .Add(Popped(260, 70, 0.07f), 0.8f)
        .Add(Burst(dice, 0.012f, 2500), 0.2f)
        .Saturate(1.5f);
  });
}

AudioClip Snare(int variant, float pitch) {
  return Take("snare", variant, pitch, 0.25f, [](Chance& dice) {
    return Struck(dice, {Body::Skin, dice.Near(195, 0.03f), 0.15f, 0.8f}).Add(Burst(dice, 0.28f, 4200, 0.5f), 0.8f);
  });
}

AudioClip Cymbal(int variant, float pitch) {
  return Take(
      "cymbal", variant, pitch, 1.2f,
      [](Chance& dice) {
        // Starts from 1.2 s of silence for the rings to be added to. Gains of either sign keep the
        // 70 modes from all pushing the same way at the start.
        Signal sound(1.2f);
        for (int mode = 0; mode < 70; ++mode)
          sound.Ring(dice.Hz(700, 12000), dice.Float(0.5f, 1.5f), dice.Float(-1, 1));
        // The peak of so many random modes is unpredictable; levelling them first gives the
        // burst's 0.8 a fixed meaning.
        return sound.Normalize().Add(Burst(dice, 1.4f, 7000, 0.6f), 0.8f);
      },
      0.42f);
}

// Calls the effect with 0, 1, 2 and so on, so the takes are the same as those asked for one by
// one. A `count` of 0 or less gives an empty list.
std::vector<AudioClip> Variants(AudioClip (*effect)(int, float), int count, float pitch) {
  std::vector<AudioClip> clips;
  for (int variant = 0; variant < count; ++variant) clips.push_back(effect(variant, pitch));
  return clips;
}

}  // namespace dawdle::kit::sound
