/*
 * Carries a breathing exercise from its settings through a countdown to its end. The base class
 * resets the panel each time it is enabled, runs the countdown and hands over to `BeginBreathing`.
 * After that the figure's tween or clip calls back at set points of the breath, and the exercises
 * change their words and counts in step with it. Whichever test ends a run calls `Complete`, which
 * lets the praise stay for a while before it tells the manager.
 */
#include "breathing/exercises.h"

namespace dawdle::breathing {
namespace {

void SetShown(std::initializer_list<Ref<Text>> labels, bool shown) {
  for (const Ref<Text>& label : labels) label->object()->SetActive(shown);
}

}  // namespace

void UiManagerBreathing::OnWake() {
  // The first manager stays and a later one removes itself.
  if (Instance) return Destroy(Ref<Component>(this));
  Instance = this;
}

void Exercise::OnEnable() {
  activitySettings->SetActive(true);
  mainActivity->SetActive(false);
  breathCounter = 1;
  ResetLabels();
}

// Tweens run on while hidden, and this one would go on counting breaths.
void Exercise::OnDisable() {
  if (animatingImage) StopPacing();
}

void Exercise::OnMinuteValueChanged() {
  currentMinutes = scroller->page() + 1;
  informationText->Show("{} Breathes, Estimated Duration: {} minutes", breaths(), currentMinutes);
}

void Exercise::OnStartClicked() {
  activitySettings->SetActive(false);
  mainActivity->SetActive(true);
  Run();
}

Sequence Exercise::Run() {
  BeginCountdown();
  // Shows 3, 2 and 1 for one `_countdownStep` each.
  for (int left = 3; left > 0; --left) {
    ShowCountdown(left);
    co_await Seconds(_countdownStep);
  }
  BeginBreathing();
}

Sequence Exercise::Complete() {
  completed();
  co_await Seconds(afterCompletionWait);
  UiManagerBreathing::Instance->OnActivityComplete(object());
}

Sequence EvenBreathing::CountPercent() {
  for (int percent = 1; percent <= 100; ++percent) {
    progressPercentage->Show("{} %", percent);
    // A hundred equal steps fill the chosen time: for 2 minutes each lasts 1.2 seconds. This
    // clock, and not the count of passes, ends the exercise.
    co_await Seconds(currentMinutes * 60 / 100.f);
  }
  Complete();
}

void EvenBreathing::InhaleExhaleShifter() {
  // There are two passes to a breath and the counter starts at 1. For 10 breaths the 19th pass
  // raises it to 20, and the 20th finds it there and rewinds the figure.
  if (breathCounter == 2 * breaths()) {
    Tween::Rewind(animatingImage->object());
  } else {
    ++breathCounter;
  }
  ToggleLabels();
}

void BalancedBreathingManager::ShowLabels(bool breathing) {
  SetShown({holdStillHeading, readyInstruction}, !breathing);
  SetShown({inhaleExhale, progressPercentage, inactivityInstruction}, breathing);
}

void BalancedBreathingManager::ResetLabels() {
  ShowLabels(false);
  inhaleExhale->text = "Exhale";
}

void BalancedBreathingManager::ShowCountdown(int seconds) {
  readyInstruction->Show("In {} seconds, inhale and exhale as directed", seconds);
}

void BalancedBreathingManager::BeginBreathing() {
  ShowLabels(true);
  CountPercent();
}

void MeditativeBreathing::ResetLabels() {
  SetShown({counter}, true);
  SetShown({inhaleText, exhaleText, progressPercentage}, false);
}

void MeditativeBreathing::BeginBreathing() {
  SetShown({counter}, false);
  SetShown({inhaleText, progressPercentage}, true);
  // Starts the figure afresh, in time with the "Inhale" that has just been shown.
  Tween::Restart(animatingImage->object());
  CountPercent();
}

void MeditativeBreathing::ToggleLabels() {
  // The visible label is the only record of the phase, so it is read before either label changes.
  const bool inhaled = inhaleText->object()->active();
  SetShown({inhaleText}, !inhaled);
  SetShown({exhaleText}, inhaled);
}

void ClipBreathing::ResetLabels() {
  SetShown({counter}, true);
  SetShown({breathCount, inhale, exhale, hold}, false);
}

void ClipBreathing::BeginBreathing() {
  SetShown({counter}, false);
  SetShown({breathCount}, true);
  animatingImage->Get<Animator>()->Play(kBreathClip);
}

void ClipBreathing::StopPacing() {
  if (const auto animator = animatingImage->Get<Animator>()) animator->Stop();
}

void ClipBreathing::AnimationStarted() {
  SetShown({breathCount}, true);
  breathCount->Show("Breath {}", breathCounter++);
}

void ClipBreathing::HideBreathCount() { SetShown({breathCount}, false); }

void ClipBreathing::AnimationCompleted() {
  // The counter is raised as each breath starts, so during the last of 10 breaths it already
  // stands at 11.
  if (breathCounter != breaths() + 1) return;
  StopPacing();
  Complete();
}

void ReverseBreathing::ResetLabels() {
  i = 1;  // The last run may have been left during an exhale.
  SetShown({counter}, true);
  SetShown({inhaleText, exhaleText, breathCount}, false);
}

void ReverseBreathing::BeginBreathing() {
  SetShown({counter}, false);
  SetShown({inhaleText, breathCount}, true);
  Tween::Restart(animatingImage->object());
  breathCount->Show("Breath {}", breathCounter);
}

void ReverseBreathing::InhaleExhaleShifter() {
  // `i` is 1 at the end of an inhale and 0 at the end of an exhale, so the count rises once a
  // breath, while its label is about to be hidden. For 10 breaths the last inhale raises the
  // counter to 11, and the end of the exhale after it completes the run.
  const bool inhaleEnded = i++ == 1;
  if (breathCounter == breaths() + 1) {
    Tween::Rewind(animatingImage->object());
    Complete();
  } else if (inhaleEnded) {
    breathCount->Show("Breath {}", ++breathCounter);
    i = 0;
  }
  Log::Debug("{}  - {}", breathCounter, i);
  const bool wasInhaling = inhaleText->object()->active();
  SetShown({inhaleText, breathCount}, !wasInhaling);
  SetShown({exhaleText}, wasInhaling);
}

}  // namespace dawdle::breathing
