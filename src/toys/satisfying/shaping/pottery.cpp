/*
 * Sideways drags shape a pot through two opposed blend shapes, and vertical ones move it. One
 * shape has to be back at zero before the other can grow. The two classes meet in YaxisRotation,
 * which the vertical one writes and OnPointerDrag reads to hold off shaping.
 */
#include "toys/satisfying/shaping/pottery.h"

namespace dawdle::shaping {

void Pottery::OnStart() {
  if (potteryCloseSensitivity) {
    potteryCloseSensitivity->SetValue(reverseSpeed, false);
    potteryCloseSensitivity->onChanged.Listen(Ref<Pottery>(this), [this](float) { OnDragValue(); });
  }
  if (sensitivityValue) sensitivityValue->text = fmt::format("{:.2f}", reverseSpeed);
}

void Pottery::OnDragValue() {
  reverseSpeed = potteryCloseSensitivity->value();
  sensitivityValue->text = fmt::format("{:.2f}", reverseSpeed);
}

void Pottery::OnPointerDrag() {
  if (Loading::IsLoadingOn) return;
  if (potteryVM && potteryVM->YaxisRotation >= kUpwardStop) return;
  const float a = Input::MouseX() * speed;
  XaxisRotation = a;
  if (a > 0) {
    // A positive drag first undoes the narrowing. With reverseSpeed 2 and XNegative 3, three calls
    // give 1, then 0, then the first widening. Only the sign of the drag counts here, not its
    // length.
    if (XNegative != 0) return ChangeNegativeShape(false);
    ChangePositionShape(true);
  } else if (a < 0) {
    if (XPositive != 0) return ChangePositionShape(false);
    ChangeNegativeShape(true);
  }
  VibrationController();
}

void Pottery::Sound() {
  // Somewhere along the loop, so that touches do not all begin alike.
  if (SoundOn() && handSound && !handSound->isPlaying())
    handSound->PlayFrom(Random::Float(0, handSound->clip.length()));
}

void Pottery::ChangePositionShape(bool grow) {
  Sound();
  XPositive = std::clamp(XPositive + (grow ? reverseSpeed : -reverseSpeed), 0.f, kMaxWidening);
  skinMeshRenderer->SetBlendWeight(shapeInd + 1, XPositive);
}

void Pottery::ChangeNegativeShape(bool grow) {
  Sound();
  XNegative = std::clamp(XNegative + (grow ? reverseSpeed : -reverseSpeed), 0.f, kMaxNarrowing);
  skinMeshRenderer->SetBlendWeight(shapeInd, XNegative);
}

void Pottery::VibrationController() {
  timer += Time::Delta();
  if (timer < kPulseSeconds) return;
  timer = 0;
  if (VibrationOn()) VibrateMedium();
}

void Pottery::OnPointerUp() {
  if (Loading::IsLoadingOn) return;
  if (handSound && handSound->isPlaying()) handSound->Stop();
  // The next touch thus waits a full kPulseSeconds for its first pulse.
  timer = 0;
}

void PotteryVerticleMovement::VerticleMovement() {
  if (Loading::IsLoadingOn) return;
  // Stored before the dead zone test, so Pottery also sees movements too small to shift the pot.
  YaxisRotation = Input::MouseY();
  if (std::abs(YaxisRotation) < kDeadZone) return;
  const Vec3 at = pottery->position();
  pos = {at.x, std::clamp(at.y + YaxisRotation * kUnitsPerAxis, yMin, yMax), at.z};
  pottery->SetPosition(pos);
}

}  // namespace dawdle::shaping
