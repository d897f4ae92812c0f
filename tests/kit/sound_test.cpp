/*
 * Renders the kit's effects, loops and instruments to samples and measures them for level, clicks,
 * seams and pitch. Clips are copied into a synth signal for peak and loudness, or matched against
 * a pure tone for tuning. The later tests cover the clip cache and a mix ceiling that belongs to
 * an object in a scene.
 */
#include "kit/sound/sound.h"

#include <gtest/gtest.h>

#include <complex>

#include "kit/sound/library.h"
#include "kit/sound/synth.h"
#include "support/engine_test.h"

namespace dawdle::kit::sound {
namespace {

synth::Signal SignalOf(const AudioClip& clip) {
  synth::Signal signal;
  signal.samples.assign(clip.samples().begin(), clip.samples().end());
  return signal;
}

// Multiplies the samples by a unit vector turning at the given frequency and adds them up, so that
// parts at that frequency pile up while others cancel. The sum is not divided by the length, so
// only results from the same clip can be compared.
double StrengthAt(const AudioClip& clip, double hz) {
  std::complex<double> sum, turn = 1;
  const auto step = std::polar(1.0, kTau * hz / kSampleRate);
  for (const double sample : clip.samples()) sum += sample * (turn *= step);
  return std::abs(sum);
}

TEST(Sound, EveryEffectIsLevelledAndEndsWithoutAClick) {
  int index = 0;
  for (const auto effect :
       {Pop,     BubbleSnap, Plop,   BalloonPop, Click,  PenClick, Switch,  Key,   Tick,    Ratchet, Latch,
        Flipper, Knock,      Thud,   Punch,      Bounce, Clack,    Clatter, Clang, Hammer,  Chain,   Clink,
        Crack,   Shatter,    Kick,   Snare,      Cymbal, Squish,   Squeak,  Boing, Wobble,  Drop,    Splash,
        Gulp,    Wave,       Crunch, Crumble,    Slice,  Chop,     Scrape,  Brush, Zip,     Spray,   Whoosh,
        Paper,   CardFlip,   Zap,    Explosion,  Shot,   Tap,      Coin,    Chime, Sparkle, Success, Wrong,
        Failure, Fanfare,    Babble, Ouch,       Giggle, Cheer}) {
    for (const AudioClip& clip : {effect(0, 1), effect(-7, 1.6f)}) {
      // The trace gives the effect's position in the list above, counted from 0.
      SCOPED_TRACE(index);
      const synth::Signal signal = SignalOf(clip);
      EXPECT_NEAR(signal.peak(), 0.41f, 0.1f);
      EXPECT_GT(signal.rms(), 0.01f);  // Also false for a NaN.
      EXPECT_NEAR(signal.samples.front(), 0, 1e-4f);
      EXPECT_NEAR(signal.samples.back(), 0, 1e-4f);
    }
    ++index;
  }
}

TEST(Sound, LoopsHaveNoSeam) {
  std::vector<AudioClip> loops;
  for (const auto loop :
       {WhirrLoop, MotorLoop, VacuumLoop, SawLoop, RatchetLoop, RollLoop, RubLoop, ScrapeLoop, SandLoop, SquishLoop,
        SprayLoop, RainLoop, WavesLoop, WindLoop, StreamLoop, FireLoop, BirdsLoop, CricketsLoop})
    loops.push_back(loop());
  for (const Mood mood : {Mood::Calm, Mood::Dreamy, Mood::Playful, Mood::Puzzle, Mood::Arcade})
    loops.push_back(Music(mood));
  for (size_t index = 0; index < loops.size(); ++index) {
    SCOPED_TRACE(index);
    const synth::Signal signal = SignalOf(loops[index]);
    const std::vector<float>& samples = signal.samples;
    // The step from the last sample back to the first may be no larger than the largest step
    // between neighbours near either end. The starting value leaves some room for loops that are
    // almost silent there.
    float usualStep = 1e-4f;
    for (size_t i = 1; i < 500; ++i) {
      usualStep = std::max(
          {usualStep, std::abs(samples[i] - samples[i - 1]), std::abs(samples.rbegin()[i] - samples.rbegin()[i - 1])});
    }
    EXPECT_LE(std::abs(samples.front() - samples.back()), usualStep);
    EXPECT_GT(signal.rms(), 0.01f);
    EXPECT_LE(signal.peak(), 0.501f);
  }
}

TEST(Sound, InstrumentsAreInTune) {
  // Both values fit scales counted from middle C: two notes below it in C major is A at 220 Hz,
  // and nine steps up C D E G A is A at 880 Hz.
  EXPECT_NEAR(Major(-2), 220, 0.01f);
  EXPECT_NEAR(Pentatonic(9), 880, 0.01f);
  for (const auto instrument : {Bell, Xylophone, Marimba, MusicBox, Piano, Pluck}) {
    for (const float hz : {220.f, 1047.f}) {
      const AudioClip note = instrument(hz);
      int strongest = -100;
      // Scans a semitone to each side in steps of 4 cents, 1200 to the octave, so the limit below
      // allows one step of error.
      for (int cents = -100; cents <= 100; cents += 4) {
        if (StrengthAt(note, hz * std::exp2(cents / 1200.0)) > StrengthAt(note, hz * std::exp2(strongest / 1200.0)))
          strongest = cents;
      }
      EXPECT_LE(std::abs(strongest), 4) << hz;
    }
  }
}

TEST(Sound, TheCacheSharesClipsAndRemakesForgottenOnesAlike) {
  const AudioClip first = Pop(3);
  EXPECT_EQ(Pop(3), first);
  EXPECT_NE(SignalOf(Pop(4)).samples, SignalOf(first).samples);
  // Twenty more cached clips push the first one out.
  for (int i = 0; i < 20; ++i) synth::LoopClip(std::to_string(i), 10, [](synth::Chance&) { return synth::Signal(); });
  // Clips compare by identity, so the remade one differs from the first although its samples are
  // equal.
  EXPECT_NE(Pop(3), first);
  EXPECT_EQ(SignalOf(Pop(3)).samples, SignalOf(first).samples);
}

using MixCeilingTest = EngineTest;

TEST_F(MixCeilingTest, LastsWhileItsObjectIsShownAndPassesFromSceneToScene) {
  Scenes::Register("Chords", [](Scene& scene) { MixCeiling(scene.Create("Keys"), 0.5f); });
  Scenes::Register("Break", [](Scene& scene) { MixCeiling(scene.Create("Table"), 0.6f); });
  // The scene without a ceiling of its own has to bring back the default of 0.89, and the second
  // visit to Chords shows that a ceiling can be taken up again.
  for (const auto& [scene, ceiling] :
       {std::pair{"Chords", 0.5f}, {"Break", 0.6f}, {"Empty", 0.89f}, {"Chords", 0.5f}}) {
    Scenes::Load(scene);
    Engine::LoadNow();
    EXPECT_FLOAT_EQ(Audio::ceiling(), ceiling) << scene;
  }
  // Hiding the object is enough to give up its ceiling.
  Scene::Find("Keys")->SetActive(false);
  EXPECT_FLOAT_EQ(Audio::ceiling(), 0.89f);
}

}  // namespace
}  // namespace dawdle::kit::sound
