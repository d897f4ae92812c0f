/*
 * Plays the spinning toys through simulated touches and checks the speeds, angles, sounds and
 * haptic pulses that come of them. A test makes its own driver and opens a scene first, then looks
 * up the parts it watches and holds them while gestures and frames go by. Screen places are
 * fractions of the width and height with y growing downward, and the last number of a drag or move
 * is how long it takes. Sound starts and pulses are running totals, so they are compared as
 * differences around a gesture.
 */
#include "toys/fidget/spinners/spinners.h"

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace dawdle::spinners {
namespace {

// Looks the body up anew at each call, so the scene must be open already.
Ref<RigidBody2D> SpinnerBody() { return Scene::Find("Spinner")->Get<RigidBody2D>(); }

TEST(FidgetSpinner, ASwipeFlicksItOnceEitherWayAndItWhirrsWithItsSpeed) {
  Driver driver;
  driver.Open("FidgetSpinner");
  const auto body = SpinnerBody();
  const auto whirr = Scene::Find("Spinner")->Get<AudioSource>();
  driver.Drag(Spot(0.3f, 0.5f), Spot(0.4f, 0.5f), 0.1f);
  const float first = body->angularVelocity;
  EXPECT_GT(first, 600);
  driver.Frames(1);
  // Volume is speed over 1000, so 650 should sound at 0.65. The frame before lets the source catch
  // up with the flick.
  EXPECT_NEAR(whirr->volume, std::abs(body->angularVelocity) / 1000, 0.02f);
  EXPECT_TRUE(whirr->isPlaying());
  // Another swipe the other way takes off as much as the first gave.
  driver.Drag(Spot(0.7f, 0.5f), Spot(0.2f, 0.5f), 0.1f);
  // This swipe is five times as long as the first in the same time, yet has to cancel it almost
  // exactly: a flick's strength must not depend on the swipe's length.
  EXPECT_LT(std::abs(body->angularVelocity), 0.1f * first);
  driver.Drag(Spot(0.7f, 0.5f), Spot(0.2f, 0.5f), 0.1f);
  EXPECT_LT(body->angularVelocity, -600);
  // It is still going after five seconds, and dies away.
  driver.Wait(5);
  // The spin is negative by now, so "less than" asks for a fast wheel here and "greater than" asks
  // for a slow one below.
  EXPECT_LT(body->angularVelocity, -150);
  driver.Wait(40);
  EXPECT_GT(body->angularVelocity, -20);
}

TEST(FidgetSpinner, ItPulsesOnlyWhenFastAndATapStopsItAndItsWhirr) {
  Driver driver;
  driver.Open("FidgetSpinner");
  const auto body = SpinnerBody();
  const auto whirr = Scene::Find("Spinner")->Get<AudioSource>();
  // Writes the speed straight into the body, so no swipe is involved, and returns only the pulses
  // fired in the ten frames that follow.
  const auto pulsesOver = [&](float speed) {
    body->angularVelocity = speed;
    const int before = Haptics::pulsesFired();
    driver.Frames(10);
    return Haptics::pulsesFired() - before;
  };
  // One pulse a frame while fast. The limit lies somewhere between 150 and 250, and the spin must
  // not drop below it within the ten frames.
  EXPECT_EQ(pulsesOver(250), 10);
  EXPECT_EQ(pulsesOver(-150), 0);
  // The body still has most of its -150 from the check above, and this flick has to overcome it
  // before the tap.
  driver.Drag(Spot(0.3f, 0.5f), Spot(0.6f, 0.5f), 0.1f);
  driver.Tap(Spot(0.5f, 0.7f));
  EXPECT_NEAR(body->angularVelocity, FidgetScript::kTapSpeed, 0.05f);
  EXPECT_FALSE(whirr->isPlaying());
}

TEST(FidgetSpinner, APressOnAStopStillLetsTheReleaseFlick) {
  Driver driver;
  driver.Open("FidgetSpinner");
  // The obstacle is made here, with a tag to mark it and a collider so that the press has
  // something to land on.
  const auto stop = Scene::Active().Create("Stop", {0, -2.6f, -0.5f});
  stop->tag = "end";
  stop->Add<BoxCollider>(Vec3(1, 0.6f, 0.2f));
  const auto whirr = Scene::Find("Spinner")->Get<AudioSource>();
  driver.Drag("Stop", Spot(0.1f, 0.5f), 0.1f);
  // The press was not heard, but the release turned the spinner all the same.
  EXPECT_FALSE(whirr->isPlaying());
  EXPECT_GT(std::abs(SpinnerBody()->angularVelocity), 600);
}

TEST(FidgetSpinner, TheButtonGivesItAnotherLook) {
  Driver driver;
  driver.Open("FidgetSpinner");
  const auto renderer = Scene::Find("Spinner")->Get<MeshRenderer>();
  const auto& looks = Scene::Find("Spinner")->Get<FidgetScript>()->FidgetSprites;
  // Collects the distinct meshes shown. Because every one is also found in the script's list,
  // equal sizes at the end mean that the whole list came up within twenty taps and that no mesh is
  // listed twice.
  std::set<MeshPtr> seen;
  for (int tap = 0; tap < 20; ++tap) {
    const MeshPtr before = renderer->mesh;
    driver.Tap("Change");
    EXPECT_NE(renderer->mesh, before) << tap;
    EXPECT_TRUE(std::ranges::count(looks, renderer->mesh));
    seen.insert(renderer->mesh);
  }
  EXPECT_EQ(seen.size(), looks.size());
  // Taps on the button must not reach the spinner as flicks.
  EXPECT_FLOAT_EQ(SpinnerBody()->angularVelocity, 0);
}

}  // namespace
}  // namespace dawdle::spinners

namespace dawdle::spinners {
namespace {

TEST(SpinningBall, HoldingWindsItUpAndItsSoundFadesInAndOut) {
  Driver driver;
  driver.Open("SpinningBall");
  const auto ball = Scene::Find("Ball");
  const auto body = ball->Get<RigidBody2D>();
  const auto sound = ball->Get<AudioSource>();
  driver.Down(0, "Ball");
  // The fade in takes about 100 frames, or 0.01 a frame: some 0.49 after these, and full after the
  // 51 that follow.
  driver.Frames(49);
  EXPECT_NEAR(sound->volume, 0.5f, 0.02f);
  EXPECT_TRUE(sound->isPlaying());
  driver.Frames(51);
  EXPECT_FLOAT_EQ(sound->volume, 1);
  driver.Wait(2);
  const float wound = body->angularVelocity;
  EXPECT_GT(wound, 300);
  driver.Up(0);
  // The fade out is ten times slower, about 0.001 a frame: 499 frames leave roughly 0.501, and 505
  // more carry it past zero, which is why the last check accepts a volume of zero or below.
  driver.Frames(499);
  EXPECT_NEAR(sound->volume, 0.5f, 0.01f);
  EXPECT_LT(body->angularVelocity, wound / 4);
  driver.Frames(505);
  EXPECT_LE(sound->volume, 0);
  EXPECT_LT(body->angularVelocity, 1);
}

TEST(SpinningBall, BehindAnOverlayItFallsSilent) {
  Driver driver;
  driver.Open("SpinningBall");
  driver.Down(0, "Ball");
  driver.Wait(0.5f);
  // The flag is static and belongs to no scene, so the test puts it back itself. Two frames give
  // the ball time to notice it.
  Loading::IsLoadingOn = true;
  driver.Frames(2);
  EXPECT_FALSE(Scene::Find("Ball")->Get<AudioSource>()->isPlaying());
  Loading::IsLoadingOn = false;
  driver.Up(0);
}

}  // namespace
}  // namespace dawdle::spinners

namespace dawdle::spinners {
namespace {

/// Takes hold of the hole of `digit` and turns it clockwise over the top toward the stop. Says whether the stop was
/// heard.
bool Dial(Driver& driver, int digit, bool lift = true) {
  SoundManagerDialActivity& sounds = *SoundManagerDialActivity::Instance;
  bool stopHeard = false;
  // The hook replaces the plain frame step, so it has to run the frame itself. Sampling after each
  // frame catches the stop's sound even if it has ended or given way to another clip before the
  // gesture is over.
  driver.aroundFrame = [&](const std::function<void()>& frame) {
    frame();
    stopHeard |= sounds.efxSource->isPlaying() && sounds.efxSource->clip == sounds.holdDown;
  };
  driver.Down(0, fmt::format("Numeral {}", digit));
  // Upper left, upper right, lower right, bottom: clockwise on a screen whose y grows downward.
  for (const Vec2 point : {Vec2(0.25f, 0.33f), Vec2(0.75f, 0.33f), Vec2(0.8f, 0.62f), Vec2(0.5f, 0.72f)})
    driver.Move(0, Spot(point.x, point.y), 0.25f);
  // The hook refers to locals of this function and must not outlive the call.
  driver.aroundFrame = {};
  if (lift) driver.Up(0);
  return stopHeard;
}

TEST(RotaryDial, EachHoleTurnsAsFarAsTheStopAndTheWheelWhirrsBack) {
  Driver driver;
  driver.Open("RotaryDial");
  const auto dial = Scene::Find("Wheel")->Get<gesture::Dial>();
  SoundManagerDialActivity& sounds = *SoundManagerDialActivity::Instance;
  // Travel is 10 degrees plus 30 for each count of the digit, with 0 counted as ten: 8 gives 250,
  // 5 gives 160 and 0 gives 310.
  for (const auto [digit, travel] : {std::pair{8, 250.f}, {5, 160.f}, {0, 310.f}}) {
    EXPECT_TRUE(Dial(driver, digit, false)) << digit;
    // The wheel is held about two degrees short of the full travel, so 8 rests near 248.
    EXPECT_NEAR(dial->angle(), travel - 2, 1) << digit;
    EXPECT_TRUE(Scene::Find("Fingertip")
                    ->Get<SphereCollider>()
                    ->bounds()
                    .Intersects(Scene::Find("Catch")->Get<SphereCollider>()->bounds()));
    driver.Up(0);
    // 200 degrees a second, to the ratchet of the return.
    const float start = dial->angle();
    int frames = 0, ratchet = 0;
    // The cap ends the loop if the wheel never gets home. The longest return, from about 308
    // degrees, needs only some 92 frames.
    while (dial->angle() > 0 && frames < 200) {
      driver.Frames(1);
      ++frames;
      ratchet += sounds.efxSource->isPlaying() && sounds.efxSource->clip == sounds.dialBackward;
    }
    // Frames become seconds at 60 a second. The time is reckoned to the rest angle although the
    // loop runs until 0, so the last stretch must take next to none. The tolerance is just under
    // two frames.
    EXPECT_NEAR(frames / 60.f, (start - DialActivity::kRestAngle) / DialActivity::kReturnSpeed, 0.03f) << digit;
    // More than half the frames is enough, which leaves room for gaps between clips.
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
    // Pairs the takes of a sound with the list of those heard. A clip is noted if it belongs to
    // the takes and is not in the list yet, so the sizes count distinct takes.
    for (const auto& [takes, heard] :
         {std::pair{&sounds.dialStartTakes, &ticks}, std::pair{&sounds.dialBackwardTakes, &ratchets}}) {
      if (std::ranges::find(*takes, clip) != takes->end() && std::ranges::find(*heard, clip) == heard->end())
        heard->push_back(clip);
    }
  };
  // The stroke is written out because Dial would put its own hook in place of this one.
  driver.Down(0, "Numeral 0");
  for (const Vec2 point : {Vec2(0.25f, 0.33f), Vec2(0.75f, 0.33f), Vec2(0.8f, 0.62f), Vec2(0.5f, 0.72f)})
    driver.Move(0, Spot(point.x, point.y), 0.25f);
  driver.Up(0);
  // The ratchet is heard only after the release, so the hook has to stay through this wait.
  driver.Wait(2);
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
  // Lets the hold take effect before the angle is set by hand.
  driver.Frames(2);
  // Hole 4 travels 10 + 4 * 30 = 130 degrees, and the stop is met two degrees before that.
  dial->SetAngle(130 - 2);
  driver.Frames(1);
  EXPECT_EQ(sounds.efxSource->clip, sounds.holdDown);
  driver.Wait(0.5f);
  // Well clear of the stop, which counts as the finger leaving it.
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
  driver.Down(1, Spot(0.3f, 0.45f));
  driver.Move(1, Spot(0.8f, 0.4f), 0.2f);
  // At 200 degrees a second the 0.2 seconds of the stroke bring the wheel back about 40 degrees.
  // Had the finger held it, it would have lost less than 35.
  EXPECT_LT(dial->angle(), released - 35);
  driver.Up(1);
  driver.Wait(2);
  EXPECT_EQ(dial->angle(), 0);
  // Once home it can be dialled again: hole 3 is let go near 98 degrees.
  Dial(driver, 3);
  EXPECT_GT(dial->angle(), 90);
}

}  // namespace
}  // namespace dawdle::spinners

namespace dawdle::spinners {
namespace {

TEST(Roller, AStrokeRollsItWithItsClicksWhichStopWhenLetGo) {
  Driver driver;
  driver.Open("Roller");
  const auto roller = Scene::Find("Roller");
  const auto sound = roller->Get<AudioSource>();
  const auto dial = roller->Get<gesture::Dial>();
  driver.Down(0, "Roller");
  driver.Move(0, Spot(0.5f, 0.62f), 0.3f);
  EXPECT_GT(std::abs(dial->angle()), 20);
  EXPECT_TRUE(sound->isPlaying());
  driver.Up(0);
  EXPECT_FALSE(sound->isPlaying());
  // The source does not loop, so continued clicking needs fresh starts, and those are what the
  // count below measures.
  EXPECT_FALSE(sound->loop);
  // Rolled again, it clicks again, each time the clip has run out.
  const int before = Audio::soundsStarted();
  driver.Down(0, "Roller");
  // Six strokes back and forth keep it rolling long enough for the clip to run out and be started
  // again.
  for (int stroke = 0; stroke < 6; ++stroke) driver.Move(0, Spot(0.5f, stroke % 2 ? 0.6f : 0.4f), 0.4f);
  EXPECT_GE(Audio::soundsStarted() - before, 2);
  driver.Up(0);
}

TEST(Roller, WithoutASourceOfItsOwnItUsesTheSceneOne) {
  Driver driver;
  driver.Open("Roller");
  // The bare roller below gets no source, so this one, known by its name, is the only one it can
  // be heard through.
  const auto named = kit::Source(Scene::Active(), "rollerSound", kit::sound::RatchetLoop(), {.loop = true});
  const auto bare = Scene::Active().Create("Bare roller", {0, 3, 0});
  bare->Add<SphereCollider>(0.4f);
  bare->Add<gesture::Dial>(kRight);
  bare->Add<DownScript>();
  // A frame for the new components to start before they are touched.
  driver.Frames(1);
  driver.Down(0, "Bare roller");
  driver.Move(0, Spot(0.5f, 0.4f), 0.2f);
  EXPECT_TRUE(named->isPlaying());
  EXPECT_NE(bare->Get<gesture::Dial>()->angle(), 0);
  driver.Up(0);
  EXPECT_FALSE(named->isPlaying());
}

}  // namespace
}  // namespace dawdle::spinners

namespace dawdle::spinners {
namespace {

TEST(GearSlider, TheLeverClunksOnceAtEachEndItReaches) {
  Driver driver;
  driver.Open("GearSlider");
  const auto lever = Scene::Find("Lever");
  const auto clunk = lever->Get<AudioSource>();
  // Counts every sound started during the gesture, whichever source plays it.
  const auto clunks = [&](const std::function<void()>& gesture) {
    const int before = Audio::soundsStarted();
    gesture();
    return Audio::soundsStarted() - before;
  };
  const Spot far(0.5f, 0.25f), near(0.5f, 0.85f), middle(0.5f, 0.55f);
  // Worked out at each call, since the lever moves between presses.
  const auto knob = [&] { return Spot::World(lever->position() + kUp * 1.3f); };
  // Taken hold of at one end, it sounds once, whatever the finger does there.
  EXPECT_EQ(clunks([&] {
              driver.Down(0, knob());
              driver.Move(0, Spot(0.55f, 0.85f), 0.3f);
            }),
            1);
  EXPECT_EQ(clunks([&] { driver.Move(0, far, 0.4f); }), 1);
  EXPECT_NEAR(lever->localPosition().z, 15, 0.01f);
  // The finger goes on past the end while the lever is already there, so nothing new is reached.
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
  // The two ends may not share a single take.
  for (const AudioClip& clip : far) EXPECT_EQ(std::ranges::find(near, clip), near.end());
}

}  // namespace
}  // namespace dawdle::spinners

namespace dawdle::spinners {
namespace {

TEST(RemoteSpinner, TheRollerKicksTheSpinnerWhoseWhirrFollowsIt) {
  Driver driver;
  driver.Open("RemoteSpinner");
  const auto spinner = Scene::Find("Spinner");
  const auto body = spinner->Get<RigidBody>();
  const auto whirr = spinner->Get<AudioSource>();
  driver.Tap("Roller");
  const float kicked = body->angularVelocity.y;
  EXPECT_GT(kicked, 10);
  EXPECT_NEAR(whirr->volume, kicked / 100, 0.02f);
  EXPECT_TRUE(whirr->isPlaying());
  driver.Tap("Roller");
  // More than one and a half times rather than double, because the spin slows between the taps.
  EXPECT_GT(body->angularVelocity.y, kicked * 1.5f);
  driver.Wait(4);
  EXPECT_LT(whirr->volume, kicked / 100);
  EXPECT_NEAR(whirr->volume, body->angularVelocity.y / 100, 0.01f);
  // The kicks may turn the spinner but not push it off its seat.
  EXPECT_LT(glm::distance(spinner->localPosition(), Vec3(0, 1.05f, 1.4f)), 1e-3f);
}

TEST(RemoteSpinner, TheRockerAndKeysToggleAndTheSticksWobble) {
  Driver driver;
  driver.Open("RemoteSpinner");
  // Angles read from 0 to 360, so a tilt of -16 comes back as 344.
  const auto angle = [](const char* part, int axis) { return Scene::Find(part)->localEuler()[axis]; };
  for (const float expected : {344.f, 16.f, 344.f}) {
    driver.Tap("Rocker");
    EXPECT_NEAR(angle("Rocker", 2), expected, 0.01f);
  }
  // Pressed again and again, a key does not sound stamped.
  std::set<const float*> clicks;
  for (const char* key : {"Key 1", "Key 2", "Key 1", "Key 2", "Key 1", "Key 2"}) {
    // A reading above 180 is a negative tilt: a key at 337 should go to 18, and one at 18 to 337.
    const float expected = angle(key, 0) > 180 ? 18 : 337;
    driver.Tap(key);
    EXPECT_NEAR(angle(key, 0), expected, 0.01f) << key;
    // Takes are told apart by the address of their samples.
    clicks.insert(SoundManagerFidget_9Dallom::instance->efxSource->clip.samples().data());
    driver.Wait(0.2f);
  }
  EXPECT_GE(clicks.size(), 2);
  for (const char* stick : {"Left stick", "Right stick"}) {
    // The answer is dropped on purpose: the next call has to speak for this tap alone, not for
    // what sounded earlier.
    driver.Heard();
    driver.Tap(stick);
    driver.Frames(3);
    EXPECT_TRUE(Tween::IsTweening(Scene::Find(stick))) << stick;
    EXPECT_TRUE(driver.Heard()) << stick;
  }
}

TEST(RemoteSpinner, TheBoardSlidesUnlessTheKnobIsHeld) {
  Driver driver;
  driver.Open("RemoteSpinner");
  const auto board = Scene::Find("Remote");
  const Vec3 start = board->position();
  driver.Down(0, "Knob");
  driver.Move(0, Spot(0.8f, 0.45f), 0.3f);
  // Exact equality, since a held knob must not let the board creep at all.
  EXPECT_EQ(board->position(), start);
  EXPECT_NE(Scene::Find("Knob")->Get<gesture::Dial>()->angle(), 0);
  driver.Up(0);
  driver.Drag(Spot(0.3f, 0.55f), Spot(0.4f, 0.6f), 0.3f);
  EXPECT_GT(glm::distance(board->position(), start), 0.2f);
}

}  // namespace
}  // namespace dawdle::spinners
