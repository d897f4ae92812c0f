// What pushes a bubble in and lets it out. It only animates and reports: each toy's input decides when.
#pragma once

#include "shell/shell.h"

namespace dawdle::pop_it {

/// Drives a blend shape of its object's mesh. A push and a release that overlap both run, and the last to end wins.
class BlendShapePress : public Component {
 public:
  float blendInComValue = 0;        ///< The weight at which a push ends.
  float blendOutComValue = 0;       ///< The weight at which a release ends.
  float blendInSpeed = 0;           ///< Seconds that a push takes.
  float blendOutSpeed = 0;          ///< Seconds that a release takes.
  Ref<Object> nextGameObj;          ///< Told when a push has ended. May be empty.
  std::string OnBlendInnCompleted;  ///< The message that tells it.
  Ease ease = Ease::OutQuad;

  void BlendInn();
  void BlendOut();

 private:
  virtual int shape() const { return 0; }
  virtual Ease releaseEase() const { return ease; }
  virtual void OnPush() {}
  virtual void OnRelease() {}
  /// Each frame of a push and of a release: writes its weight into the blend shape.
  void OnUpdateBlendShape();
  void OnUpdateBlendShapeOut();
  virtual void OnCompleteBlendInnShape();
  void OnCompleteBlendOutShape() {}

  float blendShapeWeight = 0;     ///< Where the push has got to.
  float blendShapeWeightOut = 0;  ///< Where the release has got to.
};

/// A bubble of the two-sided board.
class BlendShapeManager1 : public BlendShapePress {};

/// A bubble of the pop-it ball. It plays the scene's "ColorBallSound" and reports to nobody.
class BlendShapeManagerBall : public BlendShapePress {
  void OnPush() override;
  void OnCompleteBlendInnShape() override {}
};

/// The bubbles of the three spinners, which come back out at an even pace.
class SpinnerBubblePress : public BlendShapePress {
  Ease releaseEase() const override { return Ease::Linear; }
};
class BlendShapeManagerKorvel : public SpinnerBubblePress {};
class BlendShapeManagerKorvel1 : public SpinnerBubblePress {};
class BlendShapeManagerKorvel2 : public SpinnerBubblePress {};

/// One bean of a pod. It plays the scene's "Press", one of "Sound0" to "Sound2", and "Popin".
class BlendShapeManageBeans : public BlendShapePress {
 public:
  int index = 0;  ///< Of the blend shape.

 private:
  int shape() const override { return index; }
  void OnPush() override;
  void OnRelease() override;
};

/// Puts its bubble back out, ready to be pressed, whenever it is shown.
class SpinnerFidget : public Component {
  void OnEnable() override;
};

}  // namespace dawdle::pop_it
