#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/scene.h"

/// Questions about all the canvases at once. Positions are logical screen pixels.
namespace dawdle::Ui {

/// Whether the pointer is on something that stops touches. Also true on the frame of its release, even if the click
/// has just hidden the control.
bool PointerOverControl();
/// The same for one finger.
bool PointerOverControl(int finger);
/// Everything that stops touches at a point, topmost first.
std::vector<Ref<Object>> RaycastAll(Vec2 point);

/// The object of the control that was pressed last; empty after a press on none. In an onClick it is that button.
Ref<Object> Selected();
void Select(Ref<Object> object);

struct ShownText {
  std::string text;  ///< Without icons.
  Ref<Object> object;
};
/// Every Text that can be seen, in drawing order, and then every WorldText that is shown.
std::vector<ShownText> VisibleTexts();
/// Whether the object is, or lies under, a Canvas.
bool IsOnCanvas(Ref<Object> object);
/// The part of a control that can be seen (for a Text without a size, of its letters). Nothing if it is hidden, at
/// alpha 0, clipped away or off the screen.
std::optional<Rect> VisibleRect(Ref<Object> object);
/// Keeps all canvases but those behind the scene out of the picture; they still take touches.
void SetHidden(bool hidden);

}  // namespace dawdle::Ui
