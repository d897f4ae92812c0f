// The five guided exercises. Each is the component of a panel, which closes itself when the exercise is over.
#pragma once

#include "shell/shell.h"

namespace dawdle::breathing {

class UiManagerBreathing : public Component {
 public:
  static inline Ref<UiManagerBreathing> Instance;

  Ref<Object> balancedBreathingPanel, calmBreathingPanel, four78Breathing, threeDBreathing, reverseBreathing;

  void OnBalanceBreathingClicked() { balancedBreathingPanel->SetActive(true); }
  void OnCalmBreathingClicked() { calmBreathingPanel->SetActive(true); }
  void OnFour78BreathingClicked() { four78Breathing->SetActive(true); }
  void OnThreeDBreathingClicked() { threeDBreathing->SetActive(true); }
  void OnReverseBreathingClicked() { reverseBreathing->SetActive(true); }
  void OnActivityComplete(Ref<Object> panel) { panel->SetActive(false); }

 private:
  void OnWake() override;
};

/// Choosing the minutes, a countdown from three, the breathing, and a pause before the panel closes.
class Exercise : public Component {
 public:
  const int breathsPerMinute;
  Ref<Object> activitySettings, mainActivity;
  Ref<PageSnap> scroller;  ///< Its first page is one minute.
  Ref<Text> informationText;
  Ref<Image> animatingImage;  ///< Carries a preset tween of half a breath, or an animator with `kBreathClip`.
  float afterCompletionWait = 3;
  int currentMinutes = 1;
  int breathCounter = 1;
  Event<> completed;  ///< As the pause before closing begins.

  float breathSeconds() const { return 60.f / breathsPerMinute; }
  void OnMinuteValueChanged();
  void OnStartClicked();

 protected:
  Exercise(int breathsPerMinute, float countdownStep)
      : breathsPerMinute(breathsPerMinute), _countdownStep(countdownStep) {}

  int breaths() const { return breathsPerMinute * currentMinutes; }
  Sequence Complete();

 private:
  virtual void ResetLabels() = 0;
  virtual void ShowCountdown(int seconds) = 0;
  virtual void BeginBreathing() = 0;
  virtual void BeginCountdown() {}
  virtual void StopPacing() { Tween::Rewind(animatingImage->object()); }

  void OnEnable() override;
  void OnDisable() override;
  Sequence Run();

  float _countdownStep;
};

/// Seven breaths a minute, with the time shown as a percentage.
class EvenBreathing : public Exercise {
 public:
  Ref<Text> progressPercentage;

  /// At the end of each half-breath.
  void InhaleExhaleShifter();

 protected:
  EvenBreathing() : Exercise(7, 1.4285f) {}
  Sequence CountPercent();

 private:
  virtual void ToggleLabels() = 0;
};

/// Its first half-breath, an exhale, runs during the countdown.
class BalancedBreathingManager : public EvenBreathing {
 public:
  Ref<Text> holdStillHeading, readyInstruction, inhaleExhale, inactivityInstruction;

 private:
  void ResetLabels() override;
  void BeginCountdown() override { Tween::Restart(animatingImage->object()); }
  void ShowCountdown(int seconds) override;
  void BeginBreathing() override;
  void ToggleLabels() override { inhaleExhale->text = inhaleExhale->text == "Exhale" ? "Inhale" : "Exhale"; }
  void ShowLabels(bool breathing);
};

class MeditativeBreathing : public EvenBreathing {
 public:
  Ref<Text> counter, inhaleText, exhaleText;

 private:
  void ResetLabels() override;
  void ShowCountdown(int seconds) override { counter->Show(seconds); }
  void BeginBreathing() override;
  void ToggleLabels() override;
};

inline constexpr const char* kBreathClip = "Breath";

/// Paced by a looping clip of one whole breath, which also shows and hides `inhale`, `hold` and `exhale`.
class ClipBreathing : public Exercise {
 public:
  Ref<Text> counter, breathCount, inhale, exhale, hold;

  void AnimationStarted();
  void HideBreathCount();
  void AnimationCompleted();

 protected:
  explicit ClipBreathing(int breathsPerMinute) : Exercise(breathsPerMinute, 1) {}

 private:
  void ResetLabels() override;
  void ShowCountdown(int seconds) override { counter->Show(seconds); }
  void BeginBreathing() override;
  void StopPacing() override;
};

class Four78Breathing : public ClipBreathing {
 public:
  Four78Breathing() : ClipBreathing(4) {}
};

class ThreeDBreathing : public ClipBreathing {
 public:
  ThreeDBreathing() : ClipBreathing(5) {}
};

/// Beside the clip: hands its events to the exercise.
class AnimatingImage : public Component {
 public:
  Ref<ClipBreathing> breathing;

  void AnimationStarted() { breathing->AnimationStarted(); }
  void HideBreathCount() { breathing->HideBreathCount(); }
  void AnimationCompleted() { breathing->AnimationCompleted(); }
};

class ThreeDBreathingAnimatingImage : public AnimatingImage {};

class ReverseBreathing : public Exercise {
 public:
  Ref<Text> counter, breathCount, inhaleText, exhaleText;
  int i = 1;  ///< 1 while inhaling, 0 while exhaling.

  ReverseBreathing() : Exercise(6, 1) {}
  /// At the end of each half-breath.
  void InhaleExhaleShifter();

 private:
  void ResetLabels() override;
  void ShowCountdown(int seconds) override { counter->Show(seconds); }
  void BeginBreathing() override;
};

}  // namespace dawdle::breathing
