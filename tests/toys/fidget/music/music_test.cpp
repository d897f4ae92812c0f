/*
 * Plays the musical toys by touch and judges them by what the mixer puts out: the pitch of a
 * recorded note, the number of sounds started, the peak level, and sound or silence. Other checks
 * watch keys and pads move under the fingers and return to rest. The sound count and the peak
 * belong to Audio and not to one scene, so the tests take a difference or clear the old value
 * before measuring.
 */
#include <gtest/gtest.h>

#include <complex>
#include <fstream>

#include "drive/driver.h"
#include "toys/fidget/music/instruments.h"

namespace dawdle::music {
namespace {

float HeightOf(const char* key) { return Scene::Find(key)->localPosition().y; }

/// How far, in cents, the strongest tone within a semitone of `hz` lies from it in the mix while `play` runs.
int CentsOff(Driver& driver, float hz, const std::function<void()>& play) {
  const std::string path = driver.options().dataDir + "/note.wav";
  Audio::StartRecording();
  play();
  driver.Wait(0.25f);
  EXPECT_TRUE(Audio::SaveRecording(path));
  std::vector<std::array<int16_t, 2>> frames(14000);
  // Skips the 44 bytes of a plain WAV header; a stereo frame of 16-bit samples takes 4 bytes.
  // Frames that the recording does not fill stay zero and add nothing to the sums.
  std::ifstream(path, std::ios::binary).seekg(44).read(reinterpret_cast<char*>(frames.data()), frames.size() * 4);
  // The 999 remains if the recording is silent, so silence fails the limit of 5 cents.
  std::pair<double, int> strongest{0, 999};
  for (int cents = -100; cents <= 100; ++cents) {
    // The phase that a tone `cents` away from `hz` advances in one sample at 48000 Hz. An octave
    // has 1200 cents, so one cent is a factor of 2 to the power 1/1200.
    const std::complex<double> turn = std::polar(1.0, kTau * hz * std::exp2(cents / 1200.0) / 48000);
    std::complex<double> sum;
    // Horner's scheme gives each sample its own power of `turn`. Samples of a tone at this
    // frequency add up in step, so the magnitude is greatest at the pitch that was played.
    for (const auto& frame : frames) sum = sum * turn + static_cast<double>(frame[0]);
    if (std::abs(sum) > strongest.first) strongest = {std::abs(sum), cents};
  }
  // Lets the note die away, so that it does not mix into the next recording.
  driver.Wait(2.5f);
  return std::abs(strongest.second);
}

TEST(MusicToys, ATouchedNoteIsHeardInTune) {
  const struct {
    const char *scene, *part;
    int midi;
  } notes[] = {{"Piano", "Key 1-0", 60},     {"Piano", "Key 1-6", 66},          {"Piano", "Key 2-12", 84},
               {"Xylophone", "Bar 1", 72},   {"Xylophone", "Bar 7", 83},        {"MalletXylophone", "3", 76},
               {"MalletXylophone", "8", 84}, {"TapInstruments", "Chime 1", 72}, {"TapInstruments", "Chime 5", 81},
               {"Joypad", "Button 1", 74},   {"Joypad", "Arrow 1", 60}};
  Driver driver;
  for (const auto& note : notes) {
    driver.Open(note.scene);
    EXPECT_LE(CentsOff(driver, kit::sound::Note(note.midi), [&] { driver.Tap(note.part); }), 5) << note.part;
  }
}

TEST(MusicToys, ASlideSoundsEveryKeyAndBarOnce) {
  const std::array<const char*, 3> slides[] = {{"Xylophone", "Bar 1", "Bar 8"}, {"MalletXylophone", "1", "8"}};
  Driver driver;
  const auto soundsOf = [&](const Spot& from, const Spot& to) {
    const int before = Audio::soundsStarted();
    driver.Drag(from, to, 0.8f);
    return Audio::soundsStarted() - before;
  };
  for (const auto& [scene, from, to] : slides) {
    driver.Open(scene);
    EXPECT_EQ(soundsOf(from, to), 8) << scene;
  }
  driver.Open("Piano");
  const auto front = [](const char* key) { return Spot::World(Scene::Find(key)->position() + Vec3(0, 0.18f, -0.6f)); };
  // The thirteen keys from 0 to 12 span an octave, and a slide along their front meets the 8 white
  // ones.
  EXPECT_EQ(soundsOf(front("Key 1-0"), front("Key 1-12")), 8);
}

TEST(MusicToys, ChordsAndRollsAreHeldToTheLoudnessOfTheAppWhileOneNoteKeepsItsOwn) {
  Driver driver;
  const auto hold = [&](std::vector<const char*> parts) {
    for (int finger = 0; finger < std::ssize(parts); ++finger) driver.Down(finger, parts[finger]);
    driver.Wait(0.3f);
    for (int finger = 0; finger < std::ssize(parts); ++finger) driver.Up(finger);
  };
  const auto crossingSlides = [&] {
    driver.Down(0, "Bar 1");
    driver.Down(1, "Bar 8");
    driver.Move(0, "Bar 8", 0.6f);
    driver.Move(1, "Bar 1", 0.6f);
    driver.Up(0);
    driver.Up(1);
  };
  const struct {
    const char *scene, *note;
    std::function<void()> pileUp;
  } toys[] = {{"Piano", "Key 1-0",
               [&] {
                 hold({"Key 1-0", "Key 1-4", "Key 1-7", "Key 2-0"});
               }},
              {"Xylophone", "Bar 1", [&] { driver.Drag("Bar 1", "Bar 8", 0.5f), crossingSlides(); }},
              {"Joypad", "Left stick", [&] {
                 for (int press = 0; press < 24; ++press) {
                   driver.Tap("Left stick");
                   driver.Wait(0.06f);
                   driver.Tap("Heart");
                   driver.Wait(0.05f);
                 }
               }}};
  for (const auto& toy : toys) {
    driver.Open(toy.scene);
    // Discards the peak left from before, so that the next reading belongs to the single note.
    Audio::TakePeak();
    driver.Tap(toy.note);
    driver.Wait(1);
    const float one = Audio::TakePeak();
    toy.pileUp();
    const float many = Audio::TakePeak();
    // One note must pass 0.35, and the pile-up must be louder yet stay under 0.6. Turning
    // everything down would therefore not pass.
    EXPECT_GT(one, 0.35f) << toy.scene;
    EXPECT_GT(many, one) << toy.scene;
    EXPECT_LT(many, 0.6f) << toy.scene;
  }
}

TEST(MusicToys, NineFingersHoldPianoKeysAndNoKeyStaysDown) {
  const std::array keys = {"Key 1-1", "Key 1-3", "Key 1-6", "Key 1-8", "Key 1-10",
                           "Key 2-1", "Key 2-3", "Key 2-6", "Key 2-8", "Key 2-10"};
  Driver driver;
  driver.Open("Piano");
  std::vector<float> rest;
  for (const char* key : keys) rest.push_back(HeightOf(key));
  for (int finger = 0; finger < 10; ++finger) driver.Down(finger, keys[finger]);
  driver.Up(3);
  for (int i = 0; i < 10; ++i) {
    // Finger 3 has been lifted, and the tenth finger, index 9, came down when nine were already
    // held, so their two keys are at rest. The lift came after that tenth touch and does not give
    // it a place.
    EXPECT_NEAR(rest[i] - HeightOf(keys[i]), i == 3 || i == 9 ? 0 : PianoController::PressedOffset, 1e-5) << i;
  }
  // Keys must come up even if the fingers lift while the loading overlay is on.
  Loading::IsLoadingOn = true;
  for (const int finger : {0, 1, 2, 4, 5, 6, 7, 8, 9}) driver.Up(finger);
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(HeightOf(keys[i]), rest[i], 1e-5) << i;
}

TEST(MusicToys, EveryPartOfThePadAndEveryDrumSoundsMovesAndComesBack) {
  Driver driver;
  for (const char* scene : {"Joypad", "TapInstruments"}) {
    driver.Open(scene);
    for (const Ref<Collider>& collider : Scene::FindAll<Collider>()) {
      const Ref<Object> part = collider->object();
      const Mat4 rest = part->matrix();
      // The result is dropped on purpose: the call clears earlier sound, so the check below hears
      // this part alone.
      driver.Heard();
      for (int tap = 0; tap < 2; ++tap) driver.Tap(part);
      EXPECT_NE(part->matrix(), rest) << part->name;
      EXPECT_TRUE(driver.Heard()) << part->name;
      driver.Wait(2.5f);
      // Comparing every column of the matrix makes position, turn and scale all come back.
      for (int column = 0; column < 4; ++column)
        EXPECT_LT(glm::distance(part->matrix()[column], rest[column]), 1e-4) << part->name;
    }
  }
}

TEST(MusicToys, TheShakerSoundsOnlyWhenShakenOrWavedAndChangesItsTool) {
  Driver driver;
  driver.Play(R"play(open "Shaker"
                 wait 1
                 expect text "(0.00, -1.00, 0.00)"
                 expect silence
                 shake
                 expect sound)play");
  const Sprite maracas = Scene::Find("Tool")->Get<SpriteRenderer>()->sprite;
  // The sound of choosing the tool has to be over before the drag, or it could pass for the sound
  // of waving.
  driver.Play("tap \"Tools 1\"\nwait 2\nexpect sound\nwait 1\nexpect silence\ndrag 0.3,0.4 0.7,0.4 0.3\nexpect sound");
  EXPECT_NE(Scene::Find("Tool")->Get<SpriteRenderer>()->sprite, maracas);
}

TEST(MusicToys, TheMusicBoxFollowsItsSliderAndRestsBehindAnOverlay) {
  Driver driver;
  driver.Play(R"(open "VolumeToy"
                 drag "Handle" 0.05,0.77 0.2
                 wait 0.5
                 expect sound
                 wait 1
                 expect silence
                 drag "Handle" 0.95,0.77 0.2
                 wait 1
                 expect sound)");
  const auto source = Scene::Find("Music box")->Get<AudioSource>();
  for (const bool overlay : {true, false}) {
    // Two frames let the music box notice the flag. The round with false comes last, which also
    // leaves the overlay off.
    Loading::IsLoadingOn = overlay;
    driver.Frames(2);
    EXPECT_EQ(source->isPlaying(), !overlay);
  }
}

}  // namespace
}  // namespace dawdle::music
