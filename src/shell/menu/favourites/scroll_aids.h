#pragma once

#include "platform/ui/scroll_view.h"
#include "shell/menu/favourites/selection_script.h"

namespace dawdle {

/// The "Side Slider" and the buttons "To End" and "To Top", which come in from the right while the list scrolls.
void AddScrollAids(Parent parent, Ref<ScrollView> list, Ref<SelectionScript> menu);

}  // namespace dawdle
