#pragma once

#include "platform/render/drawable.h"

namespace dawdle {

/// Draws a sprite in its object's xy plane, unlit and seen from both sides.
class SpriteRenderer : public Drawable {
 public:
  Sprite sprite;
  Color color;
  bool flipX = false, flipY = false;
  /// For another blend, a cut-off or a shader. Its texture, with scale and offset, is set from the sprite.
  Material material{.lit = false, .blend = Blend::Alpha, .doubleSided = true};

  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite sprite, int order = 0, Color color = kWhite);

  Bounds bounds() const override;
  void Collect(const Camera& camera, std::vector<DrawItem>& items) override;

 private:
  Mat4 QuadToWorld() const;
};

/// An unseen sprite whose solid part reveals or hides the drawables of its `maskGroup`: see `Drawable::masking`.
class SpriteMask : public SpriteRenderer {
 public:
  explicit SpriteMask(Sprite sprite = {}) : SpriteRenderer(std::move(sprite)) { masking = Masking::Mask; }
};

}  // namespace dawdle
