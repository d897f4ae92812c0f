/*
 * Pins down how the sound managers differ in who serves as the instance, which plays are dropped
 * and what one effect leaves behind for the next. The tests call a manager directly, advance a
 * number of frames and then read the count of started sounds, the mixed peak level or the source
 * itself. Frame counts stand for time, with 60 to the second.
 */
#include "shell/sound/sound_managers.h"

#include "platform/engine.h"
#include "shell/settings/sound_and_vibration.h"
#include "support/engine_test.h"

namespace dawdle {
namespace {

class SoundManagerTest : public EngineTest {
 protected:
  // Both clips last one second at a constant level, so the peak tells which of them sounded: 0.1,
  // 0.2, or 0.3 for both at once.
  const AudioClip kFirst{std::vector<float>(kSampleRate, 0.1f)};
  const AudioClip kSecond{std::vector<float>(kSampleRate, 0.2f)};
};

TEST_F(SoundManagerTest, WakeRulesDecideWhoServes) {
  const auto kept = AddSoundManager<dallomsounds>(scene());
  // This kind keeps the first manager and hands back nothing for a second, while the next kind
  // lets the latest take over.
  EXPECT_FALSE(AddSoundManager<dallomsounds>(scene()));
  EXPECT_EQ(dallomsounds::instance, kept);
  AddSoundManager<SoundManagerFidget_9Korvel>(scene());
  const auto later = AddSoundManager<SoundManagerFidget_9Korvel>(scene());
  EXPECT_EQ(SoundManagerFidget_9Korvel::instance, later);
  const auto saw = AddSoundManager<SawSoundManager>(scene());
  saw->PlayMusicEfxBGInLoop(kFirst);

  Scenes::Reload();
  Frames(1);
  // The reload removed the old instance, so a new one is accepted. The saw manager survives with
  // its loop still playing and therefore turns a second one away.
  EXPECT_TRUE(AddSoundManager<dallomsounds>(scene()));
  EXPECT_FALSE(AddSoundManager<SawSoundManager>(scene()));
  EXPECT_TRUE(SawSoundManager::instance->efxBackgrondSource->isPlaying());
}

TEST_F(SoundManagerTest, IdleOnlyPlaysAreDroppedNotQueued) {
  const auto manager = AddSoundManager<SoundManagerFidget_BarPress>(scene());
  const auto dial = AddSoundManager<SoundManagerDialActivity>(scene());
  manager->PlaySingle(kSecond);
  manager->PlaySingle(kFirst);
  dial->PlaySingle(kFirst);
  // The source is busy, so these two calls and the dial's second one start nothing, now or later.
  manager->PlaySingleAtEnd(kSecond);
  manager->PlaySingleAtEndAndStop(kSecond);
  dial->PlaySingle(kSecond);
  Frames(70);
  // Two effects on the first manager and one on the dial.
  EXPECT_EQ(Audio::soundsStarted(), 3);
  // The second effect replaced the louder first one, so two clips of 0.1 sound together.
  EXPECT_FLOAT_EQ(Audio::TakePeak(), 0.2f);
  dial->PlaySingle(kSecond);
  EXPECT_EQ(Audio::soundsStarted(), 4);
}

TEST_F(SoundManagerTest, VolumePitchAndTimersCarryOverToTheNextEffect) {
  const auto manager = AddSoundManager<SoundManagerFidget_BarPress>(scene());
  manager->StopEfxWithVolume();
  // An empty choice must be harmless.
  manager->RandomizeSfx({});
  manager->RandomizeSfx({kFirst, kSecond});
  Frames(5);
  // Stopping left the volume at 0, and the randomized effect does not raise it again.
  EXPECT_EQ(Audio::TakePeak(), 0);
  manager->PlaySingleForSec(kFirst, 0.5f);
  manager->PlaySingle(kSecond);
  // The half-second timer of the replaced effect keeps running. After 28 frames, or 0.47 s, the
  // new clip still plays, and after 32 frames, or 0.53 s, it has been stopped although it lasts a
  // second.
  Frames(28);
  EXPECT_FLOAT_EQ(Audio::TakePeak(), 0.2f);
  // The pitch is still the random one from before, close to 1 but not equal to it.
  EXPECT_NE(manager->efxSource->pitch, 1);
  EXPECT_NEAR(manager->efxSource->pitch, 1, 0.05f);
  Frames(4);
  EXPECT_FALSE(manager->efxSource->isPlaying());
}

TEST_F(SoundManagerTest, IndependentSoundsOverlapAndGoAfterScaledTime) {
  const auto manager = AddSoundManager<SoundManagerXylophone>(scene());
  const int objects = Scene::ObjectCount();
  manager->cheeringSounds = {kFirst};
  manager->PlayCheeringSound();
  manager->PlayIndependentSound(kSecond);
  Time::SetScale(0);
  // At 1.5 s both clips are over, yet their objects remain because their lifetime counts scaled
  // time.
  Frames(90);
  EXPECT_FLOAT_EQ(Audio::TakePeak(), 0.3f);
  EXPECT_EQ(Scene::ObjectCount(), objects + 2);
  Time::SetScale(1);
  // Just over one second of scaled time, the length of a clip.
  Frames(62);
  EXPECT_EQ(Scene::ObjectCount(), objects);
}

TEST_F(SoundManagerTest, OverlappingEffectsHalveAndDoubleTheMusicInTurn) {
  const auto manager = AddSoundManager<FoodCutterSoundManager>(scene());
  manager->PlayBackgroundMusic(0.8f);
  // The checks fall at frames 15, 45, 75 and 105. The effects start at 0 and 30 and end at 60 and
  // 90, so the music is halved twice and then doubled back twice.
  for (const auto [play, volume] : {std::pair{true, 0.4f}, {true, 0.2f}, {false, 0.4f}, {false, 0.8f}}) {
    if (play) manager->PlaySingle(kFirst);
    Frames(15);
    EXPECT_FLOAT_EQ(manager->BackgroundmusicSource->volume, volume);
    Frames(15);
  }
  manager->StopEfxWithVolume();
  manager->PlayIndependentSound(kFirst);
  EXPECT_EQ(Audio::soundsStarted(), 2);
}

TEST_F(SoundManagerTest, TheSmashGamesManagerPulsesEvenWithSoundOff) {
  const auto manager = AddSoundManager<SoundManager_Orvek>(scene());
  struct Case {
    bool soundOn;
    int sounds, pulses;
  };
  // Counts run on between rounds, hence 3 + 4. With sound off the four calls still give three
  // pulses, and with sound on they give four.
  for (const Case& expected : {Case{false, 0, 3}, Case{true, 3, 3 + 4}}) {
    SetSoundOn(expected.soundOn);
    manager->PlaySingle(kFirst);
    manager->PlayIndependentSound(kFirst);
    manager->PlayMusicEfxBGInLoop(kFirst);
    manager->StopPlayingEfxBGMusicWithVolume();
    EXPECT_EQ(Audio::soundsStarted(), expected.sounds);
    EXPECT_EQ(Haptics::pulsesFired(Haptics::Strength::Medium), expected.pulses);
    EXPECT_FALSE(manager->efxBackgrondSource->isPlaying());
  }
}

}  // namespace
}  // namespace dawdle
