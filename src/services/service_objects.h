#pragma once

#include "platform/scene/scene.h"
#include "services/settings.h"

namespace dawdle {

/// Adds the objects that carry analytics, the remote configuration and the ads. They outlive the scene.
void BuildServices(Scene& scene, const Settings& settings);

/// Takes services that have just woken as far as they can go without a frame, the user or the network, and asks for
/// `scene` in place of the splash.
void SkipSplashTo(std::string_view scene);

}  // namespace dawdle
