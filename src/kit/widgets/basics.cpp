/*
 * Builds the basic widgets in layers: Panel makes a bare rectangle, Label and Plate add text or an
 * image to one, and the rest call those and then adjust the component they get back. A change to
 * Label or Plate therefore reaches the widgets built on them, here and in the buttons and dialogs.
 */
#include "kit/widgets/basics.h"

namespace dawdle::kit {

Ref<Object> Hud(Parent parent, std::string name, int sortOrder) {
  return Canvas::Create(parent, std::move(name), sortOrder)->object();
}

Ref<Object> Panel(Parent parent, std::string name, const Place& place) {
  return UiRect::Create(parent, std::move(name), place)->object();
}

Ref<Text> Label(Parent parent, std::string name, const Place& place, std::string text, const LabelStyle& style) {
  const Ref<Text> label = Panel(parent, std::move(name), place)->Add<Text>();
  label->text = std::move(text);
  label->size = style.size;
  // Large text may shrink to 0.8 of kSmallText; text already smaller than that, to 0.8 of its own
  // size.
  label->minSize = std::min(style.size, kSmallText) * 0.8f;
  label->color = style.color;
  label->align = style.align;
  label->outline = style.outline.a > 0 ? style.size / 11 : 0;
  label->outlineColor = style.outline;
  return label;
}

Ref<Text> Symbol(Parent parent, std::string name, const Place& place, std::string_view icon, float size, Color color) {
  const Ref<Text> label = Label(parent, std::move(name), place.OrSize(Vec2(size)), Icon(icon), {size, color});
  // Replaces the minimum that Label has just derived from the size, so it has to come after that
  // call.
  label->minSize = 0;
  return label;
}

Ref<Image> Plate(Parent parent, std::string name, const Place& place, Color color, float radius) {
  const Ref<Image> image = Panel(parent, std::move(name), place)->Add<Image>();
  image->color = color;
  image->radius = radius;
  return image;
}

Ref<Image> Picture(Parent parent, std::string name, const Place& place, Sprite sprite, float radius) {
  // One given side decides the other.
  Vec2 natural = sprite.pixelSize();
  // A 200 x 100 sprite in a place of width 300 and no height is scaled by 1.5 to 300 x 150. An
  // empty sprite is skipped, as its sides could be zero divisors.
  for (int axis : {0, 1}) {
    if (sprite && place.size[axis] > 0) natural *= place.size[axis] / natural[axis];
  }
  const Ref<Image> image = Plate(parent, std::move(name), place.OrSize(natural), kWhite, radius);
  // A sprite with a border may stretch to the place's size instead. The border is read before the
  // sprite is moved away below.
  image->keepAspect = sprite.border == Vec4(0);
  image->sprite = std::move(sprite);
  return image;
}

Ref<Image> Card(Parent parent, std::string name, const Place& place, Color color, float radius) {
  const Ref<Image> card = Plate(parent, std::move(name), place, color, radius);
  card->shadow = kSoftShadow;
  card->blocksTouches = true;
  return card;
}

Ref<Image> Dimmer(Parent parent, std::string name) {
  const Ref<Image> dimmer = Plate(parent, std::move(name), Place::Fill(), kDimmer);
  dimmer->blocksTouches = true;
  return dimmer;
}

Ref<Image> Wallpaper(Parent parent, std::string name, Color top, Color bottom) {
  const Ref<Image> sheet = Plate(parent, std::move(name), Place::Fill(), top);
  sheet->gradientTo = bottom;
  return sheet;
}

}  // namespace dawdle::kit
