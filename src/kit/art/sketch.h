#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/art/bitmap.h"

namespace dawdle::kit {

/// What a shape is filled or stroked with: a colour, or a gradient through evenly spaced colours.
struct Shading {
  Shading(Color color) : colors{color} {}
  static Shading Linear(Vec2 from, Vec2 to, std::vector<Color> colors);
  /// `focus` shifts the first colour off the centre, as a highlight does.
  static Shading Radial(Vec2 center, float radius, std::vector<Color> colors, Vec2 focus = {});

  std::vector<Color> colors;
  Vec2 from, to;
  float radius = 0;
};

/// Draws flat art in code (see `Drawn`). Pixels from the TOP left, y down; degrees clockwise from +x.
/// Name one or more shapes, then paint them: `sketch.Circle(c, 40).Shadow().Fill(kCoral).Stroke(kWhite, 4);`
/// The next shape after painting starts afresh.
class Sketch {
 public:
  Sketch(int width, int height);

  Vec2 size() const { return _size; }
  Vec2 center() const { return _size / 2; }
  /// For whatever is missing here; include <cairo.h>.
  cairo_t* cairo() const { return _bitmap.cairo(); }

  Sketch& Circle(Vec2 center, float radius) { return Ellipse(center, Vec2(radius)); }
  Sketch& Ellipse(Vec2 center, Vec2 radii, float degrees = 0);
  Sketch& RoundedRect(Vec2 center, Vec2 size, float radius);
  /// A closed shape, such as a `kit::outline`, moved by `offset`.
  Sketch& Polygon(const std::vector<Vec2>& points, Vec2 offset = {});
  /// An open line through the points, to stroke.
  Sketch& Line(const std::vector<Vec2>& points);
  /// An open curve that bends toward `control`, to stroke.
  Sketch& Bow(Vec2 from, Vec2 control, Vec2 to);
  Sketch& Arc(Vec2 center, float radius, float fromDegrees, float toDegrees);
  /// The shape of one line of text in Quicksand, or of one `Icon("name")`, centred on what it covers.
  Sketch& Text(const std::string& text, Vec2 center, float size);

  Sketch& Fill(const Shading& shading);
  /// With round ends and corners.
  Sketch& Stroke(const Shading& shading, float width);
  /// A blurred copy that reaches 1.5 x `blur` beyond the shape: call it before `Fill`, and leave a margin.
  Sketch& Shadow(float blur = 10, Vec2 offset = {0, 6}, Color color = Color::Hex(0x2E3350, 0.25f));
  /// Cuts the shape out of what was painted so far.
  Sketch& Erase();
  /// Keeps later painting inside the shape, until `Unclip`.
  Sketch& Clip();
  Sketch& Unclip();

  /// Fills the whole picture.
  Sketch& Background(const Shading& shading);
  Sketch& Emoji(std::string_view emoji, Vec2 center, float size);

  TexturePtr ToTexture() const { return _bitmap.ToTexture(); }

 private:
  void BeginShape();
  void Dip(const Shading& shading);

  Bitmap _bitmap;
  Vec2 _size;
  bool _painted = false;
};

}  // namespace dawdle::kit
