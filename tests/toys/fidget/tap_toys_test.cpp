/*
 * Plays the toys that are tapped, squeezed or pulled, and checks what moves, sounds and pulses in
 * return. The tests open a scene, record a starting state or running total, make a gesture and let
 * time pass before comparing. Two global switches recur: the stored sound setting, where 0 means
 * on and 1 means off, and the loading overlay, which blocks new presses while a finger already
 * down may still be lifted. Helpers read the cracks and the front bulge from the scene as it
 * stands at the moment of the call.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "kit/sound/varied_source.h"
#include "toys/fidget/tap_toys/aquarium.h"
#include "toys/fidget/tap_toys/bead_maze.h"
#include "toys/fidget/tap_toys/glass.h"
#include "toys/fidget/tap_toys/nub_cube.h"
#include "toys/fidget/tap_toys/pop_tube.h"
#include "toys/fidget/tap_toys/pull_toy.h"
#include "toys/fidget/tap_toys/squish_ball.h"
#include "toys/fidget/tap_toys/zip.h"

namespace dawdle::tap_toys {
namespace {

// Sorted, so that the tests do not depend on the order in which the scene lists its sprites. Empty
// when no crack is left.
std::vector<int> CrackOrders() {
  std::vector<int> orders;
  for (const auto& sprite : Scene::FindAll<SpriteRenderer>()) {
    if (sprite->object()->name == "Crack") orders.push_back(sprite->sortingOrder);
  }
  std::ranges::sort(orders);
  return orders;
}

TEST(Glass, EachCrackDrawsOverTheLastAndAMissLeavesNone) {
  Driver driver;
  driver.Open("Glass");
  driver.Tap(Spot(0.5f, 0.9f));  // The sill.
  driver.Wait(0.1f);
  EXPECT_TRUE(CrackOrders().empty());
  driver.Tap("Pane");
  driver.Tap(Spot(0.3f, 0.3f));
  driver.Wait(0.1f);
  // The first crack takes layer 4 and the next one 5, with 6 waiting for a third. The tap on the
  // sill must not have used up a number.
  EXPECT_EQ(CrackOrders(), (std::vector<int>{4, 5}));
  EXPECT_EQ(Scene::Find<GlassBreak>()->glassBreakImageSortLayer, 6);
  // Both cracks have lived a little already, so a full lifetime more outlasts them.
  driver.Wait(GlassBreak::kLifeSeconds);
  EXPECT_TRUE(CrackOrders().empty());
}

TEST(Lamp, WithSoundOffTheSwitchStillPulsesButStaysQuiet) {
  for (const int sound : {0, 1}) {
    Driver driver;
    driver.Open("Lamp");
    driver.Wait(0.2f);
    // Set after the scene has opened, so the switch must go by the setting at the time of the
    // press and not by one read at the start.
    Store::SetInt("Sound", sound);
    const int pulses = Haptics::pulsesFired(), started = Audio::soundsStarted();
    const auto light = Scene::Find("Light")->Get<Lamp>();
    driver.Tap("Button");
    driver.Wait(0.3f);
    EXPECT_GT(light->intensity, 1) << sound;
    // The shade and the button are one switch: the shade puts out what the button lit.
    driver.Tap("Shade");
    driver.Wait(0.3f);
    EXPECT_EQ(light->intensity, 0) << sound;
    // Two presses give two pulses whatever the sound setting.
    EXPECT_EQ(Haptics::pulsesFired() - pulses, 2) << sound;
    EXPECT_EQ(Audio::soundsStarted() - started, sound == 0 ? 2 : 0) << sound;
  }
}

TEST(Lamp, SwitchingOnAndOffAgainGoesThroughSeveralTakesOfEachClick) {
  Driver driver;
  driver.Open("Lamp");
  driver.Wait(0.2f);
  std::vector<AudioClip> on, off;
  const auto note = [](std::vector<AudioClip>& heard, const char* name) {
    const AudioClip clip = Scene::Find(name)->Get<AudioSource>()->clip;
    if (std::ranges::find(heard, clip) == heard.end()) heard.push_back(clip);
  };
  // Presses light and put out the lamp by turns, eight of each. Both sources are read every time,
  // and a clip that has not changed is simply not added again.
  for (int press = 0; press < 16; ++press) {
    driver.Tap("Button");
    driver.Wait(0.2f);
    note(on, "On sound");
    note(off, "Off sound");
  }
  EXPECT_GT(on.size(), 1u);
  EXPECT_GT(off.size(), 1u);
  // The two clicks are not takes of each other.
  for (const AudioClip& clip : on) EXPECT_EQ(std::ranges::find(off, clip), off.end());
}

TEST(Telephone, WithSoundOffTheReceiverStillLiftsAndItsToneStillStops) {
  for (const int sound : {0, 1}) {
    Driver driver;
    driver.Open("Telephone");
    driver.Wait(0.2f);
    Store::SetInt("Sound", sound);
    const Ref<Object> receiver = Scene::Find("Receiver");
    // The resting height, to which the lift and the hang-up are compared.
    const float rest = receiver->position().y;
    const auto tone = Scene::Find("Tone")->Get<AudioSource>();
    const int started = Audio::soundsStarted();
    driver.Down(0, receiver);
    driver.Wait(0.5f);
    EXPECT_GT(receiver->position().y, rest + 0.5f) << sound;
    // The tone sounds only with sound on, while the lift above is expected either way.
    EXPECT_EQ(tone->isPlaying(), sound == 0);
    driver.Up(0);
    driver.Wait(0.6f);
    EXPECT_FALSE(tone->isPlaying());
    EXPECT_NEAR(receiver->position().y, rest, 0.01f) << sound;
    // The lift, the tone and the hang-up.
    EXPECT_EQ(Audio::soundsStarted() - started, sound == 0 ? 3 : 0) << sound;
  }
}

TEST(Telephone, ALoadingOverlayStopsALiftButNotAHangUp) {
  Driver driver;
  driver.Open("Telephone");
  driver.Wait(0.2f);
  const Ref<Object> receiver = Scene::Find("Receiver");
  const float rest = receiver->position().y;
  const auto tone = Scene::Find("Tone")->Get<AudioSource>();
  driver.Down(0, receiver);
  driver.Wait(0.5f);
  // An assertion, because the hang-up below proves nothing unless the tone was sounding.
  ASSERT_TRUE(tone->isPlaying());
  // The overlay arrives while the receiver is in the air. The release must still put it down and
  // end the tone, or it would hang there.
  Loading::IsLoadingOn = true;
  driver.Up(0);
  driver.Wait(0.6f);
  EXPECT_FALSE(tone->isPlaying());
  EXPECT_NEAR(receiver->position().y, rest, 0.01f);
  // A new press under the overlay must leave the receiver lying and the tone silent.
  driver.Down(0, receiver);
  driver.Wait(0.5f);
  EXPECT_FALSE(tone->isPlaying());
  EXPECT_NEAR(receiver->position().y, rest, 0.01f);
  driver.Up(0);
  Loading::IsLoadingOn = false;
}

TEST(Aquarium, ARippleSpreadsUnderTheFingerTenUnitsInFrontOfTheCamera) {
  Driver driver;
  driver.Open("Aquarium");
  const Spot spot(0.3f, 0.6f);
  // The finger's place in pixels, for comparison with the ripple projected back onto the screen.
  const Vec2 finger = *spot.Find();
  driver.Tap(spot);
  const Ref<Object> ripple = Scene::Find("Splash");
  ASSERT_TRUE(ripple);
  const Vec3 seen = Camera::Main()->WorldToScreen(ripple->position());
  EXPECT_NEAR(Distance(Vec2(seen), finger), 0, 1);
  // Depth is measured along z from the camera, so the ripple stands at the camera's z plus kDepth.
  EXPECT_NEAR(ripple->position().z, Camera::Main()->object()->position().z + AquariumActivity::kDepth, 1e-3f);
  driver.Wait(AquariumActivity::kLifeSeconds);
  EXPECT_FALSE(Scene::Find("Splash"));
}

TEST(NubCube, APressedNubSinksSwaysToItsFarSideAndAnswersASecondPress) {
  Driver driver;
  driver.Open("NubCube");
  const Ref<Object> nub = Scene::Find("Nub 3-3");
  const auto bend = nub->FindChild("Bend")->Get<MeshBend>();
  const int pulses = Haptics::pulsesFired();
  for (int press = 0; press < 2; ++press) {
    driver.Tap(nub);
    // The minima start at infinity so that the first frame always replaces them. Both extremes are
    // passed on the way, so they have to be caught frame by frame.
    float deepest = kInfinity, leftmost = kInfinity;
    for (int frame = 0; frame < 60; ++frame) {
      driver.Frames(1);
      deepest = std::min(deepest, nub->localPosition().z);
      leftmost = std::min(leftmost, bend->angle);
    }
    EXPECT_NEAR(deepest, NubCubeTrigger::kPressedZ, 0.005f) << press;
    EXPECT_NEAR(leftmost, WaveBendEffect::kFirst, 0.5f) << press;
    EXPECT_FLOAT_EQ(nub->localPosition().z, NubCubeTrigger::kRestZ) << press;
    // The bend ends at kSecond, not where it swung first, and the second press starts from there
    // and must run the same course.
    EXPECT_FLOAT_EQ(bend->angle, WaveBendEffect::kSecond) << press;
  }
  // One pulse for each of the two presses.
  EXPECT_EQ(Haptics::pulsesFired() - pulses, 2);

  // A press on a screen control leaves the presser where it waits.
  driver.Down(0, "Settings");
  driver.Wait(0.1f);
  // The presser must not have left its parking place for a press that belonged to the button.
  EXPECT_EQ(Scene::Find("Presser")->position(), kPresserParked);
  driver.Up(0);
}

/// The bulge nearest the camera, as seen on screen now.
Ref<Object> FrontBulge() {
  Ref<Object> front;
  // The camera looks along positive z, so the lowest z is the nearest. The result is null if there
  // are no bulges.
  for (const Ref<Object>& bulge : Scene::Find("Bulges")->children()) {
    if (!front || bulge->position().z < front->position().z) front = bulge;
  }
  return front;
}

TEST(SquishBall, HeldItSwellsAndTurnsWithTheFingerAndLetGoItShrinks) {
  Driver driver;
  driver.Open("SquishBall");
  const auto toy = Scene::Find<SquishBall>();
  const Ref<Object> bulge = Scene::Find("Bulge 1");
  const struct {
    Vec2 from, to;
    // The second drag goes from 0.55 to 0.45, which is up the screen because spots count y
    // downward. The expected way is (0, 1) because projected points count y upward.
    Vec2 way;  ///< On screen, y up.
  } drags[] = {{{0.4f, 0.5f}, {0.6f, 0.5f}, {1, 0}}, {{0.5f, 0.55f}, {0.5f, 0.45f}, {0, 1}}};
  for (const auto& drag : drags) {
    // Chosen again for each drag, since the one before has turned another bulge to the front.
    const Ref<Object> front = FrontBulge();
    const Vec2 before = Vec2(Camera::Main()->WorldToScreen(front->position()));
    driver.Down(0, Spot(drag.from.x, drag.from.y));
    driver.Wait(0.3f);
    EXPECT_TRUE(toy->chk);
    EXPECT_NEAR(bulge->localScale().x, SquishBall::kSwollen, 0.01f);
    driver.Move(0, Spot(drag.to.x, drag.to.y), 0.3f);
    const Vec2 moved = Vec2(Camera::Main()->WorldToScreen(front->position())) - before;
    // The part of the movement that lies along the drag, in pixels: a move of (90, 5) against (1,
    // 0) counts as 90. It must be positive, so the near side goes with the finger.
    EXPECT_GT(glm::dot(moved, drag.way), 40) << moved.x << "," << moved.y;
    driver.Up(0);
    driver.Wait(0.3f);
    EXPECT_FALSE(toy->chk);
    EXPECT_NEAR(bulge->localScale().x, 1, 0.01f);
  }

  // Nor does a press on a screen control squeeze or turn it.
  const Quat turned = toy->squishi->rotation();
  driver.Down(0, "Settings");
  driver.Wait(0.3f);
  EXPECT_FALSE(toy->chk);
  EXPECT_NEAR(bulge->localScale().x, 1, 0.01f);
  // Exactly the same rotation, as no turn at all is allowed.
  EXPECT_EQ(toy->squishi->rotation(), turned);
}

TEST(SquishBall, AFingerLiftedUnderALoadingOverlayStillLetsGo) {
  Driver driver;
  driver.Open("SquishBall");
  const auto toy = Scene::Find<SquishBall>();
  const Ref<Object> bulge = Scene::Find("Bulge 1");
  driver.Down(0, Spot(0.5f, 0.5f));
  driver.Wait(0.3f);
  ASSERT_TRUE(toy->chk);
  // Comes on while the ball is squeezed. If the release were ignored, the ball would stay swollen
  // with no finger on it.
  Loading::IsLoadingOn = true;
  driver.Up(0);
  driver.Wait(0.3f);
  EXPECT_FALSE(toy->chk);
  EXPECT_NEAR(bulge->localScale().x, 1, 0.01f);
  // While the overlay stays, a new press squeezes nothing.
  driver.Down(0, Spot(0.5f, 0.5f));
  driver.Wait(0.3f);
  EXPECT_FALSE(toy->chk);
  driver.Up(0);
  Loading::IsLoadingOn = false;
}

TEST(PopTube, EachSliderStretchesItsHalfAndRemembersReachingTheEnd) {
  Driver driver;
  driver.Open("PopTube");
  const auto rules = Scene::Find<PipeActivity>();
  const auto tube = rules->pipe->Get<MeshRenderer>();
  const struct {
    const char* slider;
    int shape;
    // A pointer to a member, so that one loop can check the upper counter and the lower one.
    int PipeActivity::*count;
    Spot far, near;
  } halves[] = {{"Slider Up", 0, &PipeActivity::countUp, {0.5, 0.05}, {0.5, 0.45}},
                {"Slider Down", 1, &PipeActivity::countdown, {0.5, 0.95}, {0.5, 0.55}}};
  for (const auto& half : halves) {
    const Ref<Object> slider = Scene::Find(half.slider);
    const int pulses = Haptics::pulsesFired();
    driver.Down(0, slider);
    driver.Move(0, half.far, 0.5f);
    // The slider's travel maps to a blend weight from 0 to 100, and reaching the far end sets the
    // counter to 1. Going back clears both.
    EXPECT_FLOAT_EQ(tube->blendWeight(half.shape), 100) << half.slider;
    EXPECT_EQ((*rules).*half.count, 1) << half.slider;
    EXPECT_GT(Haptics::pulsesFired() - pulses, 5) << half.slider;
    driver.Move(0, half.near, 0.5f);
    driver.Up(0);
    EXPECT_FLOAT_EQ(tube->blendWeight(half.shape), 0) << half.slider;
    EXPECT_EQ((*rules).*half.count, 0) << half.slider;
  }
  // Working the lower half must have left the upper one alone.
  EXPECT_EQ(tube->blendWeight(0), 0);
}

TEST(Zip, TheSliderSeeksTheZipAndTheSoundStartsOnlyWhenIdle) {
  Driver driver;
  driver.Open("Zip");
  const auto zip = Scene::Find<Zip1Manager>();
  const Ref<Object> slider = Scene::Find("Slider");
  const float closed = slider->localPosition().y;
  const int started = Audio::soundsStarted(), pulses = Haptics::pulsesFired();
  driver.Drag("Zip Slider", Spot(0.5, 0.95), 0.3f);
  // The animation does not run by itself: at speed 0 its time is whatever the slider sets, here
  // the very end.
  EXPECT_FLOAT_EQ(zip->anim->speed, 0);
  EXPECT_EQ(zip->anim->state(), "zip_anim");
  EXPECT_NEAR(zip->anim->normalizedTime(), 1, 1e-4f);
  EXPECT_LT(slider->localPosition().y, closed - 8);
  // One zip clip covers the whole stroke, while every change pulses.
  EXPECT_EQ(Audio::soundsStarted() - started, 1);
  EXPECT_GT(Haptics::pulsesFired() - pulses, 5);
  // A stroke plays one of the zip's takes.
  const std::vector<AudioClip>& takes = zip->object()->Get<kit::Takes>()->clips;
  // The clip on the source must be one of the list in the Takes component.
  EXPECT_NE(std::ranges::find(takes, zip->AClip->clip), takes.end());
}

TEST(PullToy, AReleasedCordIsSetBackToZeroOnTheNextFrameWithoutATick) {
  Driver driver;
  driver.Open("PullToy");
  const auto rules = Scene::Find<Pull1Manager>();
  EXPECT_FALSE(rules->slider1->object()->FindChild("Background")->Get<Image>()->enabled());
  const struct {
    Ref<Slider> slider;
    Ref<Animator> animator;
  } cords[] = {{rules->slider1, rules->pull1HandleAnim}, {rules->slider2, rules->pull2HandleAnim}};
  for (const auto& [slider, animator] : cords) {
    // Pixels count y upward, so this is 250 above the slider's middle, and the pull below goes
    // down 300 from there.
    const Vec2 top = *Spot(slider->object()).Find() + Vec2(0, 250);
    driver.Down(0, Spot::Pixels(top));
    driver.Move(0, Spot::Pixels(top - Vec2(0, 300)), 0.3f);
    EXPECT_GT(slider->value(), 0.4f);
    EXPECT_LT(slider->value(), 0.9f);
    // The cord's animation is placed by the slider's value, so the two must agree at any pull.
    EXPECT_NEAR(animator->normalizedTime(), slider->value(), 1e-4f);
    // Counted after the pull and before the release, so that ticks made on the way down are left
    // out.
    const int ticks = Audio::soundsStarted();
    driver.Up(0);
    // The release, then the reset in the frame after it.
    driver.Frames(2);
    // Exactly zero, for the value as well as the animation that follows it.
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(animator->normalizedTime(), 0);
    EXPECT_EQ(Audio::soundsStarted() - ticks, 1);  // The snap alone.
  }
}

TEST(PullToy, ACordLetGoUnderALoadingOverlaySnapsBackSilentlyOnceItIsGone) {
  Driver driver;
  driver.Open("PullToy");
  const auto rules = Scene::Find<Pull1Manager>();
  const Vec2 top = *Spot(rules->slider2->object()).Find() + Vec2(0, 250);
  driver.Down(0, Spot::Pixels(top));
  driver.Move(0, Spot::Pixels(top - Vec2(0, 300)), 0.3f);
  ASSERT_GT(rules->slider2->value(), 0.4f);
  // With the overlay up, the release has no effect yet: the cord stays pulled for the three frames
  // below.
  Loading::IsLoadingOn = true;
  const int started = Audio::soundsStarted();
  driver.Up(0);
  driver.Frames(3);
  EXPECT_GT(rules->slider2->value(), 0.4f);
  Loading::IsLoadingOn = false;
  // A single frame without the overlay is enough for the cord to find itself let go and go back.
  driver.Frames(1);
  EXPECT_EQ(rules->slider2->value(), 0);
  EXPECT_EQ(rules->pull2HandleAnim->normalizedTime(), 0);
  // No snap either, unlike an ordinary release.
  EXPECT_EQ(Audio::soundsStarted(), started);
}

TEST(BeadMaze, ABeadSoundsWhileItMovesAndPushesTheNextOneAlong) {
  Driver driver;
  driver.Open("BeadMaze");
  const Ref<Object> first = Scene::Find("Bead 1"), second = Scene::Find("Bead 2");
  const auto rattle = first->Get<AudioSource>();

  // Held still, it starts its sound but neither moves nor pulses.
  const int pulses = Haptics::pulsesFired();
  driver.Down(0, first);
  driver.Wait(0.05f);
  EXPECT_TRUE(rattle->isPlaying());
  // Pulses come from movement, not from the touch itself.
  EXPECT_EQ(Haptics::pulsesFired(), pulses);
  driver.Up(0);
  driver.Frames(2);
  EXPECT_FALSE(rattle->isPlaying());

  const Vec3 from = first->position(), secondFrom = second->position();
  driver.Drag(first, Spot(0.5, 0.22), 1.5f);
  EXPECT_GT(Distance(first->position(), from), 1);
  // Only the first bead is dragged, so the second can have moved only by being pushed.
  EXPECT_GT(Distance(second->position(), secondFrom), 0.3f);
  // The beads must stay apart and not slide into each other.
  EXPECT_GT(Distance(first->position(), second->position()), 0.45f);
  EXPECT_GT(Haptics::pulsesFired() - pulses, 10);
}

TEST(BeadMaze, TheCloseButtonPutsAwayTheTipAndTheHand) {
  Driver driver;
  driver.Open("BeadMaze");
  driver.Tap("Close");
  driver.Wait(0.2f);
  // The tip and the hand are taken from the controller's own list. Asking about the hierarchy also
  // accepts items hidden through a parent.
  for (const Ref<Object>& item : Scene::Find<WrackController>()->wrackItems) EXPECT_FALSE(item->activeInHierarchy());
}

}  // namespace
}  // namespace dawdle::tap_toys
