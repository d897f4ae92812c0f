/*
 * Turns drags on the power bar and on the spin picker into values on the CueController. A press on
 * the bar starts a pull, each update moves the handle and the cue's picture, and letting go sets
 * steps and shouldShot. The picker opens from its small button, writes trickShotAdd while it is
 * dragged and closes on release.
 */
#include "games/arcade/pool/shot_controls.h"

namespace dawdle::pool {

void ShotPowerScript::OnStart() {
  initialPos = cue->localPosition();
  initMainCuePos = cueMain->localPosition();
  // Shaded before the colour is saved, so that resetCue returns to the grey of no pull.
  ShadeIndicator();
  initColor = shotColorIndicator->color;
  anim->Play("MakeVisible");
}

void ShotPowerScript::ShadeIndicator() {
  // No pull gives 80 / 255, a dark grey. The full 3.9 gives 255.5 / 255, which is clamped to
  // white.
  const float grey = Clamp01((80 + 45 * pull()) / 255);
  shotColorIndicator->color = {grey, grey, grey, shotColorIndicator->color.a};
}

void ShotPowerScript::OnPointerDown() {
  if (InputBlockedOrPanelOpen()) return;
  CancelCalls("deactivate");  // The last release must not end this pull.
  mouseDown = true;
  deactivateDone = false;
  initYPos = PointerY();
  cueScript->ballHand->SetActive(false);
  kit::PlaySound(kit::sound::Tap());
}

void ShotPowerScript::OnUpdate() {
  if (UIHovar::isPanelOpen || !mouseDown || deactivateDone || !cueScript->isServer) return;
  const float y = Clamp(initialPos.y + PointerY() - initYPos, posEnd->localPosition().y, initialPos.y);
  cue->SetLocalPosition({initialPos.x, y, initialPos.z});
  cueMain->SetLocalPosition(MoveTowards(initMainCuePos, cueMainMoveTo->localPosition(), pull() * 0.5f));
  ShadeIndicator();
}

void ShotPowerScript::OnPointerUp() {
  if (UIHovar::isPanelOpen || !mouseDown || deactivateDone) return;
  // mouseDown stays true for another half second, and resetCue below depends on that. Until then
  // deactivateDone is what stops OnUpdate from moving the handle.
  After("deactivate", 0.5f, [this] { deactivate(); });
  deactivateDone = true;
  if (!Game().stopTimer && cueScript->isServer) {
    // Read before resetCue sets the pull back to zero. Half the travel gives 25 steps and all of
    // it 50, while less than a fiftieth rounds down to 0 and cancels the shot.
    cueScript->steps = static_cast<int>(pull() / (initialPos.y - posEnd->localPosition().y) * 50);
    if (cueScript->steps >= 1) {
      anim->Play("ShotPowerAnimation");
      cueScript->shouldShot = true;
      cueMain->Get<SpriteRenderer>()->SetEnabled(false);
    }
  }
  resetCue();
}

void ShotPowerScript::resetCue() {
  if (!mouseDown) return;
  cue->SetLocalPosition(initialPos);
  cueMain->SetLocalPosition(initMainCuePos);
  shotColorIndicator->color = initColor;
}

void SpinController::OnStart() {
  localPosInit = circle1->localPosition();
  initialPosStart = circle2->localPosition();
}

void SpinController::showController() {
  cueControllerScript->spinShowed = true;
  Get<Animator>()->Play("CueSpinFade");
  blackRect->Get<Animator>()->Play("ChangeAlpha");
  kit::PlaySound(kit::sound::Tap());
}

void SpinController::hideController() {
  if (!cueControllerScript->spinShowed) return;
  mouseDown = cueControllerScript->spinShowed = false;
  Get<Animator>()->Play("CueSpinFadeOut");
  blackRect->Get<Animator>()->Play("ChangeAlphaBackwards");
  blackRect->disableCollider();
  kit::PlaySound(kit::sound::Tick());
}

void SpinController::resetPositions() { PlaceMarkers({}); }

void SpinController::OnPointerOver() {
  if (mouseDown) PlaceMarkers(ClampLength(Vec2(object()->ToLocal(PointerInWorld()) - localPosInit), kReach));
}

void SpinController::PlaceMarkers(Vec2 offset) {
  circle1->SetLocalPosition(localPosInit + Vec3(offset, 0));
  circle2->SetLocalPosition(initialPosStart + Vec3(offset, 0));
  // The marker's x goes to y and its y to z, so (1.65, 0) becomes (0, -0.0825, 0).
  cueControllerScript->trickShotAdd = Vec3(0, offset) / -20;
}

void CueSpinShow::OnPointerDown() {
  const CueController& cue = *picker->cueControllerScript;
  if (cue.isServer && !cue.shotMyTurnDone && !InputBlocked()) picker->showController();
}

}  // namespace dawdle::pool
