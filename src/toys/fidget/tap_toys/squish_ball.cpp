#include "toys/fidget/tap_toys/squish_ball.h"

namespace dawdle::tap_toys {

void SquishBall::OnUpdate() {
  // A loading overlay stops a squeeze, but a finger lifted under it still lets go, or the ball would stay swollen and
  // keep turning with no finger on it.
  if (InputBlocked()) {
    if (Input::PointerUp() && chk) Release();
    return;
  }
  if (Input::PointerDown()) {
    if (Ui::PointerOverControl() || Ui::Selected()) return;
    ScaleParts(kSwollen);
    chk = true;
    if (SoundOn()) Random::Pick(Sound)->Get<AudioSource>()->Play();
    VibrateMedium();
  }
  if (Input::PointerUp()) Release();
  if (chk) {
    const float turn = ROTATION_SPEED * Time::Delta();
    squishi->RotateWorld(kRight, Input::MouseX() * turn);
    squishi->RotateWorld(kUp, Input::MouseY() * turn);
  }
}

void SquishBall::Release() {
  ScaleParts(1);
  chk = false;
  for (size_t i = 0; i < std::min<size_t>(2, Sound.size()); ++i) Sound[i]->Get<AudioSource>()->Stop();
}

void SquishBall::ScaleParts(float scale) {
  for (const Ref<Object>& part : parts->children()) Tween::Scale(part, scale, kSwellSeconds);
}

}  // namespace dawdle::tap_toys
