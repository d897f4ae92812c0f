/*
 * On the frame of a press, spawns a ripple at the pressed world point, queues its destruction 1.5
 * seconds later and plays its sound if it has one.
 */
#include "toys/fidget/tap_toys/aquarium.h"

namespace dawdle::tap_toys {

void AquariumActivity::OnUpdate() {
  if (!_mainCamera) _mainCamera = Camera::Main();
  if (!Input::PointerDown()) return;
  const Vec3 point = _mainCamera->ScreenToWorld(Input::PointerPosition(), 0) + Vec3(0, 0, kDepth);
  const Ref<Object> ripple = Spawn(splashRipple, point);
  Destroy(ripple, kLifeSeconds);
  if (const auto sound = ripple->Get<AudioSource>()) {
    Log::Debug("Playing Sound");
    sound->Play();
  }
}

}  // namespace dawdle::tap_toys
