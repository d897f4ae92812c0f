/*
 * Configures one shared `Brushwork` engine for drawing, erasing and the wave. `PaintEngineSetup`
 * gives it the chosen sand's textures, scales its brush and moves the menu aside during a stroke.
 * `WaveManagerScript` borrows the same engine to erase in time with the sea's animation, then has
 * the setup restore the brush. Stickers meet the wave through trigger contacts and are destroyed
 * after it has gone. The hand-over runs on delayed calls with fixed times, which have to agree
 * with the 3.35 s of the "WaterPlane" state.
 */
#include "drawing/sand/drawing_tools.h"

#include "drawing/sand/stickers.h"

namespace dawdle::sand {
namespace {

using paint::Brushwork;

constexpr int kEraserFactor = 10;
constexpr float kSideBand = 130, kBottomBand = 150;

// Shared by the eraser tool and the wave, which differ in shape. Size and `isLinePaint` are left
// to the caller.
void UsePlainEraser(Brushwork& engine, paint::VectorBrush shape) {
  engine.paintColor = {0, 0, 0, 0};
  engine.brushMode = paint::BrushProperties::Default;
  engine.drawMode = paint::DrawMode::Default;
  engine.vectorBrushType = shape;
}

}  // namespace

// The sprites in `GlobalVariables` must be set by now. They are converted to textures before
// `SetThisSetup`, which passes those textures to the engine.
void PaintEngineSetup::OnStart() {
  clearMode = false;
  LoadSandVariables();
  brushTexture = Brushwork::ConvertSpriteToTexture2D(brushSprite);
  brushEdgeTexture = Brushwork::ConvertSpriteToTexture2D(brushEdge);
  sandBgTexture = Brushwork::ConvertSpriteToTexture2D(sandBG);
  brushSize = 1;
  SetThisSetup();
  drawClearButton = Scene::Find("Canvas/Menus/MainMenu/RightButtonsHolder")->child(1);
}

void PaintEngineSetup::LoadSandVariables() {
  brushSprite = *GlobalVariables::BrushSprite;
  brushEdge = *GlobalVariables::BrushEdge;
  sandBG = *GlobalVariables::SandBg;
}

void PaintEngineSetup::SetThisSetup() {
  sandBGholder = Scene::Find("BackgroundPlane");
  kit::MaterialOf(sandBGholder).texture = sandBgTexture;
  paintEngine->ReadCurrentCustomPattern(brushTexture);
  // The brush is assigned first because the next call reads it from this field.
  paintEngine->customBrush = brushEdgeTexture;
  paintEngine->ReadCurrentCustomBrush();
  paintEngine->brushSize = brushSize;
  paintEngine->lineEdgeSize = 2 * brushSize;
  paintEngine->paintColor = {255, 0, 0, 255};
  paintEngine->useAdditiveColors = false;
  paintEngine->isLinePaint = true;
  ResetTexture();
  // Drawing stays off for the first 0.2 s and then starts without a further call.
  After("EnableDrawing", 0.2f, [this] { EnableDrawing(); });
}

void PaintEngineSetup::ResetTexture() {
  drawTexture = GenerateTransparentTex(kCanvasSide, kCanvasSide);
  paintEngine->SetDrawingTexture(drawTexture);
}

// Switches between pencil and eraser and shows the tool now in use on the button. At slider size 7
// the engine's brush goes from 7 to 70 and back to 7. Two calls in a row end in the mode they
// began with, which `CancelDrawLoop` relies on.
void PaintEngineSetup::ToggleClearDraw() {
  clearMode = !clearMode;
  if (clearMode) UsePlainEraser(*paintEngine, paint::VectorBrush::Circle);
  paintEngine->isLinePaint = !clearMode;
  ApplyBrushSize();
  drawClearButton->child(0)->Get<Image>()->sprite = clearMode ? eraseTool : pencilTool;
}

// Keeps the slider's own size, so that a later change of tool can scale it afresh. The line's edge
// follows that size, not the tenfold one.
void PaintEngineSetup::SetBrushSize(int size) {
  brushSize = size;
  paintEngine->lineEdgeSize = 2 * size;
  ApplyBrushSize();
}

void PaintEngineSetup::ApplyBrushSize() { paintEngine->brushSize = brushSize * (clearMode ? kEraserFactor : 1); }

void PaintEngineSetup::SetDrawEnabled(bool on) {
  if (on) {
    After("EnableDrawing", 0.05f, [this] { EnableDrawing(); });
  } else {
    paintEngine->drawEnabled = false;
  }
  Log::Debug("Set draw enabled {}", paintEngine->drawEnabled);
}

void PaintEngineSetup::SetMenuButtonsActive(bool active) {
  mainMenu->child(0)->SetActive(active);
  mainMenu->child(1)->SetActive(active);
}

// Sends the menu away once per stroke, when the finger comes under it, and brings it back on
// release. A stroke that reaches x = 100 is inside the side band of 130; moving on to x = 500
// leaves the menu away until the finger lifts. `std::exchange` stands last in the condition so
// that the flag is set only by a stroke that really is under the menu.
void PaintEngineSetup::OnUpdate() {
  if (InputBlocked() || !paintEngine->drawEnabled) return;
  const Vec2 at = Input::PointerPosition();
  const bool underMenu = at.x < kSideBand || at.x > Screen::kWidth - kSideBand || at.y < kBottomBand;
  const bool painting = Input::PointerHeld() && !paintEngine->pressedControl();
  if (painting && underMenu && !std::exchange(menuTriggerSent, true)) SetMenuShown(false);
  if (Input::PointerUp()) {
    if (!stickerMode) SetMenuShown(true);
    menuTriggerSent = false;
  }
}

void WaveManagerScript::OnStart() {
  paintEngine = paintArea->child(0)->Get<Brushwork>();
  // Hides the crest and the edge's collider, so that stickers are touched only while a wave runs.
  waveHolder->SetActive(false);
}

// Starts three things side by side: the sea's animation, the erasing, which ends at 2.1 s just
// after the turn, and `GiveBack`, which ends it all at 3.35 s. The menu is hidden by scale, and
// the wave's button with it.
void WaveManagerScript::WaveClear() {
  GlobalVariables::WaveShown = true;
  SoundManagerSand::Instance->Play_WaveSound();
  waveHolder->SetActive(true);
  mainMenu->SetLocalScale(0);
  Scene::Find("WaterPlane")->Get<Animator>()->SetTrigger("WaterPlane");
  StartDrawLoop();
  After("CancelDrawLoop", 2.1f, [this] { CancelDrawLoop(); });
  // Must come before `GiveBack`, or it would stop the new sequence as well. Stickers still waiting
  // in `DestroyLater` from an earlier wave remain children of the area, and this wave's end
  // collects them again.
  StopSequences();
  GiveBack();
}

void WaveManagerScript::StartDrawLoop() {
  // The canvas lies on its side, so the brush's height runs across the screen. Its 1500 is more
  // than `kCanvasSide`, 1024, so the band spans the picture.
  UsePlainEraser(*paintEngine, paint::VectorBrush::Rectangular);
  paintEngine->customBrushWidth = 200;
  paintEngine->customBrushHeight = 1500;
  ImmediateDraw();
}

void WaveManagerScript::ImmediateDraw() {
  paintEngine->ImmediateDraw(brushTransform);
  // Calls itself again under a name, and goes on until `CancelCalls` is given that name. On its
  // way in the front covers about 0.6 units between two stamps.
  After("ImmediateDraw", 0.06f, [this] { ImmediateDraw(); });
}

// Runs at 2.1 s and again from `GiveBack`; the second run finds no loop left and restores the same
// brush.
void WaveManagerScript::CancelDrawLoop() {
  CancelCalls("ImmediateDraw");
  // There and back, which gives the engine the brush it had before the wave.
  const auto setup = PaintEngineSetup::Find();
  setup->ToggleClearDraw();
  setup->ToggleClearDraw();
}

Sequence WaveManagerScript::GiveBack() {
  co_await Seconds(3.35f);
  CancelDrawLoop();
  ReactivateButtons();
}

void WaveManagerScript::ReactivateButtons() {
  // The toolbar would otherwise be left with nothing to finish.
  if (const auto toolbar = Scene::Find<StickerNav>()) toolbar->Done();
  // Child 0 is the paint panel, so the stickers start at 1. The list does not shrink during the
  // loop, because `DestroyLater` waits 2 s before it destroys anything.
  for (int i = 1; i < paintArea->childCount(); ++i) DestroyLater(paintArea->child(i));
  mainMenu->SetLocalScale(1);
  waveHolder->SetActive(false);
  paintEngine->drawEnabled = true;
  GlobalVariables::WaveShown = false;
}

Sequence WaveManagerScript::DestroyLater(Ref<Object> sticker) {
  sticker->Get<StickerDrag>()->washedAway = true;
  co_await Seconds(2);
  // Taken off the shared list first, so that the list never holds a destroyed sticker.
  std::erase(*StickerDrag::stickersList, sticker);
  Destroy(sticker);
}

// The first contact, on the way in, makes a sticker float; the next, on the way out, washes it
// away. `std::exchange` tells them apart by returning the flag's earlier value. The tagged
// collider sits three levels below the object with `StickerDrag`.
void WaveManagerScript::OnTriggerEnter2D(Ref<Collider2D> other) {
  if (other->object()->tag != kStickerTag) return;
  const Ref<Object> sticker = other->object()->parent()->parent()->parent();
  const bool afloat = std::exchange(sticker->Get<StickerDrag>()->stickerTriggered, true);
  sticker->Get<Animator>()->SetTrigger(afloat ? "StickerWashAway" : "StickerFloat");
}

}  // namespace dawdle::sand
