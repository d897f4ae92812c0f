// The painting engine as a component: it turns touches into paint and keeps a texture up to date.
#pragma once

#include "drawing/paint/pixel_painter.h"
#include "shell/shell.h"

namespace dawdle::paint {

class Brushwork;
class PaintUndoManager;

/// What one sample of the pointer does. `Default` is the vector stamp.
enum class DrawMode { Default, CustomBrush, FloodFill, Pattern };
enum class VectorBrush { Circle, Rectangular };

/// One stroke: the brush as it was, and the points it visited.
struct UStep {
  enum Type { kBitmap, kVector, kFill };

  Type type = kBitmap;
  BrushProperties brushMode{};
  DrawMode drawMode{};
  int brushSize = 0;
  TexturePtr brushTexture, patternTexture;
  bool useAdditiveColors = false, canDrawOnBlack = false;
  Color paintColor;
  bool useLockArea = false, useCustomBrushAlpha = false, connectBrushStrokes = false;
  bool useMaskLayerOnly = false, useTreshold = false, useMaskImage = false;
  float brushAlphaStrength = 0;
  std::vector<Vec2> drawCoordinates;
  VectorBrush vectorBrushType{};

  void SetStepPropertiesFromEngine(const Brushwork& paintEngine);
  /// Does not read the bytes of the brush or the pattern again.
  void SetPropertiesFromStep(Brushwork& paintEngine) const;
};

/// Goes on an object with a `MeshRenderer` and a `MeshCollider`. The canvas keeps the size it has on waking: that of
/// the material's texture, else of the mask, else of `tex`. Textures handed in are only ever read.
class Brushwork : public Component, public PixelPainter {
 public:
  using BrushProperties = paint::BrushProperties;
  using DrawMode = paint::DrawMode;
  using VectorBrush = paint::VectorBrush;
  static constexpr int kMaxFingers = 20;

  bool drawEnabled = false;
  DrawMode drawMode = DrawMode::CustomBrush;
  VectorBrush vectorBrushType = VectorBrush::Circle;
  bool connectBrushStokes = true;
  bool multitouchEnabled = false;
  /// Strokes are a band of the pattern on a band of the bitmap brush that is `lineEdgeSize` wider on each side.
  bool isLinePaint = false;
  int lineEdgeSize = 0;
  Ref<AudioSource> paintingSound;  ///< Optional; started by painting whenever it is idle.

  uint32_t paintLayerMask = ~0u;
  bool useAlternativeRay = false;  ///< Aims at `raySource` instead of the pointer.
  Ref<Object> raySource;

  bool createCanvasMesh = false;           ///< Makes mesh and collider from the object's `UiRect`.
  std::string targetTexture = "_MainTex";  ///< The material's main texture, or one of its properties.
  Texture::Filter filterMode = Texture::Filter::Point;
  TexturePtr tex;
  bool textureNeedsUpdate = false;
  Event<PixelRect> uploaded;  ///< The part of `tex` that has just changed.
  bool usingClearingImage = false;
  Bytes clearPixels;

  bool useMaskImage = false;
  TexturePtr maskTex, customBrush, pattenTexture;

  bool undoEnabled = false;
  Ref<PaintUndoManager> undoController;
  Bytes undoPixels;  ///< The picture that undo starts from.
  std::optional<UStep> drawUndoStep;

  // The stroke under way, in canvas pixels.
  Vec2 pixelUV{0}, pixelUVOld{0}, pixelUV_older{0};
  std::array<Vec2, kMaxFingers> pixelUVs{}, pixelUVOlds{};
  bool wentOutside = false;
  Touch touch;
  std::optional<RayHit> hit;

  void InitializeEverything();
  void CreateCanvasQuad();
  void ClearImage();
  void ClearImageWithImage();
  void ReadClearingImage();
  void ReadMaskImage();
  void SetMaskTextureMode();
  void ReadCurrentCustomBrush();
  /// One that is not square is refused with an error.
  void ReadCurrentCustomPattern(const TexturePtr& patternTexture);

  bool SetBitmapBrush(TexturePtr brushTexture, BrushProperties brushType, bool isAditiveBrush, bool brushCanDrawOnBlack,
                      Color brushColor, bool usesLockMasks, bool useBrushAlpha, const TexturePtr& brushPattern);
  bool SetVectorBrush(VectorBrush type, int size, Color brushColor, const TexturePtr& pattern, bool isAditiveBrush,
                      bool brushCanDrawOnBlack, bool usesLockMasks, bool useBrushAlpha);
  bool SetFloodFIllBrush(Color floodColor, bool usesLockMasks);
  /// Both log an error and give false for a texture that is not of the canvas's size.
  bool SetDrawingTexture(const TexturePtr& texture);
  bool SetDrawingMask(const TexturePtr& texture);

  static TexturePtr ConvertSpriteToTexture2D(const Sprite& sr);
  /// Opaque black where the source is mostly clear, and clear elsewhere.
  static TexturePtr GenerateDrawingMaskBasedOnTexture(const Texture& source);

  /// Uploads if `textureNeedsUpdate`.
  void UpdateTexture();
  void Upload();
  void CopyUndoPixels(Bytes& destination) const;

  void MousePaint();
  void MousePaint2();
  void TouchPaint();
  /// One stamp under an object, uploaded at once, whether or not drawing is on.
  void ImmediateDraw(Ref<Object> source);
  bool IsRaycastInsideMask(Vec3 screenPosition);
  /// The last press landed on a screen control, so it paints nothing wherever it goes.
  bool pressedControl() const { return _pressedControl; }

 private:
  void OnWake() override { InitializeEverything(); }
  void OnUpdate() override;

  void SizeFromMask();
  void CreateTexture();
  TexturePtr MaterialTexture() const;
  void SetMaterialTexture(const std::string& property, const TexturePtr& texture) const;
  bool CheckSize(const TexturePtr& texture, std::string_view what) const;

  bool Cast(Vec2 screenPoint);
  bool CastOnCanvas(Vec2 screenPoint);
  bool Aim();
  Vec2 CanvasPoint() const { return hit->uv * Vec2(texWidth, texHeight); }
  /// False for a mode that is none of the four.
  bool Stamp(glm::ivec2 at, VectorBrush shape);
  void WarnOfUnknownMode() const;
  void PaintSample();
  void JoinSamples();
  void PaintLineSegment();
  void BeginUndoStep();
  /// True if it started the sound.
  bool Feedback();

  bool _pressedControl = false;
};

}  // namespace dawdle::paint
