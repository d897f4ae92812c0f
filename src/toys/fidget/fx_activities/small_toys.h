// The small toys of the toy shelf. Each does one thing when tapped.
#pragma once

#include "toys/fidget/fx_activities/fx_activities.h"

namespace dawdle::fx {

/// A tap sounds one of the toy's clips, gives a pulse, and plays the presets named "tap" on `moves`.
class ToyReaction : public Component {
 public:
  std::vector<AudioClip> clips;
  std::vector<Ref<dawdle::Object>> moves;

 private:
  void OnPointerDown() override;
};

/// Each stands on the floor at the origin, about 3 units wide.
Ref<Object> RubberDuck(Parent parent);
Ref<Object> DeskBell(Parent parent);
Ref<Object> YoYo(Parent parent);
Ref<Object> RolyPoly(Parent parent);

}  // namespace dawdle::fx
