/*
 * Runs two tap games on a ball of pops in which one pop, `inPop`, is in at a time, and a tap on
 * another trades places with it. A tap handler checks the hit, starts the ball's turn by looking
 * up the name of the current `inPop` in a table, and leaves a delayed sequence to bring that pop
 * out and store the tapped one as the new `inPop`. The lookup therefore has to come before the
 * handover. `MultiTouchBall` also has a mode without swaps, where fingers simply push pops in.
 */
#include "toys/fidget/pop_it/pop_it_ball.h"

namespace dawdle::pop_it {
namespace {

// Euler angles in degrees. The order matters, as a row is found by its position: row 0 belongs to
// the name ending in 1.
constexpr std::array<Vec3, 20> kBallTurns{{{0, 0, 0},
                                           {301.32f, 312.38f, 19},
                                           {294.6f, 192.5f, 117.5f},
                                           {326, 194.3f, 131.19f},
                                           {342, 121.4f, 328.89f},
                                           {337.6f, 83, 306.36f},
                                           {350, 48, 339.7f},
                                           {35.45f, 229, 320.76f},
                                           {43.35f, 307, 63.75f},
                                           {14.2f, 288.8f, 345.2f},
                                           {322.4f, 179.7f, 359.5f},
                                           {307.46f, 231.2f, 339.3f},
                                           {298.9f, 286.57f, 270.8f},
                                           {304.9f, 287.1f, 226},
                                           {318.76f, 357.68f, 226.4f},
                                           {355.47f, 344.7f, 217.16f},
                                           {360, 308, 212.16f},
                                           {16.18f, 287.6f, 172},
                                           {15.1f, 244.35f, 161.6f},
                                           {30.25f, 206.83f, 174.35f}}};

constexpr std::array<Vec3, 12> kPushBallTurns{{{22.74f, 180.37f, 7.23f},
                                               {29.46f, 0, 0},
                                               {354.16f, 270, 87.7f},
                                               {0, 252.8f, 24.18f},
                                               {8.4f, 286.35f, 333.51f},
                                               {340.56f, 320.49f, 15.34f},
                                               {338.15f, 218.35f, 343.59f},
                                               {340.89f, 38, 345.6f},
                                               {338.75f, 140, 17},
                                               {7.63f, 107, 337.5f},
                                               {8.2f, 74, 26.5f},
                                               {90, 0, 0}}};

/// The row of `name` = `prefix` + a number from 1.
template <size_t kRows>
std::optional<Vec3> Row(const std::array<Vec3, kRows>& rows, std::string_view prefix, std::string_view name) {
  // Whole names are compared, case included, so "popitBall12" cannot match row 1. With that
  // prefix, "popitBall3" matches at `row` 2 and gives {294.6, 192.5, 117.5}.
  for (size_t row = 0; row < kRows; ++row) {
    if (name == fmt::format("{}{}", prefix, row + 1)) return rows[row];
  }
  // The callers then leave the ball as it is turned.
  return std::nullopt;
}

}  // namespace

std::optional<Vec3> BallTurn(std::string_view name) { return Row(kBallTurns, "popitBall", name); }
std::optional<Vec3> PushBallTurn(std::string_view name) { return Row(kPushBallTurns, "PopitBall", name); }

void MultiTouchBall::RotateBall() {
  if (const auto turn = BallTurn(inPop->name)) Tween::Rotate(ball, *turn, kTurnSeconds, Turn::Shortest);
}

void MultiTouchBall::OnUpdate() {
  if (InputBlockedOrOverControl()) return;
  // This mode acts on release and wants the tag "pop"; the loop below acts on touch and wants
  // "Pop".
  if (singletouch) {
    if (!Input::PointerUp()) return;
    const auto hit = Physics::Pick(Input::PointerPosition(), {.maxDistance = 100});
    if (!hit || Ui::PointerOverControl() || hit->object->tag != "pop") return;
    // `inPop` is still the pop about to come out, so it takes on the tapped pop's colour.
    kit::MaterialOf(inPop).color = kit::MaterialOf(hit->object).color;
    RotateBall();
    Swap(hit->object);
    // Keeps the pushed pop from being picked again until a later `Swap` brings it out.
    hit->collider->SetEnabled(false);
    hit->object->Get<BlendShapeManagerBall>()->BlendInn();
    return;
  }
  for (const Touch& touch : Input::Touches()) {
    if (!touch.began() && !touch.moved()) continue;
    const auto hit = Physics::Pick(touch.position, {.maxDistance = 100});
    if (!hit) continue;
    if (Ui::PointerOverControl()) return;
    if (hit->object->tag != "Pop") continue;
    hit->collider->SetEnabled(false);
    hit->object->Get<BlendShapeManagerBall>()->BlendInn();
  }
}

Sequence MultiTouchBall::Swap(Ref<Object> pop) {
  co_await Seconds(kSwapAfter);
  // Whichever pop is in by now comes out, though a later tap may have pushed this one in meanwhile.
  inPop->Get<BlendShapeManagerBall>()->BlendOut();
  inPop->Get<BoxCollider>()->SetEnabled(true);
  inPop = pop;
}

void MultiTouchPushball::OnUpdate() {
  if (InputBlockedOrOverControl() || !singletouch || !Input::PointerUp()) return;
  const auto hit = Physics::Pick(Input::PointerPosition(), {.maxDistance = 100});
  // `isOut` stays false while a swap runs, because `tempPos`, `inPop` and `currentPopOutPos` serve
  // one swap at a time.
  if (!hit || Ui::PointerOverControl() || hit->object->tag != "pop" || !isOut) return;
  isOut = false;
  const Ref<Object> pop = hit->object;
  // Read before the tween below moves the pop away from its place.
  tempPos = pop->localPosition();
  pop->Get<BoxCollider>()->SetEnabled(false);
  pop->Get<MeshRenderer>()->SetEnabled(false);
  Tween::LocalMove(pop, popInPos->localPosition(), 0.3f);
  VibrateMedium();
  Get<AudioSource>()->Play();
  if (const auto turn = PushBallTurn(inPop->name)) Tween::Rotate(ball, *turn, rotationDelay, Turn::Shortest);
  PopOut(pop);
}

Sequence MultiTouchPushball::PopOut(Ref<Object> pop) {
  // The old pop starts out 0.1 s before the turn ends: with a `rotationDelay` of 1 s, at 0.9 s.
  co_await Seconds(rotationDelay - 0.1f);
  Tween::LocalMove(inPop, currentPopOutPos->localPosition(), 0.2f);
  inPop->Get<BoxCollider>()->SetEnabled(true);
  inPop->Get<MeshRenderer>()->SetEnabled(true);
  inPop = pop;
  // The next pop to come out goes where this one was tapped. If B is tapped at p1, the marker
  // moves to p1, and the next tap sends B back there.
  currentPopOutPos->SetLocalPosition(tempPos);
  co_await Seconds(rotationDelay + 0.1f);
  // Taps count again after both waits, which add up to twice `rotationDelay`.
  isOut = true;
}

}  // namespace dawdle::pop_it
