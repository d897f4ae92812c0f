/*
 * Animates one blend shape weight of a mesh in or out with a tween. A push or release first calls
 * its hook, where subclasses play sounds or vibrate, then reads the mesh's present weight and
 * writes each step back to it. The end of a push may send a message on.
 */
#include "toys/fidget/pop_it/blend_shape_press.h"

namespace dawdle::pop_it {

void BlendShapePress::BlendInn() {
  OnPush();
  // Starting from the weight on the mesh, not from 0, lets a push that cuts into a release go on
  // without a jump.
  blendShapeWeight = Get<MeshRenderer>()->blendWeight(shape());
  Tween::Value(this, blendShapeWeight, blendInComValue, blendInSpeed,
               [this](float weight) {
                 blendShapeWeight = weight;
                 OnUpdateBlendShape();
               })
      .Ease(ease)
      .OnComplete([this] { OnCompleteBlendInnShape(); });
}

void BlendShapePress::BlendOut() {
  OnRelease();
  blendShapeWeightOut = Get<MeshRenderer>()->blendWeight(shape());
  Tween::Value(this, blendShapeWeightOut, blendOutComValue, blendOutSpeed,
               [this](float weight) {
                 blendShapeWeightOut = weight;
                 OnUpdateBlendShapeOut();
               })
      .Ease(releaseEase())
      .OnComplete([this] { OnCompleteBlendOutShape(); });
}

void BlendShapePress::OnUpdateBlendShape() { Get<MeshRenderer>()->SetBlendWeight(shape(), blendShapeWeight); }

void BlendShapePress::OnUpdateBlendShapeOut() { Get<MeshRenderer>()->SetBlendWeight(shape(), blendShapeWeightOut); }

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
  // The upper bound is left out, so this picks 0, 1 or 2.
  kit::PlaySource(fmt::format("Sound{}", Random::Int(0, 3)));
}

void BlendShapeManageBeans::OnRelease() { kit::PlaySource("Popin"); }

void SpinnerFidget::OnEnable() {
  Get<MeshRenderer>()->SetBlendWeight(0, 0);
  Get<BoxCollider>()->SetEnabled(true);
}

}  // namespace dawdle::pop_it
