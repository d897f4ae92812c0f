/*
 * Turns touches into trigger contacts: a manager puts the presser under a new press and parks it
 * on release, and the presser's trigger sways what it enters if that has a `WaveBendEffect`.
 */
#include "toys/fidget/tap_toys/nub_cube.h"

namespace dawdle::tap_toys {
namespace {

Vec3 UnderPointer() {
  const Vec3 point = Camera::Main()->ScreenToWorld(Input::PointerPosition(), 0);
  return {point.x, point.y, kPresserZ};
}

/// Lifting the finger parks the presser, or a second press on the same nub would find it inside already.
void ParkOnRelease(Ref<Object> presser) {
  if (Input::PointerUp()) presser->SetPosition(kPresserParked);
}

}  // namespace

void NubManager::OnUpdate() {
  // Comes before the return below, so that a release parks the presser even while input is
  // blocked.
  ParkOnRelease(cube);
  if (!Input::PointerDown() || InputBlockedOrOverControl()) return;
  cube->SetPosition(UnderPointer());
}

void WaveManager::OnUpdate() {
  ParkOnRelease(cube);
  if (Ui::PointerOverControl() || !Input::PointerDown()) return;
  cube->SetPosition(UnderPointer());
}

void WaveBendEffect::PlayBendEffect() {
  const auto bend = object()->FindChild("Bend")->Get<MeshBend>();
  Tween::Field(bend, &MeshBend::angle, kFirst, kSwingSeconds);
  // The first swing ends at 0.3 s, so the bend holds for 0.2 s before this one.
  Tween::Field(bend, &MeshBend::angle, kSecond, kSwingSeconds).Delay(kSecondDelay);
}

void NubCubeTrigger::OnTriggerEnter(Ref<Collider> other) {
  const Ref<Object> nub = other->object();
  const auto wave = nub->Get<WaveBendEffect>();
  if (!wave) return;
  wave->PlayBendEffect();
  Tween::LocalZ(nub, kPressedZ, kStepSeconds);
  // Waits out the sinking: down to 0.4 by 0.2 s, back at 0.45 by 0.4 s.
  Tween::LocalZ(nub, kRestZ, kStepSeconds).Delay(kStepSeconds);
  VibrateMedium();
}

void WaveCubeTrigger::OnTriggerEnter(Ref<Collider> other) {
  const auto wave = other->object()->Get<WaveBendEffect>();
  if (!wave) return;
  wave->PlayBendEffect();
  Log::Debug("{}", other->object()->name);
}

}  // namespace dawdle::tap_toys
