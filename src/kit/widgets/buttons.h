// Things to press, slide and type in. An `onClick` given here lives as long as the button.
#pragma once

#include <functional>

#include "kit/widgets/basics.h"

namespace dawdle::kit {

using ClickAction = std::function<void()>;

struct ButtonStyle {
  Color color = kWhite;
  Color ink = kClear;  ///< Clear: white or kInk, whichever reads better.
  float textSize = 0;  ///< 0: to suit the height.
  std::string icon;    ///< A Material icon before a pill's text.
  float radius = kFullyRound;
};

/// Buttons tap softly when clicked. This ends that for all under `root`, in a game that sounds its own.
void SilenceTaps(Ref<Object> root);

/// A disc, 126 wide by default, with a Material icon in its child "Icon".
Ref<Button> RoundButton(Parent parent, std::string name, const Place& place, std::string_view icon,
                        ClickAction onClick = {}, const ButtonStyle& style = {});
/// A text button, by default 126 high and as wide as its text needs. The text is its child "Label".
/// `{.color = kAccent}` makes the main button of a screen.
Ref<Button> Pill(Parent parent, std::string name, const Place& place, std::string text, ClickAction onClick = {},
                 const ButtonStyle& style = {});
/// A card, 180 square by default, with a picture in its child "Picture".
Ref<Button> PictureButton(Parent parent, std::string name, const Place& place, Sprite sprite, ClickAction onClick = {},
                          Color color = kWhite);
/// Makes any widget a button.
Ref<Button> Clickable(Ref<Object> object, ClickAction onClick = {});

/// An on/off switch, 150 x 84 by default.
Ref<Toggle> Switch(Parent parent, std::string name, const Place& place, bool on,
                   std::function<void(bool)> onChanged = {});

struct SliderStyle {
  float min = 0, max = 1, value = 0;
  bool wholeNumbers = false;
  SlideDirection direction = SlideDirection::Rightwards;
  Color color = kAccent;
};
/// 640 long by default. Its images are "Background", "Fill Area/Fill" and "Handle Slide Area/Handle".
Ref<Slider> SliderBar(Parent parent, std::string name, const Place& place, const SliderStyle& style = {},
                      std::function<void(float)> onChanged = {});

/// 720 x 126 by default.
Ref<TextInput> TextField(Parent parent, std::string name, const Place& place, std::string placeholder = "");

}  // namespace dawdle::kit
