/*
 * Entering the trigger calls `UpdateGoatPos`, which steps the index and wraps it: three places go
 * 0, 1, 2, 0.
 */
#include "shell/components/goal_cycler.h"

#include "shell/settings/sound_and_vibration.h"

namespace dawdle {

// `at` throws on an empty list, so at least one place is needed.
void SetRandomGoal::OnStart() { goal->SetPosition(goalPoses.at(index)->position()); }

void SetRandomGoal::UpdateGoatPos() {
  if (++index >= std::ssize(goalPoses)) index = 0;
  goal->SetLocalPosition(goalPoses.at(index)->localPosition());
}

void GoalTrigger::OnTriggerEnter(Ref<Collider> other) {
  VibrateMedium();
  ref_SetRandomGoal->UpdateGoatPos();
}

}  // namespace dawdle
