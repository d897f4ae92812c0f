// The finger, the eraser and the wave.
#pragma once

#include "drawing/paint/brushwork.h"
#include "drawing/sand/sand_state.h"

namespace dawdle::sand {

inline constexpr int kCanvasSide = 1024;

/// Sets the painting engine up for the chosen sand, and keeps the menu out of a stroke's way.
class PaintEngineSetup : public Component {
 public:
  static inline PerRun<bool> clearMode;
  static inline PerRun<int> brushSize{1};  ///< As on the slider; the eraser is ten times as large.

  Ref<paint::Brushwork> paintEngine;
  Ref<Object> mainMenu;
  Sprite pencilTool, eraseTool;
  bool stickerMode = false;  ///< A sticker is being edited, so the menu stays away.

  Sprite brushSprite, brushEdge, sandBG;
  TexturePtr brushTexture, brushEdgeTexture, sandBgTexture, drawTexture;
  Ref<Object> sandBGholder, drawClearButton;
  bool menuTriggerSent = false;

  static Ref<PaintEngineSetup> Find() { return Scene::Find("PaintArea/PaintPanel")->Get<PaintEngineSetup>(); }
  static TexturePtr GenerateTransparentTex(int width, int height) { return Texture::Create(width, height); }

  void LoadSandVariables();
  void SetThisSetup();
  void ResetTexture();
  void ToggleClearDraw();
  void SetBrushSize(int size);
  /// Off at once, on a moment later.
  void SetDrawEnabled(bool on);
  void EnableDrawing() { paintEngine->drawEnabled = true; }
  void SetMenuShown(bool shown) { mainMenu->Get<Animator>()->SetFlag("MenuShown", shown); }
  /// The menu's two columns of buttons.
  void SetMenuButtonsActive(bool active);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void ApplyBrushSize();
};

/// Wipes the picture under a wave, which floats the stickers on its way in and takes them on its way out.
/// Its object has the body that the collider of `waveHolder` belongs to.
class WaveManagerScript : public Component {
 public:
  Ref<Object> waveHolder, mainMenu, paintArea;
  Ref<Object> brushTransform;  ///< A band across the canvas is erased under it.
  Ref<paint::Brushwork> paintEngine;

  void WaveClear();
  void StartDrawLoop();
  void ImmediateDraw();
  void CancelDrawLoop();
  void ReactivateButtons();

 private:
  void OnStart() override;
  void OnTriggerEnter2D(Ref<Collider2D> other) override;
  Sequence GiveBack();
  Sequence DestroyLater(Ref<Object> sticker);
};

}  // namespace dawdle::sand
