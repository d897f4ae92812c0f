/*
 * Checks two ball toys in which one pop is always kept pushed in: tapping another pushes that one
 * in, lets the inside one out and turns the ball. The first part covers MultiTouchBall, whose pops
 * move by blend weight, and the second MultiTouchPushball, whose pops slide between sockets.
 * BallTurn and PushBallTurn map a pop's name to the ball's rotation, and yield nothing for names
 * they do not know.
 */
#include "toys/fidget/pop_it/pop_it_ball.h"

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace dawdle::pop_it {
namespace {

// A weight of 100 is a pop fully in and 0 one fully out.
float Weight(const std::string& name) { return Scene::Find(name)->Get<MeshRenderer>()->blendWeight(0); }
bool Pressable(const std::string& name) { return Scene::Find(name)->Get<Collider>()->enabled(); }
Color ColorOf(const std::string& name) { return kit::MaterialOf(Scene::Find(name)).color; }

TEST(PopItBall, ATapPushesAPopInAndLendsItsColourToTheOneThatComesOut) {
  Driver driver;
  driver.Open("PopItBall");
  const auto touch = Scene::Find<MultiTouchBall>();
  ASSERT_EQ(touch->inPop->name, "popitBall1");
  // Read before the tap, because the swap hands this colour to popitBall1 at once, with no wait
  // before the check.
  const Color lent = ColorOf("popitBall6");
  driver.Tap("popitBall6");
  EXPECT_EQ(ColorOf("popitBall1"), lent);
  driver.Wait(0.6f);
  EXPECT_EQ(touch->inPop->name, "popitBall6");
  EXPECT_EQ(Weight("popitBall6"), 100);
  EXPECT_FALSE(Pressable("popitBall6"));
  EXPECT_EQ(Weight("popitBall1"), 0);
  EXPECT_TRUE(Pressable("popitBall1"));
  // The ball turned to the place of the pop that was in.
  EXPECT_LT(Angle(touch->ball->rotation(), Euler(*BallTurn("popitBall1"))), 0.5f);

  // The ball now faces popitBall1, so it can be tapped, and swapping back turns the ball to the
  // place of popitBall6.
  driver.Tap("popitBall1");
  driver.Wait(0.6f);
  EXPECT_LT(Angle(touch->ball->rotation(), Euler(*BallTurn("popitBall6"))), 0.5f);
}

TEST(PopItBall, ASecondTapDuringASwapLetsOutWhicheverPopIsInWhenItsWaitEnds) {
  Driver driver;
  driver.Open("PopItBall");
  driver.Tap("popitBall6");
  // The second tap comes before the first swap has ended. The first wait then lets out popitBall1
  // and leaves popitBall6 in; the second lets out popitBall6 and leaves popitBall5.
  driver.Tap("popitBall5");
  driver.Wait(0.6f);
  EXPECT_EQ(Scene::Find<MultiTouchBall>()->inPop->name, "popitBall5");
  EXPECT_EQ(Weight("popitBall1"), 0);
  EXPECT_EQ(Weight("popitBall6"), 0) << "released by the second swap";
  EXPECT_TRUE(Pressable("popitBall6"));
  EXPECT_EQ(Weight("popitBall5"), 100);
}

TEST(PopItBall, InMultiTouchModeFingersOnlyPush) {
  Driver driver;
  driver.Open("PopItBall");
  const auto touch = Scene::Find<MultiTouchBall>();
  touch->singletouch = false;
  for (const auto pop : touch->ball->children()) pop->tag = "Pop";
  const Color before = ColorOf("popitBall1");
  driver.Down(0, "popitBall6");
  driver.Down(1, "popitBall5");
  driver.Wait(0.6f);
  EXPECT_EQ(Weight("popitBall6"), 100);
  EXPECT_EQ(Weight("popitBall5"), 100);
  EXPECT_EQ(Weight("popitBall1"), 100);
  EXPECT_EQ(ColorOf("popitBall1"), before);
  // No swap takes place in this mode: three pops end up in, no colour is lent, and inPop still
  // names the first.
  EXPECT_EQ(touch->inPop->name, "popitBall1");
}

TEST(PopItBall, OnlyItsOwnPopsHaveAPlace) {
  EXPECT_EQ(BallTurn("popitBall20"), Vec3(30.25f, 206.83f, 174.35f));
  EXPECT_EQ(PushBallTurn("PopitBall12"), Vec3(90, 0, 0));
  // Names are case-sensitive, so "PopitBall1" has no place here although "popitBall1" has. Numbers
  // 0 and 21 lie just outside the range.
  for (const char* name : {"popitBall0", "popitBall21", "PopitBall1", "Pop"}) EXPECT_FALSE(BallTurn(name)) << name;
  EXPECT_FALSE(PushBallTurn("PopitBall13"));
}

TEST(PushBall, ATapSlidesAPopInAndTheOneInsideOutIntoTheEmptySocket) {
  Driver driver;
  driver.Open("PushBall");
  const auto touch = Scene::Find<MultiTouchPushball>();
  const auto first = Scene::Find("PopitBall2"), inside = touch->inPop;
  // Both positions are copied before the tap, since the swap moves the pop and the marker of the
  // empty socket. Afterwards the two have changed over.
  const Vec3 socket = first->localPosition(), empty = touch->currentPopOutPos->localPosition();
  driver.Tap("PopitBall2");
  EXPECT_TRUE(touch->swapping());
  driver.Tap("PopitBall1");  // Ignored: a swap is under way.
  driver.Wait(0.7f);
  EXPECT_EQ(touch->inPop, first);
  EXPECT_FALSE(first->Get<MeshRenderer>()->enabled());
  EXPECT_LT(Distance(inside->localPosition(), empty), 1e-4f);
  EXPECT_TRUE(inside->Get<MeshRenderer>()->enabled() && inside->Get<Collider>()->enabled());
  EXPECT_EQ(touch->currentPopOutPos->localPosition(), socket);
  EXPECT_TRUE(Scene::Find("PopitBall1")->Get<Collider>()->enabled());
  // The ball has brought the socket of the pop that came out round to the front.
  EXPECT_LT(Angle(touch->ball->rotation(), Euler(*PushBallTurn(inside->name))), 0.5f);
  driver.Wait(0.5f);
  // At 0.7 s the pops are in place, but the flag is not expected to clear until 1.2 s. A tap
  // before that could be ignored like the one on PopitBall1.
  EXPECT_FALSE(touch->swapping());

  // The next pop goes in, and the first comes back out where it was.
  driver.Tap(inside);
  driver.Wait(1.2f);
  EXPECT_LT(Distance(first->localPosition(), socket), 1e-4f);
}

TEST(PushBall, APopWithoutAPlaceSwapsWithoutTurningTheBall) {
  Driver driver;
  driver.Open("PushBall");
  const auto touch = Scene::Find<MultiTouchPushball>();
  // The new name is unknown to PushBallTurn, so there is no rotation to turn to, yet the swap
  // itself must still finish.
  touch->inPop->name = "Spare";
  const Quat before = touch->ball->rotation();
  driver.Tap("PopitBall2");
  driver.Wait(1.2f);
  EXPECT_EQ(touch->inPop->name, "PopitBall2");
  EXPECT_LT(Angle(touch->ball->rotation(), before), 1e-3f);
  EXPECT_TRUE(Scene::Find("Spare")->Get<MeshRenderer>()->enabled());
}

}  // namespace
}  // namespace dawdle::pop_it
