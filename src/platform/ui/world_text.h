#pragma once

#include <string>

#include "platform/render/sprite_renderer.h"
#include "platform/ui/text.h"

namespace dawdle {

/// A picture of white text, `pixels` to the em, for printing on meshes and sprites. As a sprite its em is one unit.
Sprite TextSprite(std::string_view text, float pixels = 96, TextAlign align = TextAlign::Center);

/// Text in the 3D or 2D world, in its object's xy plane and read from -z. It has a sprite's `color` and
/// `sortingOrder`: `sign->Add<WorldText>("12", 0.6f, kWhite)`.
class WorldText : public SpriteRenderer {
 public:
  explicit WorldText(std::string text = "", float size = 0.5f, Color ink = Color::Hex(0x2E3350))
      : text(std::move(text)), size(size) {
    color = ink;
  }

  std::string text;
  float size;  ///< World units to the em.
  TextAlign align = TextAlign::Center;
  float pixels = 96;  ///< To the em; raise it for text that is shown very large.

  void Collect(const Camera& camera, std::vector<DrawItem>& items) override;

 private:
  void OnWake() override { Refresh(); }
  void OnLateUpdate() override { Refresh(); }
  void Refresh();

  std::string _drawnText;
  TextAlign _drawnAlign = TextAlign::Center;
  float _drawnPixels = -1;
  float _pixelsAnEm = 1;
};

}  // namespace dawdle
