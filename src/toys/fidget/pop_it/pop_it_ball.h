// The rules of the pop-it balls: a ball of pops where one is in at a time, and a ball whose pops slide in and out.
#pragma once

#include "toys/fidget/pop_it/blend_shape_press.h"

namespace dawdle::pop_it {

/// A ball of twenty pops, one of them pushed in. Tapping another pushes it in, lends its colour to the one that was
/// in, turns the ball and lets that one out. Pops are named "popitBall1" to "popitBall20".
class MultiTouchBall : public Component {
 public:
  Ref<Object> inPop;        ///< The pop that is pushed in now.
  bool singletouch = true;  ///< Taps swap and turn; else each finger only pushes.
  Ref<Object> ball;         ///< What turns.
  static constexpr float kTurnSeconds = 0.4f, kSwapAfter = 0.3f;

  /// Turns the ball in the world to the place kept for `inPop`; a pop without one leaves it still.
  void RotateBall();

 private:
  void OnUpdate() override;
  Sequence Swap(Ref<Object> pop);
};

/// A ball of twelve pops with one inside it. Tapping a pop slides it in, turns the ball and slides the one that was
/// inside out into the empty socket. Pops are named "PopitBall1" to "PopitBall12". It plays its own audio source.
class MultiTouchPushball : public Component {
 public:
  Ref<Object> inPop;             ///< The pop that is inside.
  bool singletouch = true;       ///< Nothing happens without it.
  Ref<Object> ball;              ///< What turns.
  Ref<Object> popInPos;          ///< The slot inside.
  Ref<Object> currentPopOutPos;  ///< Marks the empty socket, where the next pop comes out.
  float rotationDelay = 0.5f;    ///< Seconds that the ball takes to turn.

  bool swapping() const { return !isOut; }

 private:
  void OnUpdate() override;
  Sequence PopOut(Ref<Object> pop);

  bool isOut = true;
  Vec3 tempPos;
};

/// The ball's Euler angles for each pop, or nothing for another name. Exposed for tests.
std::optional<Vec3> BallTurn(std::string_view name);
std::optional<Vec3> PushBallTurn(std::string_view name);

}  // namespace dawdle::pop_it
