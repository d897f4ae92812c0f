/*
 * Checks how loudness is measured from samples, and how the toys turn it into a falling shutter, a
 * growing fish and a thumping speaker cone. Driver::Mic sets the level that the voice toys hear,
 * while one test sends a file through SDL's capture path instead. A new level has to pass through
 * the meter before a toy reacts, so the tests run some frames or wait before they look at the
 * result.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "drive/driver.h"
#include "toys/fidget/microphone/loudness.h"

namespace dawdle::microphone {
namespace {

TEST(LoudnessMeter, AveragesTheWindowThatEndsJustBeforeThePosition) {
  Driver driver;
  driver.Open("BlowToy");
  const auto meter = Scene::Find("Blow toy")->Get<AudioLoudnessDetection>();
  meter->sampleWindow = 4;
  const AudioClip clip(std::vector<float>{0.5f, -0.5f, 0.1f, -0.1f, 0.2f, -0.6f, 1, -1});
  const struct {
    int position;
    float loudness;
  } cases[] = {{3, 0}, {4, 0.3f}, {6, 0.25f}, {8, 0.7f}, {9, 0}, {-1, 0}};
  // With a window of 4, position 6 averages samples 2 to 5: (0.1 + 0.1 + 0.2 + 0.6) / 4 = 0.25.
  // Position 3 has too few samples before it, 9 lies past the end of the eight samples and -1 is
  // negative, so these give 0.
  for (const auto& [position, loudness] : cases)
    EXPECT_FLOAT_EQ(meter->GetLoudnessFromAudioClip(position, clip), loudness) << position;
  // An empty clip reads as silence, even at a position that was valid in the other clip.
  EXPECT_EQ(meter->GetLoudnessFromAudioClip(4, AudioClip()), 0);
}

/// The blow toy with the microphone at `loudness` and the slider at `sensitivity`.
struct Blown {
  Driver driver;
  Ref<FillValueFromMicrophone> toy;
  Ref<Image> shutter;

  explicit Blown(float sensitivity) {
    driver.Open("BlowToy");
    toy = Scene::Find("Blow toy")->Get<FillValueFromMicrophone>();
    shutter = Scene::Find("Shutter")->Get<Image>();
    toy->slider->SetValue(sensitivity);
    driver.Frames(1);
  }
  // Holds the level for `seconds` and then silences the microphone, so the caller reads the toy's
  // state after the blow.
  void Blow(float loudness, float seconds = 0.5f) {
    driver.Mic(loudness);
    driver.Wait(seconds);
    driver.Mic(0);
  }
};

TEST(BlowToy, OnlyABlowStrongEnoughByItselfOpensIt) {
  const struct {
    float sensitivity, loudness;
    bool opens;
  } cases[] = {{10, 0.05f, false}, {10, 0.12f, true}, {0.2f, 0.6f, false}, {5, 0.19f, false}, {5, 0.21f, true}};
  // Loudness times sensitivity has to reach about 1. At sensitivity 5, 0.19 gives 0.95 and fails
  // while 0.21 gives 1.05 and opens the toy; a loud 0.6 at sensitivity 0.2 gives just 0.12.
  for (const auto& [sensitivity, loudness, opens] : cases) {
    Blown blown(sensitivity);
    blown.Blow(loudness, 0.1f);
    EXPECT_EQ(blown.toy->completed(), opens) << sensitivity << " " << loudness;
    EXPECT_EQ(Scene::Find("Ice cream") != nullptr, opens);
    EXPECT_EQ(blown.shutter->fillAmount == 0, opens);
  }
}

TEST(BlowToy, ABreathLowersTheShutterAQuarterOfTheWayAndItStaysThere) {
  Blown blown(5);
  blown.driver.Mic(0.12f);
  // Heard from the third frame, when the meter's window is full of it.
  blown.driver.Frames(3);
  // The level left is 1 - 0.6; the shutter goes a quarter of the way there, and on.
  EXPECT_NEAR(blown.shutter->fillAmount, 0.85f, 0.001f);
  // The target is 1 - 5 * 0.12 = 0.4. The first step went from 1 to 1 - 0.6 / 4 = 0.85, and a
  // second is enough to close the rest of the gap.
  blown.driver.Wait(1);
  EXPECT_NEAR(blown.shutter->fillAmount, 0.4f, 0.01f);
  blown.driver.Mic(0);
  blown.driver.Wait(1);
  EXPECT_NEAR(blown.shutter->fillAmount, 0.4f, 0.01f);
  EXPECT_EQ(blown.toy->slider->value(), 5);
  EXPECT_TRUE(blown.driver.HasText("5.00"));
}

TEST(BlowToy, ItIgnoresTheMicrophoneUntilItHasResetItself) {
  Blown blown(5);
  const int pulses = Haptics::pulsesFired(Haptics::Strength::Heavy);
  // The product is 0.4 * 5 = 2, so the toy opens early in this second. The rest of the blow must
  // not open it again, hence the single heavy pulse.
  blown.Blow(0.4f, 1);
  EXPECT_TRUE(blown.toy->completed());
  EXPECT_EQ(blown.shutter->fillAmount, 0);
  EXPECT_EQ(Haptics::pulsesFired(Haptics::Strength::Heavy), pulses + 1);
  EXPECT_TRUE(blown.driver.IsShown("Confetti"));
  blown.driver.Wait(1.3f);
  EXPECT_FALSE(blown.toy->completed());
  EXPECT_EQ(blown.shutter->fillAmount, 1);
  EXPECT_FALSE(blown.driver.IsShown("Ice cream"));
  EXPECT_FALSE(blown.driver.IsShown("Confetti"));
  // After the reset the microphone counts again: 0.12 * 5 = 0.6 lowers the shutter without opening
  // the toy.
  blown.Blow(0.12f, 0.1f);
  EXPECT_LT(blown.shutter->fillAmount, 1);
}

// SDL's disk driver plays the part of a sound card whose microphone hears a file, in real time.
TEST(LoudnessMeter, HearsARealCaptureDevice) {
  // mkdtemp writes a unique name over the X's, so it needs a writable buffer.
  std::string folder = std::filesystem::temp_directory_path() / "dawdle-microphone-XXXXXX";
  folder = mkdtemp(folder.data());
  // Two seconds whose mean absolute value is 0.3, as floats at the capture's rate.
  std::vector<float> heard(2 * kSampleRate);
  // One sample in three is negative, so the plain mean is 0.1. A meter that forgot to take
  // absolute values would miss the expected 0.3.
  for (size_t i = 0; i < heard.size(); ++i) heard[i] = i % 3 ? 0.3f : -0.3f;
  std::ofstream(folder + "/heard.raw", std::ios::binary)
      .write(reinterpret_cast<const char*>(heard.data()), static_cast<std::streamsize>(heard.size() * sizeof(float)));
  // SDL chooses its audio driver from the environment when audio starts, so the variables are set
  // before Engine::Start. They are removed at the end so that later tests in the process do not
  // inherit them.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILEIN", (folder + "/heard.raw").c_str(), 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);

  Engine::Start({.dataDir = folder, .headless = false});
  EXPECT_TRUE(Microphone::HasDevice());
  Scenes::Register("Meter",
                   [](Scene& scene) { scene.Create("Meter")->Add<AudioLoudnessDetection>()->sampleWindow = 480; });
  Scenes::Load("Meter");
  Engine::LoadNow();
  const auto meter = Scene::Find("Meter")->Get<AudioLoudnessDetection>();
  float loudness = 0;
  // The capture runs in real time, so the loop sleeps between frames and gives up after 200 of
  // them, at least two seconds.
  for (int frame = 0; frame < 200 && loudness < 0.25f; ++frame) {
    Engine::Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    loudness = meter->GetLoudnessFromMicrophone();
  }
  EXPECT_NEAR(loudness, 0.3f, 0.01f);
  Engine::Stop();
  for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILEIN", "SDL_DISKAUDIOFILE"}) unsetenv(name);
  std::filesystem::remove_all(folder);
}

TEST(VoiceScale, TheFishGrowsWithTheVoiceBetweenItsTwoSizes) {
  Driver driver;
  driver.Open("VoiceScale");
  const auto breath = Scene::Find("Breath");
  const auto scale = breath->Get<ScaleFromMicrophone>();
  const auto sizeAt = [&](float loudness) {
    driver.Mic(loudness);
    driver.Frames(4);
    return breath->localScale().x;
  };
  const struct {
    float sensitivity, loudness, size;
  } cases[] = {{6, 0, 1}, {6, 0.01f, 1}, {6, 0.1f, 1.36f}, {6, 0.2f, 1.6f}, {6, 0.5f, 1.6f}, {100, 0.01f, 1.6f}};
  // The size goes from 1 to 1.6 with loudness times sensitivity, capped at 1: 0.1 * 6 = 0.6 gives
  // 1 + 0.6 * 0.6 = 1.36, and 0.2 * 6 = 1.2 gives the full 1.6. A product of 0.06 must count as
  // quiet, since growing by it would give 1.036.
  for (const auto& [sensitivity, loudness, size] : cases) {
    scale->loudnessSensitivity = sensitivity;
    EXPECT_NEAR(sizeAt(loudness), size, 0.01f) << sensitivity << " " << loudness;
  }
  // The fish itself follows, and sinks back in the quiet.
  driver.Mic(0.3f);
  driver.Wait(0.5f);
  EXPECT_NEAR(Scene::Find("Puffer fish")->localScale().x, 1.6f, 0.01f);
  driver.Mic(0);
  driver.Wait(2);
  EXPECT_NEAR(Scene::Find("Puffer fish")->localScale().x, 1, 0.01f);
}

TEST(VoiceScale, TheSliderSetsTheSensitivityAndShowsIt) {
  Driver driver;
  driver.Open("VoiceScale");
  const auto scale = Scene::Find("Breath")->Get<ScaleFromMicrophone>();
  EXPECT_TRUE(driver.HasText("6.00"));
  driver.Drag("Handle", Spot(0.95f, 0.8f), 0.3f);
  EXPECT_FLOAT_EQ(scale->loudnessSensitivity, 20);
  EXPECT_TRUE(driver.HasText("20.00"));
}

TEST(MusicPulse, TheConeThumpsWithTheMusicAndRestsWithoutIt) {
  Driver driver;
  driver.Open("MusicPulse");
  const auto woofer = Scene::Find("Woofer");
  const auto music = Scene::Find("Speaker")->Get<AudioSource>();
  const auto scale = woofer->Get<ScaleFromAudioClip>();
  // The range starts inside out, so the first frame sets both ends.
  float least = 99, most = 0;
  for (int frame = 0; frame < 240; ++frame) {
    driver.Frames(1);
    const float depth = woofer->localScale().z;
    EXPECT_GE(depth, scale->minScale.z - 1e-4f);
    EXPECT_LE(depth, scale->maxScale.z + 1e-4f);
    least = std::min(least, depth), most = std::max(most, depth);
  }
  EXPECT_GT(most - least, 0.3f);
  music->Stop();
  driver.Frames(2);
  EXPECT_EQ(woofer->localScale(), scale->minScale);
}

TEST(MusicPulse, EachTuneIsAnotherClip) {
  Driver driver;
  driver.Open("MusicPulse");
  const auto music = Scene::Find("Speaker")->Get<AudioSource>();
  std::set<const float*> clips;
  for (const char* tune : {"Tunes 0", "Tunes 1", "Tunes 2"}) {
    driver.Tap(tune);
    driver.Wait(0.5f);
    EXPECT_TRUE(music->isPlaying()) << tune;
    // The address of the samples identifies a clip, so two tunes sharing one would leave the set
    // short.
    clips.insert(music->clip.samples().data());
  }
  EXPECT_EQ(clips.size(), 3);
  // A tap on the speaker goes round them too, and moves the chooser's ring with it.
  const auto tunes = Scene::Find("Tunes")->Get<kit::Chooser>();
  // Tunes 2 was chosen last, so the first tap on the speaker wraps round to 0.
  for (const int next : {0, 1}) {
    driver.Tap("Speaker");
    driver.Wait(0.5f);
    EXPECT_EQ(tunes->selected(), next);
    EXPECT_TRUE(music->isPlaying());
    // erase succeeds just for a clip that was heard above and not yet struck off, so the two taps
    // must play two different tunes of the three.
    EXPECT_TRUE(clips.erase(music->clip.samples().data())) << next;
  }
}

}  // namespace
}  // namespace dawdle::microphone
