/*
 * Builds paths and paints them with cairo on a bitmap that the sketch owns. Shape methods add to
 * the current path, and painting methods leave that path in place, so one shape can be filled and
 * then stroked. `_painted` links the two: painting sets it, and the next BeginShape then discards
 * the old path. Shadings are plain data until Dip turns them into a cairo source.
 */
#include "kit/art/sketch.h"

#include <cairo.h>

#include <utility>

namespace dawdle::kit {

Shading Shading::Linear(Vec2 from, Vec2 to, std::vector<Color> colors) {
  // The clear colour is just a start, as a Shading has no default constructor; the list replaces
  // it.
  Shading shading = kClear;
  shading.colors = std::move(colors);
  shading.from = from;
  shading.to = to;
  return shading;
}

Shading Shading::Radial(Vec2 center, float radius, std::vector<Color> colors, Vec2 focus) {
  // The first colour starts at the focus and the last is reached on the circle round `center`. Dip
  // tells the two kinds of gradient apart by the radius, so a radius of 0 would be painted as a
  // linear one.
  Shading shading = Linear(center + focus, center, std::move(colors));
  shading.radius = radius;
  return shading;
}

Sketch::Sketch(int width, int height) : _bitmap(width, height), _size(width, height) {
  cairo_set_line_cap(cairo(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cairo(), CAIRO_LINE_JOIN_ROUND);
}

void Sketch::BeginShape() {
  if (std::exchange(_painted, false)) cairo_new_path(cairo());
  // Without a new sub-path, cairo would join an arc to the end of the shape before it with a
  // straight line.
  cairo_new_sub_path(cairo());
}

Sketch& Sketch::Ellipse(Vec2 center, Vec2 radii, float degrees) {
  BeginShape();
  if (radii.x <= 0 || radii.y <= 0) return *this;  // cairo draws nothing more after a scale of zero.
  cairo_save(cairo());
  cairo_translate(cairo(), center.x, center.y);
  cairo_rotate(cairo(), Radians(degrees));
  cairo_scale(cairo(), radii.x, radii.y);
  cairo_arc(cairo(), 0, 0, 1, 0, kTau);
  cairo_close_path(cairo());
  // The path keeps its transformed points, while a later stroke gets an even width instead of one
  // stretched by the radii.
  cairo_restore(cairo());
  return *this;
}

Sketch& Sketch::RoundedRect(Vec2 center, Vec2 size, float radius) {
  BeginShape();
  // Keeps the corners from overlapping: a 40 by 10 shape with radius 8 gets 5.
  radius = std::min({radius, size.x / 2, size.y / 2});
  float angle = 0;
  // The order follows the angle: with y down, (1, 1) is the bottom right corner, whose arc runs
  // from 0 to 90 degrees. cairo_arc draws the straight sides between the corners.
  for (Vec2 side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    const Vec2 corner = center + side * (size / 2 - radius);
    cairo_arc(cairo(), corner.x, corner.y, radius, angle, angle + kPi / 2);
    angle += kPi / 2;
  }
  cairo_close_path(cairo());
  return *this;
}

Sketch& Sketch::Polygon(const std::vector<Vec2>& points, Vec2 offset) {
  BeginShape();
  for (Vec2 point : points) cairo_line_to(cairo(), point.x + offset.x, point.y + offset.y);
  cairo_close_path(cairo());
  return *this;
}

Sketch& Sketch::Line(const std::vector<Vec2>& points) {
  BeginShape();
  for (Vec2 point : points) cairo_line_to(cairo(), point.x, point.y);
  return *this;
}

Sketch& Sketch::Bow(Vec2 from, Vec2 control, Vec2 to) {
  BeginShape();
  // Expresses a quadratic curve as the cubic that cairo needs, with each handle two thirds of the
  // way to the control point.
  const Vec2 a = Lerp(from, control, 2 / 3.f), b = Lerp(to, control, 2 / 3.f);
  cairo_move_to(cairo(), from.x, from.y);
  cairo_curve_to(cairo(), a.x, a.y, b.x, b.y, to.x, to.y);
  return *this;
}

Sketch& Sketch::Arc(Vec2 center, float radius, float fromDegrees, float toDegrees) {
  BeginShape();
  cairo_arc(cairo(), center.x, center.y, radius, Radians(fromDegrees), Radians(toDegrees));
  return *this;
}

Sketch& Sketch::Text(const std::string& text, Vec2 center, float size) {
  BeginShape();
  _bitmap.AddText(text, center, size);
  return *this;
}

void Sketch::Dip(const Shading& shading) {
  _painted = true;
  const Color first = shading.colors.at(0);
  if (shading.colors.size() == 1) return cairo_set_source_rgba(cairo(), first.r, first.g, first.b, first.a);
  cairo_pattern_t* gradient =
      shading.radius > 0
          ? cairo_pattern_create_radial(shading.from.x, shading.from.y, 0, shading.to.x, shading.to.y, shading.radius)
          : cairo_pattern_create_linear(shading.from.x, shading.from.y, shading.to.x, shading.to.y);
  for (size_t i = 0; i < shading.colors.size(); ++i) {
    const Color color = shading.colors[i];
    // Three colours land at 0, 0.5 and 1. A single colour has returned above, so the divisor is
    // never 0.
    cairo_pattern_add_color_stop_rgba(gradient, i / (shading.colors.size() - 1.0), color.r, color.g, color.b, color.a);
  }
  cairo_set_source(cairo(), gradient);
  // The context holds its own reference to the gradient by now.
  cairo_pattern_destroy(gradient);
}

Sketch& Sketch::Fill(const Shading& shading) {
  Dip(shading);
  cairo_fill_preserve(cairo());
  return *this;
}

Sketch& Sketch::Stroke(const Shading& shading, float width) {
  Dip(shading);
  cairo_set_line_width(cairo(), width);
  cairo_stroke_preserve(cairo());
  return *this;
}

Sketch& Sketch::Shadow(float blur, Vec2 offset, Color color) {
  _painted = true;
  _bitmap.PaintBlurredPath(color, blur, offset);
  return *this;
}

Sketch& Sketch::Erase() {
  cairo_set_operator(cairo(), CAIRO_OPERATOR_CLEAR);
  Fill(kWhite);
  // The operator stays set on the context, so it must go back to the default or later painting
  // would erase too.
  cairo_set_operator(cairo(), CAIRO_OPERATOR_OVER);
  return *this;
}

Sketch& Sketch::Clip() {
  _painted = true;
  // Each clip narrows the one before, and Unclip lifts them all at once.
  cairo_clip_preserve(cairo());
  return *this;
}

Sketch& Sketch::Unclip() {
  cairo_reset_clip(cairo());
  return *this;
}

Sketch& Sketch::Background(const Shading& shading) {
  Dip(shading);
  cairo_paint(cairo());
  return *this;
}

Sketch& Sketch::Emoji(std::string_view emoji, Vec2 center, float size) {
  _bitmap.PaintEmoji(emoji, center, size);
  return *this;
}

}  // namespace dawdle::kit
