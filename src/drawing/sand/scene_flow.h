// The way from the entry through the splash and the picker to the drawing, and back.
#pragma once

#include "drawing/sand/sand_state.h"

namespace dawdle::sand {

class IntroLoading : public Component {
 public:
  void LoadSpashScreen() { Scenes::Load(kSplashScene); }
};

/// Counts the launch, shows the six children of "ProgressBar" one by one, and goes on to the picker.
class SplashScene : public Component {
 public:
  std::string sceneToLoad;
  Ref<Object> progressBar;
  std::vector<Ref<Image>> loadingObjects;
  int myProgress = 0;
  int appStartedNumber = 0;

 private:
  void OnStart() override;
  Sequence ShowProgress();
};

/// The dissolve between the picker and the drawing. It is kept across scenes, and its first child is the cover.
class TransitionScreenScript : public Component {
 public:
  static inline PerRun<float> cutoff{1};  ///< 1 cuts the whole cover away, 0 none of it.

  Ref<Object> transitionScreen;
  Ref<MeshRenderer> meshRenderer;
  bool cutoffAnimating = false;

  static Ref<TransitionScreenScript> Find() { return Scene::Find("TransScreenHolder")->Get<TransitionScreenScript>(); }
  /// Covers the screen, then leads from the picker to the loading scene or from the drawing to the picker.
  /// Each of these two replaces a dissolve that is running.
  void TransitionScreenShow();
  void TransitionScreenHide();

 private:
  void OnWake() override;
  Sequence TSshowCoroutine();
  Sequence TShideCoroutine();
  Sequence StepCutoff(float from, float to);
  void Uncover();

  Sequence _dissolve, _steps;
};

/// Hands the chosen sand's pictures to `GlobalVariables` as it wakes.
class SandLoaderScript : public Component {
 public:
  std::vector<Sprite> brushSprite, brushEdge, sandBG;

 private:
  void OnWake() override;
};

/// For the events of animations.
class AnimEvents : public Component {
 public:
  void LoadScene() { Scenes::Load("Loading"); }
  void MenuIsOut();
  void DeactivateObject() { object()->SetActive(false); }
  void EnableDrawing();
};

}  // namespace dawdle::sand
