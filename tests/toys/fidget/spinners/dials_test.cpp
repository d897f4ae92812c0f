/*
 * Checks three toys turned or pulled by a finger: a rotary dial with a stop and a sounding return,
 * a roller that clicks while it moves, and a gear lever that clunks at its ends. Sounds are
 * checked by looking at which clip a source holds, or by counting how many were started. Where a
 * sound may be brief, a hook around the frames samples it after each one, so that it is not missed
 * between two checks.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "toys/fidget/spinners/spinners.h"

namespace dawdle::spinners {
namespace {

/// Takes hold of the hole of `digit` and turns it clockwise over the top toward the stop. Says whether the stop was
/// heard.
bool Dial(Driver& driver, int digit, bool lift = true) {
  SoundManagerDialActivity& sounds = *SoundManagerDialActivity::Instance;
  bool stopHeard = false;
  // The frame runs first and the source is read after it, so a stop clip that starts and ends
  // during the strokes is still noticed.
  driver.aroundFrame = [&](const std::function<void()>& frame) {
    frame();
    stopHeard |= sounds.efxSource->isPlaying() && sounds.efxSource->clip == sounds.holdDown;
  };
  driver.Down(0, fmt::format("Numeral {}", digit));
  // Screen y grows downward: the path goes up the left side, across the top, then down the right
  // to the bottom. At 0.25 s a leg it takes one second.
  for (const Vec2 point : {Vec2(0.23f, 0.35f), Vec2(0.77f, 0.35f), Vec2(0.82f, 0.66f), Vec2(0.5f, 0.76f)})
    driver.Move(0, Spot(point.x, point.y), 0.25f);
  // The hook holds stopHeard by reference and the driver outlives this call, so it has to be
  // cleared before returning.
  driver.aroundFrame = {};
  if (lift) driver.Up(0);
  return stopHeard;
}

TEST(RotaryDial, EachHoleTurnsAsFarAsTheStopAndTheWheelWhirrsBack) {
  Driver driver;
  driver.Open("RotaryDial");
  const auto dial = Scene::Find("Wheel")->Get<gesture::Dial>();
  SoundManagerDialActivity& sounds = *SoundManagerDialActivity::Instance;
  // Travel is 30 degrees a digit plus 10, with 0 dialled as ten: 8 gives 250, 5 gives 160 and 0
  // gives 310.
  for (const auto [digit, travel] : {std::pair{8, 250.f}, {5, 160.f}, {0, 310.f}}) {
    EXPECT_TRUE(Dial(driver, digit, false)) << digit;
    // The wheel is held 2 degrees short of the full travel, where the fingertip and the catch
    // overlap.
    EXPECT_NEAR(dial->angle(), travel - 2, 1) << digit;
    EXPECT_TRUE(Scene::Find("Fingertip")
                    ->Get<SphereCollider>()
                    ->bounds()
                    .Intersects(Scene::Find("Catch")->Get<SphereCollider>()->bounds()));
    driver.Up(0);
    // 200 degrees a second, to the ratchet of the return.
    const float start = dial->angle();
    int frames = 0, ratchet = 0;
    // The limit ends the loop if the wheel never gets home. The longest return, from about 308
    // degrees, needs some 92 frames.
    while (dial->angle() > 0 && frames < 200) {
      driver.Frames(1);
      ++frames;
      ratchet += sounds.efxSource->isPlaying() && sounds.efxSource->clip == sounds.dialBackward;
    }
    EXPECT_NEAR(frames / 60.f, (start - DialActivity::kRestAngle) / DialActivity::kReturnSpeed, 0.03f) << digit;
    EXPECT_GT(ratchet, frames / 2) << digit;
    driver.Frames(1);
    EXPECT_FALSE(sounds.efxSource->isPlaying());
  }
}

TEST(RotaryDial, TheWindingTicksAndTheReturnsRatchetGoThroughSeveralTakes) {
  Driver driver;
  driver.Open("RotaryDial");
  SoundManagerDialActivity& sounds = *SoundManagerDialActivity::Instance;
  std::vector<AudioClip> ticks, ratchets;
  driver.aroundFrame = [&](const std::function<void()>& frame) {
    frame();
    if (!sounds.efxSource->isPlaying()) return;
    const AudioClip& clip = sounds.efxSource->clip;
    for (const auto& [takes, heard] :
         {std::pair{&sounds.dialStartTakes, &ticks}, std::pair{&sounds.dialBackwardTakes, &ratchets}}) {
      // A clip is filed once, under winding or return, so a list longer than one means that
      // different takes were heard.
      if (std::ranges::find(*takes, clip) != takes->end() && std::ranges::find(*heard, clip) == heard->end())
        heard->push_back(clip);
    }
  };
  driver.Down(0, "Numeral 0");
  for (const Vec2 point : {Vec2(0.23f, 0.35f), Vec2(0.77f, 0.35f), Vec2(0.82f, 0.66f), Vec2(0.5f, 0.76f)})
    driver.Move(0, Spot(point.x, point.y), 0.25f);
  driver.Up(0);
  driver.Wait(2);
  // The lists are declared after the driver and so are destroyed before it. Clearing the hook
  // leaves no reference to them behind.
  driver.aroundFrame = {};
  EXPECT_GT(ticks.size(), 1u);
  EXPECT_GT(ratchets.size(), 1u);
}

TEST(RotaryDial, TheStopClunksAsTheFingerMeetsItAndClicksAsItLeaves) {
  Driver driver;
  driver.Open("RotaryDial");
  const auto dial = Scene::Find("Wheel")->Get<gesture::Dial>();
  SoundManagerDialActivity& sounds = *SoundManagerDialActivity::Instance;
  driver.Down(0, "Numeral 4");
  driver.Frames(2);
  // Puts the wheel straight at the stop for 4, whose travel is 30 × 4 + 10 = 130, so the clunk can
  // be checked on the very next frame.
  dial->SetAngle(130 - 2);
  driver.Frames(1);
  EXPECT_EQ(sounds.efxSource->clip, sounds.holdDown);
  driver.Wait(0.5f);
  // Far enough from the stop for the finger to count as having left it, which changes the clip to
  // pickUp.
  dial->SetAngle(60);
  driver.Frames(1);
  EXPECT_EQ(sounds.efxSource->clip, sounds.pickUp);
  driver.Up(0);
  driver.Wait(1);
  EXPECT_EQ(dial->angle(), 0);
}

TEST(RotaryDial, ItCannotBeTakenHoldOfWhileItReturns) {
  Driver driver;
  driver.Open("RotaryDial");
  const auto dial = Scene::Find("Wheel")->Get<gesture::Dial>();
  Dial(driver, 0);
  const float released = dial->angle();
  // A clockwise stroke from a second finger does not hold it up.
  driver.Down(1, Spot(0.29f, 0.47f));
  driver.Move(1, Spot(0.82f, 0.42f), 0.2f);
  // In 0.2 s an unhindered return covers 200 × 0.2 = 40 degrees. The limit of 35 leaves a little
  // room for frame timing.
  EXPECT_LT(dial->angle(), released - 35);
  driver.Up(1);
  driver.Wait(2);
  EXPECT_EQ(dial->angle(), 0);
  Dial(driver, 3);
  // The travel for 3 is 100 degrees, so passing 90 shows that a wheel at rest can be taken hold of
  // again.
  EXPECT_GT(dial->angle(), 90);
}

TEST(Roller, AStrokeRollsItWithItsClicksWhichStopWhenLetGo) {
  Driver driver;
  driver.Open("Roller");
  const auto roller = Scene::Find("Roller");
  const auto sound = roller->Get<AudioSource>();
  const auto dial = roller->Get<gesture::Dial>();
  driver.Down(0, "Roller");
  driver.Move(0, Spot(0.5f, 0.62f), 0.3f);
  // The sign depends on the direction of the stroke, so the size alone is checked.
  EXPECT_GT(std::abs(dial->angle()), 20);
  EXPECT_TRUE(sound->isPlaying());
  driver.Up(0);
  EXPECT_FALSE(sound->isPlaying());
  EXPECT_FALSE(sound->loop);
  // Rolled again, it clicks again, each time the clip has run out.
  const int before = Audio::soundsStarted();
  driver.Down(0, "Roller");
  // The strokes alternate up and down for 6 × 0.4 = 2.4 s, long enough for the clip to run out and
  // be started again.
  for (int stroke = 0; stroke < 6; ++stroke) driver.Move(0, Spot(0.5f, stroke % 2 ? 0.6f : 0.4f), 0.4f);
  EXPECT_GE(Audio::soundsStarted() - before, 2);
  driver.Up(0);
}

TEST(Roller, WithoutASourceOfItsOwnItUsesTheSceneOne) {
  Driver driver;
  driver.Open("Roller");
  const auto named = kit::Source(Scene::Active(), "rollerSound", kit::sound::RatchetLoop(), {.loop = true});
  // This roller gets no AudioSource, so the sound has to come from the source named "rollerSound".
  const auto bare = Scene::Active().Create("Bare roller", {0, 3, 0});
  bare->Add<SphereCollider>(0.4f);
  bare->Add<gesture::Dial>(kRight);
  bare->Add<DownScript>();
  driver.Frames(1);
  driver.Down(0, "Bare roller");
  driver.Move(0, Spot(0.5f, 0.4f), 0.2f);
  EXPECT_TRUE(named->isPlaying());
  EXPECT_NE(bare->Get<gesture::Dial>()->angle(), 0);
  driver.Up(0);
  EXPECT_FALSE(named->isPlaying());
}

TEST(GearSlider, TheLeverClunksOnceAtEachEndItReaches) {
  Driver driver;
  driver.Open("GearSlider");
  const auto lever = Scene::Find("Lever");
  const auto clunk = lever->Get<AudioSource>();
  // Counts the sounds started while the gesture runs, from whatever source, so nothing else may
  // sound meanwhile.
  const auto clunks = [&](const std::function<void()>& gesture) {
    const int before = Audio::soundsStarted();
    gesture();
    return Audio::soundsStarted() - before;
  };
  const Spot far(0.5f, 0.25f), near(0.5f, 0.85f), middle(0.5f, 0.55f);
  // Worked out anew at each call, because the lever stands at the near end for the first grip and
  // at the far end for the last.
  const auto knob = [&] { return Spot::World(lever->position() + kUp * 1.3f); };
  // Taken hold of at one end, it sounds once, whatever the finger does there.
  EXPECT_EQ(clunks([&] {
              driver.Down(0, knob());
              driver.Move(0, Spot(0.55f, 0.85f), 0.3f);
            }),
            1);
  EXPECT_EQ(clunks([&] { driver.Move(0, far, 0.4f); }), 1);
  EXPECT_NEAR(lever->localPosition().z, 15, 0.01f);
  // The finger moves on, but the lever is already at its end, so no second clunk follows.
  EXPECT_EQ(clunks([&] { driver.Move(0, Spot(0.45f, 0.2f), 0.3f); }), 0);
  // Back in the middle it falls silent, and the end sounds again.
  EXPECT_EQ(clunks([&] { driver.Move(0, middle, 0.3f); }), 0);
  EXPECT_FALSE(clunk->isPlaying());
  EXPECT_EQ(clunks([&] { driver.Move(0, far, 0.3f); }), 1);
  driver.Up(0);
  driver.Wait(0.5f);
  // Let go and taken hold of again at an end, it sounds at once.
  EXPECT_EQ(clunks([&] {
              driver.Down(0, knob());
              driver.Frames(10);
            }),
            1);
  driver.Up(0);
}

TEST(GearSlider, EachEndClunksInSeveralTakesOfItsOwn) {
  Driver driver;
  driver.Open("GearSlider");
  const auto clunk = Scene::Find("Lever")->Get<AudioSource>();
  std::vector<AudioClip> far, near;
  const auto note = [&](std::vector<AudioClip>& heard) {
    // Reads the clip left on the source after a stroke and keeps it if it is new. Eight trips give
    // the choice of takes room to vary.
    if (std::ranges::find(heard, clunk->clip) == heard.end()) heard.push_back(clunk->clip);
  };
  driver.Down(0, "Stick");
  for (int trip = 0; trip < 8; ++trip) {
    driver.Move(0, Spot(0.5f, 0.2f), 0.3f);
    note(far);
    driver.Move(0, Spot(0.5f, 0.85f), 0.3f);
    note(near);
  }
  driver.Up(0);
  EXPECT_GT(far.size(), 1u);
  EXPECT_GT(near.size(), 1u);
  // The two ends must not share a take, so they can be told apart by ear.
  for (const AudioClip& clip : far) EXPECT_EQ(std::ranges::find(near, clip), near.end());
}

}  // namespace
}  // namespace dawdle::spinners
