#pragma once

#include "platform/core/color.h"
#include "platform/ui/ui_rect.h"

namespace dawdle {

class Painter;

/// Something drawn in its object's rectangle. Fields may be changed at any time. Derive from it and include
/// "platform/ui/painter.h" to draw something of your own.
class Graphic : public UiComponent {
 public:
  Color color;
  /// Stops touches and counts for Ui::PointerOverControl. An object with a Control does so anyway.
  bool blocksTouches = false;

  /// Called once a frame while visible. `area` is the rectangle in the object's own space.
  virtual void Paint(Painter& painter, const Rect& area) = 0;

 private:
  Role role() const final { return Role::Graphic; }
};

/// A soft shadow, in logical pixels. There is none while its colour is clear.
struct DropShadow {
  Color color = kClear;
  Vec2 offset{0, -6};
  float blur = 18;  ///< How far it fades to either side of the edge.
};

}  // namespace dawdle
