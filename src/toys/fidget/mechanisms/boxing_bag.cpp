/*
 * Turns a press into a ray from the camera and, if it hits something, into a punch. BegCount
 * decides what follows: the name of the zone hit sets the swing of a tween bag, while a physics
 * bag takes an impulse at the point of impact. Choose shows one bag and sets BegCount to suit it.
 */
#include "toys/fidget/mechanisms/boxing_bag.h"

namespace dawdle::mechanisms {

void Audioscript::ClickAudioSound() {
  VibrateMedium();
  if (Allaudio.empty()) return;
  if (AudioCount >= static_cast<int>(Allaudio.size())) AudioCount = 0;
  playAudio->Play(Allaudio[AudioCount]);
  AudioCount = (AudioCount + 1) % static_cast<int>(Allaudio.size());
}

void BoxingBagManager::OnStart() {
  bagOneObj.at(0)->SetActive(true);
  boxingBag = bagOneObj[0]->child(0);
  BegCount = 1;
  mainCamera = Camera::Main();
}

void BoxingBagManager::OnUpdate() {
  if (!Input::PointerDown() || InputBlockedOrOverControl()) return;
  const Ray ray = mainCamera->ScreenPointToRay(Input::PointerPosition());
  if (const auto hit = Physics::Raycast(ray, {.maxDistance = 1000})) Punch(*hit, ray);
  // The delay equals the 0.2 seconds of the swing in Punch, so the bag starts back just as the
  // swing ends.
  Tween::LocalRotate(boxingBag, {0, 0, 0}, 1).Delay(0.2f).Ease(Ease::OutBack);
}

void BoxingBagManager::Punch(const RayHit& hit, const Ray& ray) {
  Tween::Restart(mainCamera->object());
  if (BegCount != 0) {
    VibrateMedium();
    Smoke->PlayAt(hit.point);
    if (Impact) Impact->PlayAt(hit.point);
    audioScript->ClickAudioSound();
    const std::string& zone = hit.object->name;
    // "L" gives 10, "M" 0 and "R" -10. Infinity marks a hit outside the zones, such as on the
    // straps, which puffs and sounds without a swing.
    const float z = zone == "L" ? kSwing : zone == "M" ? 0 : zone == "R" ? -kSwing : kInfinity;
    if (z != kInfinity) Tween::LocalRotate(boxingBag, {-kSwing, 0, z}, 0.2f).Ease(Ease::Linear);
    return;
  }
  if (hit.object->name != kPhysicsBagCollider) return;
  // Pushed where the fist lands, so an off-centre punch turns the bag too.
  if (hit.body) hit.body->AddForceAtPosition(kPush * ray.direction, hit.point, ForceMode::Impulse);
  Smoke->PlayAt(hit.point);
  if (Impact) Impact->PlayAt(hit.point);
  audioScript->ClickAudioSound();
  VibrateMedium();
}

void BoxingBagManager::Choose(int bag, bool tweened) {
  for (const Ref<Object>& each : bagOneObj) each->SetActive(false);
  bagOneObj.at(bag)->SetActive(true);
  BegCount = tweened ? 1 : 0;
  if (tweened) boxingBag = bagOneObj[bag]->child(0);
}

}  // namespace dawdle::mechanisms
