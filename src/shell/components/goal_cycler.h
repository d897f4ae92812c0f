#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace dawdle {

/// Takes a goal round a list of places, in turn.
class SetRandomGoal : public Component {
 public:
  Ref<Object> goal;
  /// Give them the goal's parent: after the first, their local positions are used.
  std::vector<Ref<Object>> goalPoses;
  int index = 0;

  void UpdateGoatPos();

 private:
  void OnStart() override;
};

/// Moves the goal on, with a pulse, whenever anything enters the trigger.
class GoalTrigger : public Component {
 public:
  Ref<SetRandomGoal> ref_SetRandomGoal;

 private:
  void OnTriggerEnter(Ref<Collider> other) override;
};

}  // namespace dawdle
