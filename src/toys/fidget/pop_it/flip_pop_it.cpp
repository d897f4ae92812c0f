#include "toys/fidget/pop_it/flip_pop_it.h"

namespace dawdle::pop_it {
namespace {

// Toward the viewer and a touch down, so that the board stays inside the frame as it turns.
constexpr Vec3 kHop{0, -0.1f, -0.5f};
constexpr float kHopSeconds = 0.15f, kHopBackAfter = 0.25f, kTurnSeconds = 0.4f;
constexpr float kFacingAwayAfter = 0.15f;  // From then on the finished face can be reset unseen.

}  // namespace

void kr_ModelManager::IncrementCounter() {
  if (++_bubbleCount != totalBubbleCount) return;
  _bubbleCount = 0;
  Hop();
  Tween::LocalRotate(Model, {0, _isFirstSide ? 180 : 0, 0}, kTurnSeconds);
  ColliderManager(_isFirstSide ? secondSide : firstSide, true);
  PopManager(_isFirstSide ? firstSide : secondSide, 0, kFacingAwayAfter);
  _isFirstSide = !_isFirstSide;
}

Sequence kr_ModelManager::Hop() {
  Tween::Move(Model, Model->position() + kHop, kHopSeconds);
  co_await Seconds(kHopBackAfter);
  Tween::Move(Model, Model->position() - kHop, kHopSeconds);
}

void kr_ModelManager::ColliderManager(const std::vector<Ref<Object>>& bubbles, bool enabled) {
  for (const Ref<Object>& bubble : bubbles) bubble->Get<Collider>()->SetEnabled(enabled);
}

Sequence kr_ModelManager::PopManager(std::vector<Ref<Object>> bubbles, float weight, float wait) {
  co_await Seconds(wait);
  for (const Ref<Object>& bubble : bubbles) bubble->Get<MeshRenderer>()->SetBlendWeight(0, weight);
}

void kr_BlendShapeManager::OnCompleteBlendInnShape() {
  if (nextGameObj) nextGameObj->Get<kr_ModelManager>()->IncrementCounter();
}

void SoundManagerNew::Playsound() {
  AllSounds.at(_count)->Get<AudioSource>()->Play();
  _count = (_count + 1) % AllSounds.size();
}

void kr_MultiTouch::OnUpdate() {
  if (InputBlockedOrOverControl() || singleTouch) return;
  for (const Touch& touch : Input::Touches()) {
    if (!touch.began() && !touch.moved()) continue;
    const auto hit = Physics::Pick(touch.position, {.maxDistance = 100});
    if (!hit || hit->object->tag != "Pop") continue;
    soundManagerNew->Playsound();
    hit->collider->SetEnabled(false);  // So a finger that lingers pushes only once.
    hit->object->Get<kr_BlendShapeManager>()->BlendInn();
    VibrateMedium();
  }
}

}  // namespace dawdle::pop_it
