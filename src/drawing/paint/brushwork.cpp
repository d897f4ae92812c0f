// Setting up the canvas and the brush.
#include "drawing/paint/brushwork.h"

namespace dawdle::paint {
namespace {

// The one name that stands for the material's own `texture` field. Other names are looked up as
// shader properties.
constexpr std::string_view kMainTexture = "_MainTex";

}  // namespace

// The order matters: the size comes from the mask or `tex`, `CreateTexture` may replace it with
// that of the material's picture, and whatever is allocated or checked against the size comes
// after that.
void Brushwork::InitializeEverything() {
  pixelUVs.fill(Vec2(0));
  pixelUVOlds.fill(Vec2(0));
  if (createCanvasMesh) {
    CreateCanvasQuad();
  } else {
    // Missing parts are only logged, and the setup goes on.
    if (!Get<MeshCollider>()) Log::Error("MeshCollider is missing, won't be able to raycast to canvas object");
    if (!Get<MeshRenderer>() || !Get<MeshRenderer>()->mesh) {
      Log::Warning("Mesh or MeshFilter is missing, won't be able to see the canvas object");
    }
  }

  if (useMaskImage) SizeFromMask();
  // A mask that had to be dropped leaves the canvas as it would be without one.
  if (!useMaskImage) {
    texWidth = tex ? tex->width() : 0;
    texHeight = tex ? tex->height() : 0;
  }
  const auto renderer = Get<MeshRenderer>();
  if (targetTexture != kMainTexture && !(renderer && renderer->material.Has(targetTexture))) {
    Log::Error("Fatal error: Current shader doesn't have a property: '{}'", targetTexture);
  }
  CreateTexture();
  ClearImage();

  // Waits until the size is final, because a mask of another size is refused.
  if (useMaskImage) ReadMaskImage();
  // Taken after clearing, so undo starts from the clean canvas.
  if (undoEnabled) undoPixels = pixels;
  if (useLockArea) lockMaskPixels.assign(byteCount(), 0);
  ReadCurrentCustomBrush();
}

// Leaves the size alone if there is no mask or the material cannot use one, and switches
// `useMaskImage` off, which the caller tests again.
void Brushwork::SizeFromMask() {
  const std::string material = Get<MeshRenderer>() ? Get<MeshRenderer>()->material.name : "";
  if (!maskTex) {
    Log::Warning("maskImage is not assigned. Setting 'useMaskImage' to false");
    useMaskImage = false;
  } else if (material.starts_with("CanvasWithAlpha") || material.starts_with("CanvasDefault")) {
    for (const char* field : {"useMaskImage", "useMaskLayerOnly"}) {
      Log::Warning("CanvasWithAlpha and CanvasDefault materials do not support using MaskImage (layer). Disabling '{}'",
                   field);
    }
    maskTex = nullptr;
    useMaskImage = useMaskLayerOnly = false;
  } else {
    texWidth = maskTex->width();
    texHeight = maskTex->height();
    SetMaterialTexture("_MaskTex", maskTex);
  }
}

void Brushwork::CreateTexture() {
  // The picture found in the material becomes the clearing image. It must be read before `tex`
  // takes its place in the same property below.
  if (const TexturePtr picture = MaterialTexture()) {
    usingClearingImage = true;
    texWidth = picture->width();
    texHeight = picture->height();
    ReadClearingImage();
  }
  pixels.assign(byteCount(), 0);
  // With no size from any source there are no pixels and no texture, and `Upload` then does
  // nothing.
  tex = pixels.empty() ? nullptr : Texture::Create(texWidth, texHeight);
  if (!tex) return;
  tex->filter = filterMode;
  tex->wrap = Texture::Wrap::Clamp;
  SetMaterialTexture(targetTexture, tex);
}

void Brushwork::CreateCanvasQuad() {
  Vec3 scale(1);
  for (Ref<Object> above = object(); above; above = above->parent()) scale *= above->localScale();
  const Vec3 position = object()->position();
  // The corners are read with the object at the origin so that its position does not get into the
  // mesh, and the position is then put back.
  object()->SetPosition({});
  const std::array<Vec2, 4> corners = Get<UiRect>()->corners();
  object()->SetPosition(position);

  const auto quad = std::make_shared<Mesh>();
  // Divides by the scale of the object and all its parents, which drawing applies again. With a
  // total scale of 0.5, a corner at 300 is stored as 600.
  for (const Vec2 corner : corners) quad->positions.emplace_back(corner / Vec2(scale), 0);
  // Matches corners given as bottom left, top left, top right, bottom right.
  quad->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  quad->indices = {0, 1, 2, 0, 2, 3};
  quad->RecalculateNormals();
  Get<MeshRenderer>()->mesh = quad;
  object()->Add<MeshCollider>();
}

// Null if the renderer, the property or the texture is missing, which callers take as no picture.
TexturePtr Brushwork::MaterialTexture() const {
  const auto renderer = Get<MeshRenderer>();
  if (!renderer) return nullptr;
  if (targetTexture == kMainTexture) return renderer->material.texture;
  return renderer->material.Has(targetTexture) ? renderer->material.Get<TexturePtr>(targetTexture) : nullptr;
}

void Brushwork::SetMaterialTexture(const std::string& property, const TexturePtr& texture) const {
  const auto renderer = Get<MeshRenderer>();
  if (!renderer) return;
  if (property == kMainTexture) {
    renderer->material.texture = texture;
  } else {
    renderer->material.Set(property, texture);
  }
}

// A null texture fails too, with the same message.
bool Brushwork::CheckSize(const TexturePtr& texture, std::string_view what) const {
  if (texture && texture->width() == texWidth && texture->height() == texHeight) return true;
  Log::Error("BWK: The {} must be {} x {}, like the canvas", what, texWidth, texHeight);
  return false;
}

// A clearing image takes precedence over `clearColor`.
void Brushwork::ClearImage() {
  if (usingClearingImage) return ClearImageWithImage();
  if (!Fits(pixels)) return;
  const Pixel color = clearColor;
  for (uint8_t *byte = pixels.data(), *end = byte + pixels.size(); byte != end; byte += 4) std::memcpy(byte, &color, 4);
  Upload();
}

void Brushwork::ClearImageWithImage() {
  if (!Fits(clearPixels)) return;
  // A copy, so painting never touches the clearing image.
  pixels = clearPixels;
  Upload();
}

void Brushwork::ReadClearingImage() {
  // Once `CreateTexture` has run, the material holds `tex`, so a later call takes the canvas as
  // last uploaded for the clearing image.
  if (const TexturePtr picture = MaterialTexture(); CheckSize(picture, "clearing image"))
    clearPixels = BytesOf(*picture);
}

void Brushwork::ReadMaskImage() { SetDrawingMask(maskTex); }

void Brushwork::SetMaskTextureMode() {
  useLockArea = useMaskImage = true;
  if (SetDrawingMask(maskTex)) SetMaterialTexture("_MaskTex", maskTex);
}

void Brushwork::ReadCurrentCustomBrush() {
  // Without a brush, the bytes and sizes of the last one stay in use.
  if (!customBrush) return;
  customBrushWidth = customBrush->width();
  customBrushHeight = customBrush->height();
  customBrushBytes = BytesOf(*customBrush);
  customBrushWidthHalf = customBrushWidth / 2;
}

void Brushwork::ReadCurrentCustomPattern(const TexturePtr& patternTexture) {
  // Null keeps the pattern that was read before.
  if (!patternTexture) return;
  const int side = patternTexture->width();
  if (patternTexture->height() != side) return Log::Error("BWK: A pattern must be square");
  pattenTexture = patternTexture;
  customPatternWidth = customPatternHeight = side;
  patternBrushBytes.resize(4 * side * side);
  // Stored column by column, unlike the texture, so readers must index with x first. With a side
  // of 64, the pixel at x 2, y 3 goes from index 194 to 2 * 64 + 3 = 131, which is byte 524.
  for (int x = 0; x < side; ++x) {
    for (int y = 0; y < side; ++y)
      PutPixel(patternBrushBytes, 4 * (x * side + y), patternTexture->pixels()[y * side + x]);
  }
}

// Leaves `drawMode` as it is, whereas the vector and fill setters choose theirs.
bool Brushwork::SetBitmapBrush(TexturePtr brushTexture, BrushProperties brushType, bool isAditiveBrush,
                               bool brushCanDrawOnBlack, Color brushColor, bool usesLockMasks, bool useBrushAlpha,
                               const TexturePtr& brushPattern) {
  customBrush = std::move(brushTexture);
  ReadCurrentCustomBrush();
  canDrawOnBlack = brushCanDrawOnBlack;
  useAdditiveColors = isAditiveBrush;
  brushMode = brushType;
  paintColor = ToPixel(brushColor);
  useCustomBrushAlpha = useBrushAlpha;
  // One argument switches all three. The vector and fill setters pass theirs to `useLockArea`
  // alone.
  useThreshold = useMaskLayerOnly = useLockArea = usesLockMasks;
  ReadCurrentCustomPattern(brushPattern);
  return true;
}

bool Brushwork::SetVectorBrush(VectorBrush type, int size, Color brushColor, const TexturePtr& pattern,
                               bool isAditiveBrush, bool brushCanDrawOnBlack, bool usesLockMasks, bool useBrushAlpha) {
  drawMode = DrawMode::Default;
  vectorBrushType = type;
  ReadCurrentCustomPattern(pattern);
  // The pattern decides the mode. With one, `brushColor` is ignored and `paintColor` keeps its
  // value.
  brushMode = pattern ? BrushProperties::Pattern : BrushProperties::Default;
  if (!pattern) paintColor = ToPixel(brushColor);
  useCustomBrushAlpha = useBrushAlpha;
  canDrawOnBlack = brushCanDrawOnBlack;
  useAdditiveColors = isAditiveBrush;
  useLockArea = usesLockMasks;
  brushSize = size;
  return true;
}

bool Brushwork::SetFloodFIllBrush(Color floodColor, bool usesLockMasks) {
  drawMode = DrawMode::FloodFill;
  paintColor = ToPixel(floodColor);
  useLockArea = usesLockMasks;
  return true;
}

// Copies the picture into the canvas; `texture` itself is never shown or painted on.
bool Brushwork::SetDrawingTexture(const TexturePtr& texture) {
  if (!CheckSize(texture, "new picture")) return false;
  pixels = BytesOf(*texture);
  Upload();
  SetMaterialTexture(targetTexture, tex);
  // Where the quad was made from a `UiRect` and there is also an `Image`, the image takes over
  // showing `tex` and the renderer is switched off.
  if (const auto image = Get<Image>(); createCanvasMesh && image) {
    Get<MeshRenderer>()->SetEnabled(false);
    image->sprite = {tex};
    image->SetEnabled(true);
  }
  // The new picture becomes the start for undo, which would otherwise go back to the old one.
  if (undoEnabled) undoPixels = pixels;
  return true;
}

bool Brushwork::SetDrawingMask(const TexturePtr& texture) {
  if (!CheckSize(texture, "mask")) return false;
  maskPixels = BytesOf(*texture);
  return true;
}

// Gives a new texture even when the sprite fills its atlas, so the result can be changed without
// touching the atlas. An empty sprite gives null.
TexturePtr Brushwork::ConvertSpriteToTexture2D(const Sprite& sr) {
  if (!sr) return nullptr;
  const Texture& atlas = *sr.texture;
  // The region is in fractions, and a whole pixel must not be lost to their rounding.
  const glm::ivec2 corner(sr.region.min * atlas.size() + 1e-3f), size(sr.pixelSize() + 1e-3f);
  if (size == glm::ivec2(atlas.size())) return atlas.Clone();
  const TexturePtr part = Texture::Create(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) part->SetPixel(x, y, atlas.GetPixel(corner.x + x, corner.y + y));
  }
  return part;
}

TexturePtr Brushwork::GenerateDrawingMaskBasedOnTexture(const Texture& source) {
  const TexturePtr mask = Texture::Create(source.width(), source.height());
  // An alpha of 128 gives a clear pixel, 127 a black one.
  std::ranges::transform(source.pixels(), mask->pixels().begin(),
                         [](Pixel p) { return Pixel::From(p.a > 127 ? kClear : kBlack); });
  return mask;
}

void Brushwork::UpdateTexture() {
  // The flag is cleared before uploading, so a request made by a listener of `uploaded` is kept
  // for the next call.
  if (std::exchange(textureNeedsUpdate, false)) Upload();
}

// Finding what differs is far cheaper than sending the whole canvas to the graphics device.
void Brushwork::Upload() {
  if (!tex || !Fits(pixels) || tex->width() != texWidth || tex->height() != texHeight) return;
  auto* const shown = reinterpret_cast<uint8_t*>(tex->pixels().data());
  // Starts as an empty span that each differing row widens in steps of 8 until nothing outside it
  // differs. If only pixel 50 of a 100 wide canvas changed, `left` goes from 100 down to 44 and
  // `right` from 0 up to 56. Comparing zero pixels finds no difference, which ends both loops at
  // the borders.
  int left = texWidth, right = 0, bottom = texHeight, top = 0;
  for (int y = 0; y < texHeight; ++y) {
    const auto differs = [&](int x, int count) {
      return std::memcmp(shown + IndexOf(x, y), pixels.data() + IndexOf(x, y), 4 * count) != 0;
    };
    if (!differs(0, texWidth)) continue;
    while (differs(0, left)) left = std::max(left - 8, 0);
    while (differs(right, texWidth - right)) right = std::min(right + 8, texWidth);
    bottom = std::min(bottom, y);
    // One past the last differing row, as `right` is one past the last column.
    top = y + 1;
    // Must follow the comparisons, since it makes the row equal.
    std::memcpy(shown + IndexOf(0, y), pixels.data() + IndexOf(0, y), 4 * texWidth);
  }
  const PixelRect changed{left, bottom, right - left, top - bottom};
  // When nothing differs, nothing is sent and listeners are not called.
  if (changed.empty()) return;
  tex->Changed(changed);
  uploaded(changed);
}

void Brushwork::CopyUndoPixels(Bytes& destination) const {
  // Does nothing if the destination is too small, and a longer one keeps its tail. The caller has
  // to size it first.
  if (undoPixels.size() <= destination.size()) std::ranges::copy(undoPixels, destination.begin());
}

}  // namespace dawdle::paint
