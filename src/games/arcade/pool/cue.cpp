/*
 * Turns pointer input into an aim, a strike and the start of the next turn. While aiming, each
 * frame tries to start AimStep, which turns the cue about the ball and redraws the guides. The
 * physics step plays the shot once shouldShot is set and steps is at least 1. Shoot then sets
 * ballsInMovement and stopTimer, which hold off aiming and shooting until setTurnOffline settles
 * the shot and clears both, the second through resetTimers.
 */
#include "games/arcade/pool/cue.h"

#include "games/arcade/pool/balls.h"
#include "games/arcade/pool/shot_controls.h"

namespace dawdle::pool {
namespace {

// Both the longest cast and the length of the aim line when the cast meets nothing.
constexpr float kGuideReach = 10;

Vec3 OnGuides(Vec2 point) { return {point, kGuideZ}; }

}  // namespace

void CueController::OnStart() {
  GameManagerPoolGame& game = Game();
  myRigidbody = Get<RigidBody>();
  changeCueImage(game.cueIndex);
  game.audioSources = audioController->GetAll<AudioSource>();
  game.cueController = this;
  game.ballHand = ballHand;
  game.gameControllerScript = gameControllerScript;
  circle = Scene::Find("Circle");
  targetLine = Scene::Find("TargetLine");
  lineRenderer = Scene::Find("Line")->Get<LineRenderer>();
  lineRenderer2 = Scene::Find("Line2")->Get<LineRenderer>();
  lineRenderer3 = Scene::Find("Line3")->Get<LineRenderer>();
  // PlayOffline sets table 0, so its guides show. From table 7 up only the aim line and the ghost
  // ball remain.
  game.showTargetLines = game.tableNumber < 7;
  for (const auto line : {lineRenderer2, lineRenderer3}) line->SetEnabled(game.showTargetLines);
  radius = RadiusOf(object());

  GiveBallInHand();
  // AimStep, dragging and shooting all refuse to act until this is true.
  isServer = true;
  for (const int sound : {0, 1}) game.audioSources.at(sound)->Play();
}

void CueController::HideAllControllers() {
  targetLine->SetActive(false);
  picture()->SetEnabled(false);
}

void CueController::ShowAllControllers() {
  // setTurnOffline calls this after a delay, so a shot may already be running by then; the test
  // keeps the guides hidden in that case.
  if (!canShowControllers || ballsInMovement) return;
  targetLine->SetActive(true);
  MoveOver(cue, object()->position());
  picture()->SetEnabled(true);
}

void CueController::OnUpdate() {
  if (UIHovar::isPanelOpen) return;
  // The flag is false while a step waits, so steps do not overlap and turn the cue twice.
  if (!spinShowed && canCheckAnotherCueRotation) AimStep();
  if (Input::PointerDown() && !InputBlockedOrOverControl()) {
    steps = 0;
    displayTouched = isFirstTouch = true;
    touchMousePos = {};
  }
  if (!Input::PointerHeld()) displayTouched = false;
}

// The turn is measured before the wait and applied after it, and dropped if the pointer was lifted
// meanwhile. Early exits must stay above the line that clears canCheckAnotherCueRotation: leaving
// after it would keep the flag false and end aiming for good.
Sequence CueController::AimStep() {
  if (movingWhiteBall || ballsInMovement || !isServer) co_return;
  canCheckAnotherCueRotation = false;
  // Pulling the power control also counts as a touch, so mouseDown keeps it from swinging the cue.
  // The first step after a press turns nothing.
  const bool turning = !ShotPowerIndicator->mouseDown && displayTouched && !isFirstTouch;
  const float angle = turning ? TurnOfPointer() : 0;
  isFirstTouch = false;
  co_await Seconds(0.01f);
  if (displayTouched) cue->RotateLocal({0, 0, angle});
  canCheckAnotherCueRotation = true;
  drawTargetLines();
}

float CueController::TurnOfPointer() {
  // The cue goes round the ball the way the finger does. On the screen +x is up and +y is left.
  const Vec3 pointer = PointerInWorld(), ball = object()->position();
  const float across = Input::MouseX(), along = Input::MouseY();
  // The larger of the two movements decides, and its sign depends on the side of the ball the
  // pointer is on. Left of the ball (greater y), moving up is clockwise, hence -along; below it
  // (smaller x), moving right is counterclockwise, hence +across.
  const float angle = std::abs(along) > std::abs(across) ? (pointer.y > ball.y ? -along : along)
                                                         : (pointer.x < ball.x ? across : -across);
  // A slow finger aims finely.
  const float travel = Distance(Vec2(pointer), Vec2(std::exchange(touchMousePos, pointer)));
  // The factor runs from 0.075 to 6. A travel of 0.005 or less gives 1.5 * 0.05 = 0.075, a travel
  // of 0.1 gives 30 * 0.05 = 1.5, and the ceiling is reached at 0.4.
  return angle * std::min(std::max(300 * travel, 1.5f) * 0.05f, 6.f);
}

void CueController::drawTargetLines() {
  if (ballsInMovement) return;
  const Vec3 ball = object()->position();
  const Ray aim{ball, {Normalized(Vec2(ball - posDetector->position())), 0}};
  lineRenderer->points.at(0) = OnGuides(ball);
  // The cast sphere is as large as the cue ball, so the hit distance is how far the ball's centre
  // travels before contact, not the distance to the surface it meets.
  const auto hit = Physics::SphereCast(aim, radius, {kGuideReach, layerMask, false});
  ballCollideFirst = hit && IsBall(hit->object);
  // With nothing in reach the line still shows the aim, and no ghost ball is left over from an earlier one.
  endPosition = OnGuides(aim.At(hit ? hit->distance : kGuideReach));
  lineRenderer->points.at(1) = endPosition;
  circle->SetPosition(endPosition);
  circle->SetActive(hit.has_value());
  if (wrongBall) wrongBall->SetActive(false);
  if (ballCollideFirst) drawLine(hit->object->position());
  for (const auto line : {lineRenderer2, lineRenderer3}) line->SetEnabled(ballCollideFirst && Game().showTargetLines);
}

// The object ball leaves along the line of centres and the cue ball at right angles to it. Both
// lines are equally long: three times the gap between the centres, plus a quarter of it for each
// point of cueAim.
void CueController::drawLine(Vec2 hitBall) {
  const Vec2 ghost = endPosition;
  const Vec2 away = (hitBall - ghost) * (3 + 0.25f * Game().cueAim);
  lineRenderer3->points = {OnGuides(hitBall), OnGuides(hitBall + away)};
  Vec2 aside(away.y, -away.x);
  // Picks the perpendicular that leads onward. With the cue ball at (0, 0), the ghost at (1, 1)
  // and away (1, 0), aside starts as (0, -1); the dot product is -1, so it becomes (0, 1).
  if (glm::dot(aside, ghost - Vec2(object()->position())) < 0) aside = -aside;
  lineRenderer2->points = {endPosition, OnGuides(ghost + aside)};
}

void CueController::OnPointerDown() {
  if (!Game().hasCueInHand || InputBlocked()) return;
  ballHand->SetActive(false);
  HideAllControllers();
  movingWhiteBall = true;
  if (!Game().ballsStriked) whiteBallLimits->SetActive(true);
  kit::PlaySound(kit::sound::Tap());
}

void CueController::OnPointerDrag() {
  if (!movingWhiteBall || !isServer) return;
  const Vec2 pointer = PointerInWorld();
  // Until the break has been judged, the ball may not go past the head string.
  const Vec2 farCorner(Game().ballsStriked ? kHandArea.max.x : kHeadString, kHandArea.max.y);
  const Vec2 place = glm::clamp(pointer, kHandArea.min, farCorner);
  // Both points must be free. If either is crowded, the ball waits at its last good place instead
  // of jumping across a numbered ball.
  if (!Game().Crowded(pointer) && !Game().Crowded(place)) MoveOver(object(), place);
}

void CueController::OnPointerUp() {
  // Ignores a release that did not begin by lifting the ball. hasCueInHand stays true until Shoot,
  // so the ball can be lifted again.
  if (!std::exchange(movingWhiteBall, false)) return;
  ShowAllControllers();
  whiteBallLimits->SetActive(false);
}

void CueController::OnStep() {
  if (ballCollideFirst && object()->layer == kArmedLayer) CorrectFirstHit();
  if (!Game().stopTimer && shouldShot && steps >= 1 && isServer) Shoot();
}

// Repeats the aim's cast from where the shot began, as far as the ball will be after the next
// step. Say the ghost is 2.0 along, the ball at 1.95 and the stride 0.1: the reach of 2.05 finds
// the contact, 0.05 is within the stride, and the ball is set at 2.0005. The layer is restored
// even when the ball is too far off to be moved, so this acts once per shot.
void CueController::CorrectFirstHit() {
  constexpr float kBite = 0.0005f;  // Balls that merely touch are not yet in contact.
  // It looks one step ahead, since the step itself would settle the contact a little off the mark.
  const Vec3 ball = object()->position();
  const float stride = Length(myRigidbody->velocity) * Time::kStep;
  const Query reach{Distance(initShotPos, ball) + stride, layerMask, false};
  if (!Physics::SphereCast({initShotPos, shotDirection}, radius, reach)) return;
  if (Distance(Vec2(ball), Vec2(circleShotPos)) <= stride + kBite) {
    MoveOver(object(), circleShotPos + shotDirection * kBite);
  }
  object()->layer = kBallLayer;
}

void CueController::Shoot() {
  GameManagerPoolGame& game = Game();
  // Refreshes the ghost ball and ballCollideFirst for the cue's final angle. It must run before
  // ballsInMovement is set, since drawTargetLines returns at once after that.
  drawTargetLines();
  shotMyTurnDone = true;
  for (const Ref<Object>& ball : game.balls) ball->Get<RigidBody>()->maxSpin = SpawnBallsScript::kMaxSpin;
  myRigidbody->velocity = {};

  initShotPos = object()->position();
  circleShotPos = circle->position();
  shotDirection = {Vec2(Normalized(initShotPos - posDetector->position())), 0};
  // With cuePower 0, a full pull of 50 gives 50 * 0.031 = 1.55; each further point of cuePower
  // adds 0.05 to it.
  const Vec3 force = shotDirection * (steps * (0.03f + 0.001f * (game.cuePower + 1)));
  if (ballCollideFirst) object()->layer = kArmedLayer;

  const Ref<AudioSource> hitSound = object()->GetAll<AudioSource>().back();
  hitSound->volume = Clamp01((std::abs(force.x) + std::abs(force.y)) / 1.8f);
  if (!strikes.empty()) hitSound->clip = Random::Pick(strikes);
  hitSound->Play();
  gameControllerScript->stopSound();
  // The offset is stored for a shot along +x, so it is turned with the shot: (0, 0.1) becomes
  // (-0.1, 0) for a shot along +y. Striking off centre is what gives the ball spin.
  const Vec3 offCenter = AngleAxis(AngleOf(shotDirection), kForward) * trickShotAdd;
  myRigidbody->AddForceAtPosition(force, initShotPos + offCenter, ForceMode::Impulse);

  ballsInMovement = dataSent = game.stopTimer = true;
  game.hasCueInHand = shouldShot = false;
  targetLine->SetActive(false);
  if (ballCollideFirst) CorrectFirstHit();  // The first ball may be less than a step away.
}

void CueController::checkShot() {
  GameManagerPoolGame& game = Game();
  // The exchange lets this test run for the first shot only. Three recorded touches fail and four
  // pass. An invalid break replaces the message of a potted cue ball, so the placement below is
  // then skipped.
  if (!std::exchange(game.ballsStriked, true) && game.ballTouchBeforeStrike.size() <= 3) {
    game.faultMessage = StaticStrings::invalidStrike;
    game.ballTouchBeforeStrike.clear();
    getNewWhiteBallPosition(false);
  }
  if (game.wasFault && game.faultMessage == StaticStrings::potedCueBall) getNewWhiteBallPosition(true);
}

// checkShot must come first: it reads the fault and may move the cue ball, and the hand marker and
// cue are then placed on it. The fault is cleared only after the turn, message and ball in hand
// have used it. Without a fault the same player goes on.
void CueController::setTurnOffline(bool showTurnMessage) {
  GameManagerPoolGame& game = Game();
  checkShot();
  game.audioSources.at(0)->Play();
  for (const Ref<Object>& button : callPocketsButtons) button->SetActive(false);
  if (game.wasFault) game.offlinePlayerTurn = game.offlinePlayerTurn == 1 ? 2 : 1;
  gameControllerScript->resetTimers(game.offlinePlayerTurn, game.wasFault && showTurnMessage);
  if (game.wasFault) GiveBallInHand();

  cueSpinObject->resetPositions();
  game.wasFault = ballsInMovement = false;
  game.faultMessage.clear();
  for (const Ref<Object>& marker : calledPockets) marker->SetActive(false);
  canShowControllers = isServer = true;
  object()->layer = kBallLayer;  // Still armed if the shot died before its first ball.
  MoveOver(cue, object()->position());
  After("ShowAllControllers", 0.25f, [this] { ShowAllControllers(); });
  ShotPowerIndicator->anim->Play("MakeVisible");
}

void CueController::GiveBallInHand() {
  Game().hasCueInHand = true;
  ballHand->SetActive(true);
  MoveOver(ballHand, object()->position());
}

void CueController::getNewWhiteBallPosition(bool center) {
  myRigidbody->Stop();
  myRigidbody->freeze = Freeze::PositionZ;
  myRigidbody->maxSpin = SpawnBallsScript::kMaxSpin;
  // The place moves in steps of 0.1 toward -x until no numbered ball is too near: with 0 and -0.1
  // taken, it ends at -0.2. The cue ball itself is not counted.
  Vec3 place = kHeadSpot;
  if (center) place.x = 0;
  while (Game().Crowded(place)) place.x -= 0.1f;

  object()->SetPosition(place);
  object()->SetActive(true);
  const Ref<LockZPosition> ball = Get<LockZPosition>();
  ball->ballActive = true;
  // Drops delayed calls still pending on this component, which could otherwise act on the ball
  // after its return.
  ball->CancelCalls();
  Get<FakeShadowController>()->SetEnabled(true);
  MoveOver(ballHand, place);
}

void CircleLineRenderer::OnStart() {
  const Ref<LineRenderer> line = Get<LineRenderer>();
  line->worldSpace = false;
  line->points.clear();
  // The last point repeats the first to close the ring: 20 segments put 21 points 18 degrees
  // apart, from 20 to 380.
  for (int i = 0; i <= segments; ++i) {
    line->points.emplace_back(Polar(20 + i * 360.f / segments) * Vec2(xradius, yradius), 0);
  }
}

}  // namespace dawdle::pool
