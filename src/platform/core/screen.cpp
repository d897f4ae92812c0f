/*
 * Passes the wish to stay awake on to SDL's screen saver switch.
 */
#include "platform/core/screen.h"

#include <SDL.h>

namespace dawdle {

void Screen::KeepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

}  // namespace dawdle
