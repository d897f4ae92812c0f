#pragma once

#include "drawing/sand/menus.h"

namespace dawdle::sand {

/// The sticker menu, the toolbar with its trash, and the template of a sticker, all wired to `menus`.
void AddStickers(Scene& scene, Ref<MenuManager> menus);

}  // namespace dawdle::sand
