// Turns what SDL reports of fingers, mouse, keys and sensors into the engine's input.
#pragma once

#include <SDL.h>

namespace dawdle {

/// Those there are; none is no error.
void OpenSensors();
void FeedDeviceEvent(const SDL_Event& event, SDL_Window* window);

}  // namespace dawdle
