#pragma once

#include "games/arcade/pool/game.h"

namespace dawdle::pool {

class ShotPowerScript;
class SpinController;

/// On the cue ball. Aims, draws the guides, places the ball in hand, plays the shot and hands the turn over.
class CueController : public Component {
 public:
  Ref<Object> cue;          ///< Turns about the ball; its picture is on a child.
  Ref<Object> posDetector;  ///< A point of the cue behind the ball.
  std::vector<Sprite> cueTextures;
  Ref<ShotPowerScript> ShotPowerIndicator;
  Ref<SpinController> cueSpinObject;
  Ref<GameControllerScript> gameControllerScript;
  Ref<Object> audioController;
  std::vector<AudioClip> strikes;  ///< Takes of the tip's tock on the ball, the cue ball's last source.
  Ref<Object> whiteBallLimits, ballHand;
  std::vector<Ref<Object>> callPocketsButtons, calledPockets;
  uint32_t layerMask = ~0u;  ///< What the cue ball can run into. It must leave out `kArmedLayer`.

  Ref<LineRenderer> lineRenderer, lineRenderer2, lineRenderer3;  ///< The aim, the deflection, the object ball's way.
  Ref<Object> circle, targetLine;                                ///< The ghost ball, and all the guides.
  Ref<Object> wrongBall;
  Vec3 endPosition;               ///< The ghost ball's centre.
  bool ballCollideFirst = false;  ///< The guide ends at a ball.

  float radius = 0;
  bool isServer = false;
  int steps = 0;      ///< The strength of the shot, up to 50.
  Vec3 trickShotAdd;  ///< Where the cue strikes, from the ball's centre, for a shot along +x.
  bool shouldShot = false, shotMyTurnDone = false, dataSent = false, ballsInMovement = false;
  bool spinShowed = false, movingWhiteBall = false, canShowControllers = true;

  void changeCueImage(int index) { picture()->sprite = cueTextures.at(index); }
  void HideAllControllers();
  void ShowAllControllers();
  void drawTargetLines();
  void checkShot();
  void setTurnOffline(bool showTurnMessage);
  /// Puts the cue ball on the first free spot from the centre, or from the head spot, toward the head.
  void getNewWhiteBallPosition(bool center);
  void stopTimer() { Game().stopTimer = true; }
  // With one device and no clock these have nothing to do.
  void noMoreTime() {}
  void setCuePosition() {}
  void setPrizeText() {}
  void removeOnEventCall() {}

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnStep() override;
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;

  Ref<SpriteRenderer> picture() const { return cue->GetInChildren<SpriteRenderer>(true); }
  Sequence AimStep();
  float TurnOfPointer();
  void drawLine(Vec2 hitBall);
  void CorrectFirstHit();
  void Shoot();
  void GiveBallInHand();

  Ref<RigidBody> myRigidbody;
  bool displayTouched = false, isFirstTouch = false, canCheckAnotherCueRotation = true;
  Vec3 touchMousePos;
  Vec3 initShotPos, circleShotPos, shotDirection;
};

/// Lays out the ghost ball's ring.
class CircleLineRenderer : public Component {
 public:
  int segments = 20;
  float xradius = 0.95f * kBallRadius, yradius = 0.95f * kBallRadius;

 private:
  void OnStart() override;
};

class lockHandRotation : public Component {
  void OnUpdate() override { object()->SetRotation({}); }
};

}  // namespace dawdle::pool
