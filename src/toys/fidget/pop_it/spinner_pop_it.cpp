#include "toys/fidget/pop_it/spinner_pop_it.h"

namespace dawdle::pop_it {
namespace {

constexpr float kReleaseWait = 1;
constexpr float kWhirrPerRadian = 0.125f;  // The whirr is at full volume from 8 radians a second.
constexpr int kMostCoins = 999'999'999;

}  // namespace

void SpinnerModelManager::OnMessage(std::string_view message) {
  if (message == "IncrementCounter") IncrementCounter();
}

void SpinnerModelManager::IncrementCounter() {
  if (++_bubbleCount != totalBubbleCount) return;
  _bubbleCount = 0;
  const std::vector<Ref<Object>> face = _isFirstSide ? firstSide : secondSide;
  _isFirstSide = !_isFirstSide;
  // Whichever face was let out, it is the first whose colliders come back.
  const Timing times = timing();
  if (times.releaseFirst) PopManager(face, 0, kReleaseWait);
  ColliderManager(firstSide, true, times.colliderWait);
  if (!times.releaseFirst) PopManager(face, 0, kReleaseWait);
}

Sequence SpinnerModelManager::ColliderManager(std::vector<Ref<Object>> bubbles, bool value, float wait) {
  co_await Seconds(wait);
  for (const Ref<Object>& bubble : bubbles) bubble->Get<Collider>()->SetEnabled(value);
}

Sequence SpinnerModelManager::PopManager(std::vector<Ref<Object>> bubbles, float, float wait) {
  co_await Seconds(wait);
  for (const Ref<Object>& bubble : bubbles) Release(bubble);
}

int SpinnerTouch::Coins() { return Store::GetInt("Coin", 0, 0, kMostCoins); }

void SpinnerTouch::AddCoin(Vec3) {
  const int coins = std::min(Coins() + 1, kMostCoins);
  Store::SetInt("Coin", coins);
  Scene::Find("TxtCoins")->GetInChildren<Text>()->Show(coins);
}

void SpinnerTouch::ReadSpin() {
  vel = rigid->angularVelocity.y;
  spiner->Get<AudioSource>()->volume = vel * kWhirrPerRadian;
}

void SpinnerTouch::OnUpdate() {
  const Traits is = traits();
  const auto whirr = spiner->Get<AudioSource>();
  if (is.loadingGuard && InputBlocked()) return whirr->Stop();
  if (is.spinEveryFrame) ReadSpin();
  if (is.kickOnPress && Input::PointerDown()) rigid->AddTorque({0, torque, 0});

  if (singletouch) {
    if (!Input::PointerHeld()) {
      // The whirr of a spinner that reads its spin only while held has no volume to fade with.
      if (!is.spinEveryFrame) whirr->Stop();
      return;
    }
    if (!is.spinEveryFrame) ReadSpin();
    rigid->AddTorque({0, torque, 0});
    // Started once and looped: starting it afresh every frame would stutter.
    if (!whirr->isPlaying()) whirr->Play();
    const auto hit = Physics::Pick(Input::PointerPosition(), {.maxDistance = 100});
    if (hit && hit->object->tag == "Pop") Pop(*hit, true);
    return;
  }
  for (const Touch& touch : Input::Touches()) {
    if (!touch.began() && !touch.moved()) continue;
    const auto hit = Physics::Pick(touch.position, {.maxDistance = 100});
    if (hit && hit->object->tag == "Pop") Pop(*hit, false);
  }
}

void SpinnerTouch::Pop(const RayHit& hit, bool single) {
  PlayPop(single);
  hit.collider->SetEnabled(false);
  Press(hit.object);
  VibrateMedium();
}

}  // namespace dawdle::pop_it
