/*
 * Fills three kinds of bar: by a tween, by elapsed time, and by pointer presses. The first reveals
 * a model in the same scene when nearly full, the second loads another scene, and the third only
 * logs its progress.
 */
#include "shell/components/loading_bars.h"

#include "platform/animation/tween.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

namespace dawdle {

void LoadingCanvas::StartLoading() {
  loadValue = fillBar->fillAmount;
  Tween::Value(this, loadValue, 1, 5, [this](float value) {
    loadValue = value;
    OnUpdateValue();
  }).Ease(Ease::Linear);
}

void LoadingCanvas::OnUpdateValue() {
  fillBar->fillAmount = loadValue;
  if (loadValue < 0.9f) return;
  firstModel->SetActive(true);
  object()->SetActive(false);
}

void LoadingScene::OnStart() {
  LoadingBar->fillAmount = 0;
  barFilled = false;
}

void LoadingScene::OnUpdate() {
  float& fill = LoadingBar->fillAmount;
  if (fill < 1) {
    // At 0.4 a second the bar takes 2.5 seconds. The frame that fills it still shows 100, and the
    // load follows on the next one, once.
    fill = Clamp01(fill + LoadingTime * Time::Delta());
  } else if (!std::exchange(barFilled, true)) {
    goToNextScene();
  }
  percentageText->Show("{:.0f}", fill * 100);
}

void LoadingScene::goToNextScene() {
  static constexpr const char* kScenes[] = {"FXactivities",  "SimpleDimple",  "RoadScene",       "IceCreamScene",
                                            "CounterScene",  "ParkGateScene", "RoundSwingScene", "BootSwingScene",
                                            "RingGameScene", "SlideScene",    "PopcornScene",    "LastScene"};
  Log::Debug(".....................Loading The Desired Scene.....................");
  // A number outside the table loads nothing, and the bar stays full.
  if (*SceneNumber >= 0 && *SceneNumber < std::ssize(kScenes)) Scenes::Load(kScenes[*SceneNumber]);
}

void Test::OnStart() {
  counterIncremental = initialCount1;
  startingDifference = finalCount1 - initialCount1;
}

void Test::OnUpdate() {
  if (!Input::PointerDown()) return;
  // With counts of 30 and 60 the first press gives 1 / 30 and the thirtieth fills the image. Later
  // presses are clamped on the image but not in the log.
  const float fill = (++counterIncremental - initialCount1) / startingDifference;
  fillAmount->fillAmount = Clamp01(fill);
  Log::Debug("{}", fill);
}

}  // namespace dawdle
