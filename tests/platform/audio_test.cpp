/*
 * Plays constant levels through the mixer and reads back peaks, positions and recordings. A
 * constant level makes the sums easy to predict: sounds add up, volumes scale them, and a sudden
 * change shows as a jump between samples. Peaks are usually read through SteadyPeak, once the
 * ramps are over, and recordings are saved as a file and decoded again. The remaining tests cover
 * pausing, clips made in the background and the microphone.
 */
#include "platform/audio/audio.h"

#include <cstring>
#include <future>
#include <numeric>

#include "platform/core/time.h"
#include "platform/input/feed.h"
#include "platform/storage/data_folder.h"
#include "support/engine_test.h"

namespace dawdle {
namespace {

/// A constant level makes every unramped edge show as a jump.
AudioClip Level(float level, float seconds) {
  return AudioClip(std::vector<float>(std::lround(seconds * kSampleRate), level));
}

class AudioTest : public EngineTest {
 protected:
  static Ref<AudioSource> Source(AudioClip clip) { return scene().Create("Source")->Add<AudioSource>(clip); }

  /// The peak once any ramp has passed.
  static float SteadyPeak() {
    // Two frames let the ramps pass, and the first TakePeak throws away what they left, so the
    // result covers the last frame only.
    Frames(2);
    Audio::TakePeak();
    Frames(1);
    return Audio::TakePeak();
  }

  /// Interleaved, -1..1.
  static std::vector<float> EndRecording() {
    EXPECT_TRUE(Audio::SaveRecording(DataFolder::Path("mix.wav")));
    // Skips the 44 bytes of a plain WAV header, after which the 16-bit samples follow.
    const std::string bytes = DataFolder::Read("mix.wav").value().substr(44);
    std::vector<int16_t> raw(bytes.size() / 2);
    std::memcpy(raw.data(), bytes.data(), bytes.size());
    std::vector<float> samples;
    for (const int16_t sample : raw) samples.push_back(sample / 32767.f);
    return samples;
  }
};

TEST_F(AudioTest, ASoundIsHeardInItsFrameAndLastsItsLengthOverPitch) {
  const auto source = Source(Level(0.5f, 0.5f));
  // Sounds have to go on while game time stands still.
  Time::SetScale(0);
  for (const auto [pitch, frames] : {std::pair{1.f, 30}, {2.f, 15}, {0.5f, 60}}) {
    source->Play();
    // Pitch and volume set after Play, but in the same frame, already apply to the first samples
    // heard, and assigning a clip does not interrupt.
    source->pitch = pitch;
    source->volume = 0.5f;
    source->clip = Level(0.5f, 0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(Audio::TakePeak(), 0.25f);
    // A frame is 800 samples at 48 kHz and sixty frames a second, so double pitch moves on by
    // 1600.
    EXPECT_EQ(source->samplePosition(), 800 * pitch);
    // At double pitch the 24000 samples last 15 frames: the source still plays after 1 + 13 of
    // them and ends with the next.
    Frames(frames - 2);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(SteadyPeak(), 0);
  }
  EXPECT_EQ(Audio::soundsStarted(), 3);
}

TEST_F(AudioTest, OneShotsOverlapWhilePlayCuts) {
  const auto source = Source(Level(0.1f, 1));
  source->Play();
  Frames(1);
  source->Play();
  // Play has already taken the clip, so the new one is not heard. A peak of 0.1 also shows that
  // the second Play replaced the first instead of adding to it.
  source->clip = Level(0.7f, 1);
  EXPECT_FLOAT_EQ(SteadyPeak(), 0.1f);
  source->PlayOneShot(Level(0.2f, 1));
  source->PlayOneShot(Level(0.2f, 1), 0.5f);
  // The playing clip and both shots add up: 0.1 + 0.2 + 0.2 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(SteadyPeak(), 0.4f);
  source->object()->SetActive(false);
  source->Play();
  EXPECT_EQ(SteadyPeak(), 0);
}

TEST_F(AudioTest, PlayFromStartsInsideTheClipWrappedIntoItsLength) {
  // Quiet for its first half, loud for its second: which one is heard shows where it began.
  std::vector<float> halves(kSampleRate, 0.1f);
  std::fill(halves.begin() + kSampleRate / 2, halves.end(), 0.6f);
  const auto source = Source(AudioClip(std::move(halves)));
  // All three wrap to 0.75 in a clip of one second: 1.75 - 1 and -0.25 + 1.
  for (const float seconds : {0.75f, 1.75f, -0.25f}) {
    source->PlayFrom(seconds);
    Frames(1);
    EXPECT_EQ(source->samplePosition(), 3 * kSampleRate / 4 + 800) << seconds;
    EXPECT_FLOAT_EQ(SteadyPeak(), 0.6f) << seconds;
    // A quarter of a second is 15 frames, and 1 + 3 + 12 = 16 have now passed.
    Frames(12);
    EXPECT_FALSE(source->isPlaying()) << seconds;
  }
}

TEST_F(AudioTest, NoChangeClicks) {
  const auto source = Source(Level(0.5f, 0.1f));
  // Each entry is a change that could cause a click, and it is made in the state the earlier ones
  // left behind, so their order matters.
  const std::function<void()> changes[] = {
      [&] { source->Play(); },
      [&] { Frames(10); },
      [&] { source->loop = true, source->Play(); },
      [&] { Frames(10), source->Play(); },
      [&] { source->PlayFrom(0.05f); },
      [&] { source->Pause(); },
      [&] { source->Play(); },
      [&] { source->pan = 1; },
      [&] { source->volume = NAN; },
      [&] { source->volume = 9, source->pan = 0; },
      [&] { Audio::SetMuted(true); },
      [&] { Audio::SetMuted(false); },
      [&] { Scenes::Reload(); },
  };
  Audio::StartRecording();
  for (const auto& change : changes) change(), Frames(3);
  const std::vector<float> mix = EndRecording();
  // Every change is followed by three frames, and two of them run ten more themselves, at 800
  // samples for each of two channels.
  ASSERT_EQ(mix.size(), 2u * 800 * (3 * std::size(changes) + 20));
  float jump = 0;
  // Samples alternate between the channels, so the previous one of the same channel is two back.
  for (size_t i = 2; i < mix.size(); ++i) jump = std::max(jump, std::abs(mix[i] - mix[i - 2]));
  // A change over the full 0.5 has to be spread over more than 20 samples to stay below this.
  EXPECT_LT(jump, 0.025f);
  // A volume of 9 gets no louder than full volume.
  EXPECT_NEAR(std::ranges::max(mix), 0.5f, 0.01f);
  EXPECT_EQ(mix.back(), 0);
}

TEST_F(AudioTest, AnAvalancheIsLimitedWithoutClipping) {
  // Added up plainly, these would reach 100.
  for (int i = 0; i < 200; ++i) Audio::Play(Level(0.5f, 0.2f));
  Frames(20);
  const float peak = Audio::TakePeak();
  EXPECT_GT(peak, 0.8f);
  EXPECT_LT(peak, 1);
}

TEST_F(AudioTest, ALowerCeilingHoldsSoundsThatPileUpButNotOneAlone) {
  Audio::SetCeiling(0.5f);
  const auto source = Source(Level(0.4f, 3));
  source->Play();
  EXPECT_FLOAT_EQ(SteadyPeak(), 0.4f);
  source->PlayOneShot(Level(0.4f, 2));
  // The two would reach 0.8, so the limiter brings them down to the ceiling.
  EXPECT_NEAR(SteadyPeak(), 0.5f, 0.005f);
  // Values out of range, NaN included, put the default back instead of being kept.
  for (const float wrong : {2.f, NAN, 0.f}) {
    Audio::SetCeiling(wrong);
    EXPECT_FLOAT_EQ(Audio::ceiling(), 0.89f) << wrong;
  }
  Frames(40);  // The limiter lets go slowly, so that a ringing sound does not swell back.
  // The sum of 0.8 fits under the default ceiling and is heard in full again.
  EXPECT_NEAR(SteadyPeak(), 0.8f, 0.005f);
}

TEST_F(AudioTest, MuteCoversLaterAndLooseSoundsAcrossScenes) {
  Audio::SetMuted(true);
  Audio::Play(Level(0.25f, 1));
  Source(Level(0.5f, 1))->Play();
  Scenes::Reload();
  Frames(5);
  EXPECT_EQ(Audio::TakePeak(), 0);
  Audio::SetMuted(false);
  // The loose sound outlives the reload while the source's sound ended with its scene, so 0.25 is
  // heard and not 0.75.
  EXPECT_FLOAT_EQ(SteadyPeak(), 0.25f);
}

TEST_F(AudioTest, APauseHoldsUntilEveryReasonIsGone) {
  const auto source = Source(Level(0.5f, 1));
  source->Play();
  Frames(2);
  Audio::SetPaused(Audio::PauseReason::Advert, true);
  Engine::SetFocused(false);
  // The lost focus is still a reason to stay paused.
  Audio::SetPaused(Audio::PauseReason::Advert, false);
  Audio::Play(Level(0.2f, 1));
  EXPECT_EQ(SteadyPeak(), 0);
  // Two frames were played before the pause, and the position has not moved since.
  EXPECT_EQ(source->samplePosition(), 1600);
  Engine::SetFocused(true);
  // The sound begun during the pause is not made up for, or the peak would be 0.7.
  EXPECT_FLOAT_EQ(SteadyPeak(), 0.5f);
}

TEST_F(AudioTest, AClipStillBeingMadeStallsNoFrameAndLosesNoSample) {
  std::promise<void> go;
  // The maker waits for the promise, so a frame that waited for the clip would hang here. Sharing
  // the future makes the lambda copyable.
  const auto source = Source(AudioClip::Deferred(kSampleRate / 10, [ready = go.get_future().share()] {
    ready.wait();
    return std::vector<float>(kSampleRate, 0.5f);
  }));
  Audio::StartRecording();
  source->Play();
  Frames(10);
  // The announced length of a tenth of a second is over after six frames, even though no sample
  // exists yet.
  EXPECT_FALSE(source->isPlaying());
  go.set_value();
  const std::vector<float> mix = EndRecording();
  // 4800 samples at 0.5 in two channels add up to 4800. The sound is complete in the recording
  // although it was made late, and what the maker returned beyond the announced length is not
  // heard. The tolerance covers the ramps.
  EXPECT_NEAR(std::accumulate(mix.begin(), mix.end(), 0.0), kSampleRate / 10, 30);
}

TEST_F(AudioTest, TheMicrophoneHearsSimulationAndSpaceAndClosesWithItsScene) {
  const AudioClip clip = Microphone::Start(0.5f);
  // The newest sample lies just before the write position. At position 0 this would read before
  // the buffer, so the frame counts here avoid multiples of 30.
  const auto latest = [&] { return std::abs(clip.samples()[Microphone::position() - 1]); };
  Frames(31);
  // The buffer of half a second holds 30 frames, so the 31st starts again from the front.
  EXPECT_EQ(Microphone::position(), 800);
  EXPECT_EQ(latest(), 0);
  Microphone::Simulate(0.4f);
  Frames(1);
  EXPECT_FLOAT_EQ(latest(), 0.4f);
  Microphone::Simulate(0);
  // With the simulated level back at zero, the key alone has to produce the sound.
  feed::SetKey(Key::Space, true);
  Frames(60);
  EXPECT_GT(latest(), 0.5f);
  Scenes::Reload();
  Frames(1);
  EXPECT_FALSE(Microphone::isCapturing());
}

}  // namespace
}  // namespace dawdle
