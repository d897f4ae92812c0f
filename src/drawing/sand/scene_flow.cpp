/*
 * Moves the player between scenes: a splash fills a progress bar, a dissolve covers the screen
 * before a change and clears it afterwards, and the chosen sand's pictures are handed over.
 * Showing and hiding share one mesh, one cutoff and two sequences, an outer one for the course and
 * an inner one for the steps. Both are stopped before a new dissolve starts, so that two never
 * write the cutoff at once. `IsLoading` goes up when a cover begins and down in `Uncover`.
 */
#include "drawing/sand/scene_flow.h"

#include <climits>

#include "drawing/sand/drawing_tools.h"

namespace dawdle::sand {
namespace {

constexpr float kDissolveDelay = 0.3f, kStepSeconds = 0.02f;
// Twenty steps of 0.02 s make a dissolve of 0.4 s, which follows the delay of 0.3 s.
constexpr int kSteps = 20;

}  // namespace

void SplashScene::OnStart() {
  sceneToLoad = kPickerScene;
  progressBar = Scene::Find("ProgressBar");
  for (const Ref<Object>& child : progressBar->children()) {
    loadingObjects.push_back(child->Get<Image>());
    loadingObjects.back()->SetEnabled(false);
  }
  // The bound of INT_MAX - 1 leaves room for the added one, so the count cannot overflow.
  appStartedNumber = Store::GetInt("appStartedNumber", 0, 0, INT_MAX - 1) + 1;
  Store::SetInt("appStartedNumber", appStartedNumber);
  ShowProgress();
}

Sequence SplashScene::ShowProgress() {
  while (myProgress < 6) {
    loadingObjects.at(myProgress++)->SetEnabled(true);
    // `myProgress` is already raised here, so the first four waits take 0.5 s and the last two 0.2
    // s, 2.4 s in all.
    co_await Seconds(myProgress <= 4 ? 0.5f : 0.2f);
  }
  Scenes::Load(sceneToLoad);
}

void TransitionScreenScript::OnWake() {
  object()->KeepAcrossScenes();
  transitionScreen = object()->child(0);
  meshRenderer = transitionScreen->Get<MeshRenderer>();
  // The overlay's buttons can lead away at any moment.
  Scenes::loaded.Listen(this, [this](Scene&) {
    if (InDissolvingScene()) return;
    _dissolve.Stop();
    _steps.Stop();
    cutoffAnimating = false;
    cutoff = 1;
    Uncover();
  });
}

void TransitionScreenScript::TransitionScreenShow() {
  _dissolve.Stop();
  _steps.Stop();
  cutoffAnimating = true;
  _dissolve = TSshowCoroutine();
}

void TransitionScreenScript::TransitionScreenHide() {
  _dissolve.Stop();
  _steps.Stop();
  cutoffAnimating = true;
  _dissolve = TShideCoroutine();
}

Sequence TransitionScreenScript::TSshowCoroutine() {
  GlobalVariables::IsLoading = true;
  co_await Seconds(kDissolveDelay);
  transitionScreen->SetActive(true);
  _steps = StepCutoff(1, 0);
  co_await _steps;
  while (InputBlocked()) co_await NextFrame();  // The overlay may be on its way to another scene.
  if (InScene(kPickerScene)) Scenes::Load(kLoadingScene);
  if (InScene(kDrawingScene)) Scenes::Load(kPickerScene);
}

Sequence TransitionScreenScript::TShideCoroutine() {
  co_await Seconds(kDissolveDelay);
  _steps = StepCutoff(0, 1);
  co_await _steps;
  Uncover();
}

Sequence TransitionScreenScript::StepCutoff(float from, float to) {
  // Steps are timed from the start: rounding each up to whole frames would stretch the dissolve by two thirds.
  const double start = Time::Now();
  while (cutoffAnimating) {
    // The 1e-3 keeps a time that rounding left just under a whole step from counting as the step
    // before.
    const int step = static_cast<int>((Time::Now() - start) / kStepSeconds + 1e-3);
    cutoff = Lerp(from, to, static_cast<float>(step) / kSteps);
    meshRenderer->material.Set("_Cutoff", *cutoff);
    if (step >= kSteps) break;
    co_await NextFrame();
  }
  cutoffAnimating = false;
}

void TransitionScreenScript::Uncover() {
  GlobalVariables::IsLoading = false;
  transitionScreen->SetActive(false);
}

void SandLoaderScript::OnWake() {
  GlobalVariables::BrushSprite = brushSprite.at(*GlobalVariables::SandIndex);
  GlobalVariables::BrushEdge = brushEdge.at(*GlobalVariables::SandIndex);
  GlobalVariables::SandBg = sandBG.at(*GlobalVariables::SandIndex);
}

void AnimEvents::MenuIsOut() { PaintEngineSetup::Find()->stickerMode = false; }

void AnimEvents::EnableDrawing() {
  if (InScene(kDrawingScene)) PaintEngineSetup::Find()->EnableDrawing();
}

}  // namespace dawdle::sand
