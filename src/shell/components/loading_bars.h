#pragma once

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace dawdle {

/// A bar inside a scene that fills over five seconds; near the end it shows the first model and hides its own object.
class LoadingCanvas : public Component {
 public:
  Ref<Image> fillBar;
  Ref<Object> firstModel;
  float loadValue = 0;

  void StartLoading();

 private:
  void OnStart() override { StartLoading(); }
  void OnUpdateValue();
};

/// The bar of a scene that is only there to lead to another.
class LoadingScene : public Component {
 public:
  /// Which scene of the table comes next, 0..11.
  static inline PerRun<int> SceneNumber;
  Ref<Image> LoadingBar;
  Ref<Text> percentageText;

  void goToNextScene();

 private:
  static constexpr float LoadingTime = 0.4f;  ///< Fill a second.

  void OnStart() override;
  void OnUpdate() override;

  bool barFilled = false;
};

/// Fills an image a step for each press of the pointer, anywhere.
class Test : public Component {
 public:
  float initialCount1 = 30;
  float finalCount1 = 60;
  Ref<Image> fillAmount;

 private:
  void OnStart() override;
  void OnUpdate() override;

  float startingDifference = 0;
  float counterIncremental = 0;
};

}  // namespace dawdle
