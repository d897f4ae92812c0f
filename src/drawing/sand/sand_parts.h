// Pieces that several of the sand drawing's scenes are built from.
#pragma once

#include "drawing/sand/menus.h"

namespace dawdle::sand {

/// Sorting orders under the stickers, which count up from 1.
enum Order { kStrokesOrder = -30, kSeaOrder = -20, kCrestOrder = -10 };

/// Camera and sound, the sand "BackgroundPlane", and the kept objects unless an earlier scene has made them.
void AddBeach(Scene& scene, int sand = 0);
/// The object "WaterPlane", with its edge at the parent's origin. Its animator makes it lap.
Ref<Animator> AddSea(Parent parent);

/// The "Canvas" of the picker and of the drawing, with its children "Menus" and "PopUps".
Ref<MenuManager> AddCanvas(Scene& scene);
/// Makes an object a `MenuSand` whose `holder` pops in and fades out.
void MakePanel(Ref<Object> panel, Ref<Object> holder);
/// Gives a sand's or a sticker's button its first child, the padlock.
void AddPadlock(Ref<Object> item);
/// Has every button under `root` click through the sound manager.
void AddClickSounds(Ref<Object> root, Ref<MenuManager> menus);

// Hidden popups under `menus->popups`.
void AddRatePopUp(Ref<MenuManager> menus);
void AddMessagePopUp(Ref<MenuManager> menus);
void AddDialogPopUp(Ref<MenuManager> menus, kit::ClickAction onYes);

}  // namespace dawdle::sand
