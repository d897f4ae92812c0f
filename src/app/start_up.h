#pragma once

#include <string>

#include "services/settings.h"

namespace dawdle {

/// Starts the app, after `Engine::Start`. With no scene it begins at the splash, as for a user. With one, the services
/// come up at once and that scene follows with no splash. The scene is asked for; `Engine::LoadNow` or the next frame
/// builds it. In a run that has begun already, it only goes to the scene and `settings` are not looked at.
void StartApp(Settings settings, const std::string& scene = {});

}  // namespace dawdle
