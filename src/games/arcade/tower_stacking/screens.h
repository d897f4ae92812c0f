#pragma once

#include "games/arcade/tower_stacking/ui_manager.h"

namespace dawdle::tower_stacking {

/// The readouts, the menu, and the skin, reward and share panels. `view` rests while the skins are shown.
Ref<UIManager> AddScreens(Scene& scene, Ref<Camera> view, int lives);
/// The coin and number that float up from a perfect landing.
Ref<Object> MakeCoinLabel(Parent canvas);

}  // namespace dawdle::tower_stacking
