#pragma once

#include <array>
#include <span>

#include "platform/ui/affine.h"
#include "platform/ui/draw_list.h"

namespace dawdle {

/// What a Graphic draws with. Points and lengths are in the space of its object.
class Painter {
 public:
  /// `pixels` is the size of the picture that shows the logical screen.
  Painter(DrawList& list, Vec2 pixels);
  /// Turns to another object. `clip` is on the screen.
  void MoveTo(const Affine& toScreen, const Rect& clip, float alpha);

  /// A whole sprite, or without one a plain quad: bottom left, top left, top right, bottom right.
  void Quad(const std::array<Vec2, 4>& corners, const Sprite& sprite, Color color);

  struct Box {
    Rect area;
    float radius = 0;
    float border = 0;
    float blur = 0;
    Color color, farColor;  ///< At the top and bottom, or with `sideways` at the left and right.
    Color borderColor = kClear;
    bool sideways = false;
    TexturePtr texture;
    Rect uv;
  };
  /// The part of a box that lies in a polygon, which must be a fan about its first point. The soft edge reaches
  /// `fringe()` and the blur beyond the box's area.
  void Fan(const Box& box, std::span<const Vec2> polygon);
  void Part(const Box& box, const Rect& part);

  struct Ink {
    float size;  ///< Of the em.
    Color color;
    float outline = 0;
    Color outlineColor;
  };
  void Letter(char32_t character, Vec2 pen, const Ink& ink);

  bool Sees(const Rect& area) const { return HasArea(Overlap(_toPixels.BoxAround(area), _clip)); }
  /// The size of one real pixel.
  float fringe() const { return 1 / _scale; }
  /// What the groups above have faded it to.
  float alpha() const { return _alpha; }

 private:
  Pixel Premultiplied(Color color) const;
  void Add(DrawList::Brush brush, const TexturePtr& texture, std::span<const DrawList::Vertex> fan);

  DrawList& _list;
  Affine _screenToPixels, _toPixels;
  Rect _clip;  ///< In real pixels.
  float _scale = 1;
  float _alpha = 1;
};

}  // namespace dawdle
