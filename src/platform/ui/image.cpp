/*
 * Turns an Image's fields into pieces for the Painter, with the shadow first so that the picture
 * lies over it. Paint describes the whole shape as one Box and then takes one of three ways: a fan
 * for radial fills, nine boxes for a sliced sprite, or a single part. A linear fill is applied
 * before the last two by narrowing the part, or by shortening the box. Areas grow by the painter's
 * fringe to leave room for soft edges.
 */
#include "platform/ui/image.h"

#include "platform/ui/painter.h"

namespace dawdle {
namespace {

Rect FitInside(const Rect& area, Vec2 shape) {
  // The smaller of the two scales wins: a shape of 50 by 50 in an area of 200 by 100 is scaled by
  // 2, not 4, and is centred.
  const Vec2 half = shape * std::min(area.size().x / shape.x, area.size().y / shape.y) / 2;
  return {area.center() - half, area.center() + half};
}

/// `covered` says that the box itself hides the middle of its shadow, which then need not be drawn.
void PaintShadow(Painter& painter, const DropShadow& shadow, const Painter::Box& box, bool covered) {
  // A radius such as kFullyRound is far larger than the box, and would shrink the hole below to
  // nothing.
  const float radius = std::min({box.radius, box.area.size().x / 2, box.area.size().y / 2});
  const Painter::Box shade{.area = {box.area.min + shadow.offset, box.area.max + shadow.offset},
                           .radius = std::max(radius, shadow.blur),
                           .blur = shadow.blur,
                           .color = shadow.color,
                           .farColor = shadow.color};
  const Rect outer = Grown(shade.area, shadow.blur + painter.fringe());
  // A rounded corner cuts in by 1 - 1/sqrt(2), about 0.293 of the radius, along each axis. An
  // inset of 0.3 therefore keeps the corners of the hole beneath the box.
  const Rect hole = Overlap(Grown(box.area, -0.3f * radius - painter.fringe()), outer);
  if (!covered || !HasArea(hole)) return painter.Part(shade, outer);
  // Full strips below and above, then the pieces to the left and right of the hole. They must not
  // overlap, or the translucent shadow would be drawn twice there.
  painter.Part(shade, {outer.min, {outer.max.x, hole.min.y}});
  painter.Part(shade, {{outer.min.x, hole.max.y}, outer.max});
  painter.Part(shade, {{outer.min.x, hole.min.y}, {hole.min.x, hole.max.y}});
  painter.Part(shade, {{hole.max.x, hole.min.y}, {outer.max.x, hole.max.y}});
}

// Builds a fan from the centre to the rectangle's outline. `sense` is -1 for clockwise.
void PaintSector(Painter& painter, const Painter::Box& box, float degrees, float sense) {
  const Vec2 half = box.area.size() / 2 + painter.fringe();
  std::vector<Vec2> fan{box.area.center()};
  auto reach = [&](float turned) {
    const Vec2 direction = Polar(90 + sense * turned);
    // Dividing by the larger component puts the point on a square, which `half` stretches to the
    // box. Turns of 45, 135 and so on thus hit the corners whatever the box's proportions.
    fan.push_back(box.area.center() + half * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  reach(0);
  // Without the corners in between, the fan would cut straight across them. A sector of 120
  // degrees gets points at 0, 45 and 120.
  for (float corner = 45; corner < degrees; corner += 90) reach(corner);
  reach(degrees);
  painter.Fan(box, fan);
}

void PaintSliced(Painter& painter, Painter::Box box, const Sprite& sprite, const Rect& part) {
  const Vec2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
  // Shrinks the borders when the box cannot hold both: borders of 20 and 20 in a width of 30 are
  // scaled by 0.75 to 15 each. The lower limit of 1 avoids dividing by zero when an axis has no
  // border.
  const Vec2 squeeze = glm::min(box.area.size() / glm::max(low + high, 1.f), 1.f);
  const Vec2 at[] = {box.area.min, box.area.min + low * squeeze, box.area.max - high * squeeze, box.area.max};
  const Vec2 texel = 1.f / sprite.texture->size();
  const Vec2 uv[] = {box.uv.min, box.uv.min + low * texel, box.uv.max - high * texel, box.uv.max};
  // Each of the nine cells is a box of its own, so rounding, border or gradient would be repeated
  // in every cell.
  box.radius = box.border = 0;
  box.farColor = box.color;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      box.area = {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
      box.uv = {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}};
      painter.Part(box, Overlap(Grown(box.area, painter.fringe()), part));
    }
  }
}

/// Cuts `part` down to the filled share. A long rounded bar is shortened instead, to keep its end round.
void ApplyLinearFill(FillMode fill, float amount, Painter::Box& box, Rect& part) {
  const int axis = fill == FillMode::FromBottom || fill == FillMode::FromTop;
  const bool fromLow = fill == FillMode::FromLeft || fill == FillMode::FromBottom;
  const float length = box.area.size()[axis], thickness = box.area.size()[1 - axis];
  auto cut = [&](Rect& rect, float kept) {
    if (fromLow) rect.max[axis] = box.area.min[axis] + kept;
    if (!fromLow) rect.min[axis] = box.area.max[axis] - kept;
  };
  const bool isBar = !box.texture && box.radius > 0 && length > 2 * thickness;
  // A bar is never shorter than it is thick. At 200 by 20, half full gives a box 100 long; at 0.05
  // the box stays 20 long and the part is cut to 10.
  if (isBar) cut(box.area, std::max(length * amount, thickness));
  if (!isBar || length * amount < thickness) cut(part, length * amount);
}

}  // namespace

void Image::Paint(Painter& painter, const Rect& area) {
  if (!HasArea(area) || !painter.Sees(Grown(area, shadow.blur + Length(shadow.offset)))) return;
  const float amount = fill == FillMode::None ? 1 : Clamp01(fillAmount);
  Painter::Box box{.area = sprite && keepAspect ? FitInside(area, sprite.pixelSize()) : area,
                   .radius = radius,
                   .border = border,
                   .color = color,
                   .farColor = gradientTo ? gradientTo->WithAlpha(gradientTo->a * color.a) : color,
                   .borderColor = borderColor,
                   .sideways = gradientSideways,
                   .texture = sprite.texture,
                   .uv = sprite.region};
  // A clear colour still draws if there is a border, which makes the ring.
  if (!(amount > 0) || (color.a <= 0 && border <= 0)) return;

  if (shadow.color.a > 0) {
    DropShadow faded = shadow;
    faded.color.a *= color.a;
    // The middle may be left out only beneath a solid, complete box. The far colour's alpha
    // already includes that of `color`, so testing it covers both ends of a gradient.
    PaintShadow(painter, faded, box, !sprite && amount == 1 && box.farColor.a * painter.alpha() >= 1);
  }
  if (amount < 1 && (fill == FillMode::Clockwise || fill == FillMode::Anticlockwise))
    return PaintSector(painter, box, 360 * amount, fill == FillMode::Clockwise ? -1 : 1);

  Rect part = Grown(box.area, painter.fringe());
  if (amount < 1) ApplyLinearFill(fill, amount, box, part);
  if (sprite && sprite.border != Vec4(0)) return PaintSliced(painter, box, sprite, part);
  // ApplyLinearFill may have shortened the box after `part` was made, so the part is limited to it
  // again.
  painter.Part(box, Overlap(part, Grown(box.area, painter.fringe())));
}

}  // namespace dawdle
