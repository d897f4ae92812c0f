#include "toys/fidget/pop_it/blend_shape_press.h"

namespace dawdle::pop_it {

void BlendShapePress::BlendInn() {
  OnPush();
  Tween::BlendWeight(object(), shape(), blendInComValue, blendInSpeed).Ease(ease).OnComplete([this] {
    OnCompleteBlendInnShape();
  });
}

void BlendShapePress::BlendOut() {
  OnRelease();
  Tween::BlendWeight(object(), shape(), blendOutComValue, blendOutSpeed).Ease(releaseEase());
}

void BlendShapePress::OnCompleteBlendInnShape() {
  if (nextGameObj) nextGameObj->Send(OnBlendInnCompleted);
}

void BlendShapeManagerBall::OnPush() {
  kit::PlaySource("ColorBallSound");
  VibrateMedium();
}

void BlendShapeManageBeans::OnPush() {
  VibrateMedium();
  kit::PlaySource("Press");
  kit::PlaySource(fmt::format("Sound{}", Random::Int(0, 3)));
}

void BlendShapeManageBeans::OnRelease() { kit::PlaySource("Popin"); }

void SpinnerFidget::OnEnable() {
  Get<MeshRenderer>()->SetBlendWeight(0, 0);
  Get<BoxCollider>()->SetEnabled(true);
}

}  // namespace dawdle::pop_it
