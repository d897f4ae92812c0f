#pragma once

#include "platform/scene/scene.h"

namespace dawdle {

/// The app's name under a little pop-it that presses itself.
void BuildSplash(Scene& scene);

}  // namespace dawdle
