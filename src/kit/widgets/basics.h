// Things to look at. Every widget takes a parent under a canvas, its object's name and a Place, and returns its main
// component; `->object()` is its object and `->rect()` its rectangle. Of these only Card and Dimmer stop touches.
#pragma once

#include "kit/widgets/theme.h"
#include "platform/ui/ui.h"

namespace dawdle::kit {

/// A canvas: the parent of other widgets.
Ref<Object> Hud(Parent parent, std::string name = "Canvas", int sortOrder = kHudOrder);
/// An invisible rectangle that groups others.
Ref<Object> Panel(Parent parent, std::string name, const Place& place = Place::Fill());

struct LabelStyle {
  float size = 48;
  Color color = kInk;
  TextAlign align = TextAlign::Center;
  Color outline = kClear;  ///< For text over a busy picture.
};
/// With a size, the text wraps and shrinks to fit it; without, it is aligned on the place's point.
Ref<Text> Label(Parent parent, std::string name, const Place& place, std::string text, const LabelStyle& style = {});
/// A Material icon, by name.
Ref<Text> Symbol(Parent parent, std::string name, const Place& place, std::string_view icon, float size = 64,
                 Color color = kInk);

/// Keeps the sprite's shape within the place's size, which defaults to its pixels.
Ref<Image> Picture(Parent parent, std::string name, const Place& place, Sprite sprite, float radius = 0);
/// A flat box; kFullyRound makes a disc or a pill.
Ref<Image> Plate(Parent parent, std::string name, const Place& place, Color color, float radius = 0);
/// A rounded box with a soft shadow.
Ref<Image> Card(Parent parent, std::string name, const Place& place, Color color = kWhite, float radius = 48);
/// Darkens its whole parent.
Ref<Image> Dimmer(Parent parent, std::string name = "Dimmer");
/// Covers its whole parent, from one colour at the top to another at the bottom.
Ref<Image> Wallpaper(Parent parent, std::string name, Color top, Color bottom);

}  // namespace dawdle::kit
