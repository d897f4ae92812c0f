// Things that tell the player how it is going. None of them stops touches.
#pragma once

#include "kit/widgets/basics.h"

namespace dawdle::kit {

/// 640 x 44 by default. Returns the coloured part, the child "Fill" of the track: set or tween its `fillAmount`.
/// A place that is higher than wide fills upwards.
Ref<Image> ProgressBar(Parent parent, std::string name, const Place& place, float amount = 0, Color color = kAccent);

struct ChipStyle {
  std::string icon;  ///< A Material icon before the text,
  Sprite picture;    ///< or a picture.
  Color iconColor = kOrange;
  Color color = kWhite;
  Color ink = kInk;
};
/// A pill, 96 high by default, that widens to hold its text and bounces when that changes. Returns the text, the
/// pill's child "Label": `score->Show(12)`.
Ref<Text> ScoreChip(Parent parent, std::string name, const Place& place, std::string text, const ChipStyle& style = {});

/// Large words on a ribbon that pops in whenever it is shown: "Level complete!". Returns the ribbon, hidden; its text
/// is the child "Label".
Ref<Object> Banner(Parent parent, std::string name, const Place& place, std::string text, Color color = kAccent);

/// A line near the bottom of the screen, on a canvas of its own, that fades after `seconds` of real time. It replaces
/// an earlier one.
Ref<Object> Toast(Parent parent, std::string text, float seconds = 2);

}  // namespace dawdle::kit
