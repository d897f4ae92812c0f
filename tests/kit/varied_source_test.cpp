/*
 * Plays sources that hold several takes of one sound and checks which clip each call picks and
 * whether it interrupts. Both tests collect the indices of the takes heard over many starts, then
 * look at the special case: a source that is still playing, or one without takes.
 */
#include "kit/sound/varied_source.h"

#include <set>

#include "kit/sound/library.h"
#include "kit/sound/sound.h"
#include "support/engine_test.h"

namespace dawdle::kit {
namespace {

using VariedSourceTest = EngineTest;

TEST_F(VariedSourceTest, AnIdleSourceStartsOnOneOfItsTakesAndABusyOneIsLeftAlone) {
  const std::vector<AudioClip> takes = sound::Variants(sound::Click, 3);
  const Ref<Object> holder = TakesSource(scene(), "Gears", takes);
  const Ref<AudioSource> source = holder->Get<AudioSource>();

  std::set<int> chosen;
  // With three equally likely takes, 24 starts on the same one would be a chance of one in 3^23,
  // about 94 billion.
  for (int start = 0; start < 24; ++start) {
    // Without the stop, the call below would leave a playing source as it is.
    source->Stop();
    PlayTakeIfIdle(holder);
    ASSERT_TRUE(source->isPlaying());
    const auto take = std::find(takes.begin(), takes.end(), source->clip);
    ASSERT_NE(take, takes.end());
    chosen.insert(take - takes.begin());
  }
  EXPECT_GT(chosen.size(), 1u);

  // While it plays, a further call neither restarts it nor changes its clip.
  const AudioClip playing = source->clip;
  Frames(2);
  const int position = source->samplePosition();
  ASSERT_GT(position, 0);
  PlayTakeIfIdle(holder);
  EXPECT_EQ(source->clip, playing);
  // A restart would have put the position back to the beginning.
  EXPECT_GE(source->samplePosition(), position);
}

TEST_F(VariedSourceTest, ANewTakeCutsThePlayingOneAndASourceWithoutTakesPlaysItsClip) {
  const std::vector<AudioClip> takes = sound::Variants(sound::Switch, 3);
  const Ref<Object> holder = TakesSource(scene(), "Switch", takes);
  const Ref<AudioSource> source = holder->Get<AudioSource>();
  std::set<int> chosen;
  for (int press = 0; press < 24; ++press) {
    // Nothing stops the source between presses, so the new take has to replace the old one by
    // itself.
    Frames(1);
    PlayNewTake(holder);
    ASSERT_TRUE(source->isPlaying());
    const auto take = std::find(takes.begin(), takes.end(), source->clip);
    ASSERT_NE(take, takes.end());
    chosen.insert(take - takes.begin());
  }
  EXPECT_GT(chosen.size(), 1u);

  const Ref<AudioSource> plain = Source(scene(), "Plain", sound::Click());
  const AudioClip clip = plain->clip;
  PlayNewTake(plain->object());
  EXPECT_TRUE(plain->isPlaying());
  EXPECT_EQ(plain->clip, clip);
}

}  // namespace
}  // namespace dawdle::kit
