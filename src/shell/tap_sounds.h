#pragma once

#include "platform/scene/scene.h"

namespace dawdle {

/// Has every button now at or under `root`, hidden or not, answer a click with a soft tap.
void AddTapSounds(Ref<Object> root);

}  // namespace dawdle
