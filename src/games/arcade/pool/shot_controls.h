// The power bar and the spin picker. Both stand upright on the screen, and measure the pointer in their own space.
#pragma once

#include "games/arcade/pool/cue.h"

namespace dawdle::pool {

/// Pulled down and let go to shoot.
class ShotPowerScript : public Component {
 public:
  Ref<CueController> cueScript;
  Ref<Object> cue, posEnd;             ///< The handle and its end stop.
  Ref<Object> cueMain, cueMainMoveTo;  ///< The picture of the cue on the table, and where it draws back toward.
  Ref<SpriteRenderer> shotColorIndicator;
  Ref<Animator> anim;
  bool mouseDown = false, deactivateDone = false;

  void deactivate() { mouseDown = false; }
  void resetCue();

 private:
  void OnStart() override;
  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnUpdate() override;
  float PointerY() const { return object()->ToLocal(PointerInWorld()).y; }
  float pull() const { return initialPos.y - cue->localPosition().y; }
  void ShadeIndicator();

  Vec3 initialPos, initMainCuePos;
  float initYPos = 0;
  Color initColor;
};

/// Switches the shield behind the open picker.
class CueSpinBackgroundController : public Component {
 public:
  void enableCollider() { Get<BoxCollider>()->SetEnabled(true); }
  void disableCollider() { Get<BoxCollider>()->SetEnabled(false); }
};

/// The large ball on which the player chooses where the cue strikes.
class SpinController : public Component {
 public:
  static constexpr float kReach = 1.65f;

  Ref<Object> circle1, circle2;  ///< The marker that is dragged, and its copy on the small button.
  Ref<CueSpinBackgroundController> blackRect;
  Ref<CueController> cueControllerScript;
  bool mouseDown = false;

  void showController();
  void hideController();
  void resetPositions();

 private:
  void OnStart() override;
  void OnPointerDown() override { mouseDown = cueControllerScript->isServer; }
  void OnPointerOver() override;
  void OnPointerUp() override { hideController(); }
  void PlaceMarkers(Vec2 offset);

  Vec3 initialPosStart, localPosInit;
};

/// The small button that opens the picker.
class CueSpinShow : public Component {
 public:
  Ref<SpinController> picker;

 private:
  void OnPointerDown() override;
};

}  // namespace dawdle::pool
