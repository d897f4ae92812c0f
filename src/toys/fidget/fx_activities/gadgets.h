// The desk gadgets: each a few rounded parts, with a body of one colour that the palette changes and a part that
// turns while it is held.
#pragma once

#include "toys/fidget/fx_activities/fx_activities.h"

namespace dawdle::fx {

struct Gadget {
  Ref<Object> root;
  MaterialPtr body;  ///< What the palette recolours.
};

/// Each stands on the floor at the origin, about 3 units wide and 3.5 high.
Gadget Robot(Parent parent);
Gadget Lamp(Parent parent);
Gadget Owl(Parent parent);
Gadget Globe(Parent parent);

inline constexpr std::array kGadgetNames{"Robot", "Lamp", "Owl", "Globe"};
Gadget MakeGadget(int index, Parent parent);

}  // namespace dawdle::fx
