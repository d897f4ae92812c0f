// The one walk over the canvases that drawing, touch and the queries share.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "platform/core/screen.h"
#include "platform/ui/affine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/graphic.h"

namespace dawdle::tree {

/// An object with all that it inherits. Good only during the visit.
struct Node {
  Object* object = nullptr;
  Affine toScreen;
  Rect area;                         ///< In its own space.
  Rect clip{{0, 0}, Screen::kSize};  ///< On the screen.
  Rect childClip{{0, 0}, Screen::kSize};
  float alpha = 1;
  bool touchable = true;
  bool isCanvas = false;
  bool clips = false;
  Control* control = nullptr;
  Graphic* graphics[4] = {};
  int graphicCount = 0;

  std::span<Graphic* const> drawn() const { return {graphics, graphics + graphicCount}; }
};

enum class Purpose {
  Sight,  ///< Buttons dip and pale, and what has faded out is left out.
  Touch,
};

/// Those that are shown, from back to front.
std::vector<Ref<Canvas>> CanvasesInOrder();
/// Visits, in drawing order, the objects that have a Graphic or a Control, leaving out those scrolled far out of
/// view. `visit` must not change the hierarchy.
void Walk(const Canvas& canvas, Purpose purpose, const std::function<void(const Node&)>& visit);
/// Nothing unless the object is shown on an enabled canvas.
std::optional<Node> NodeOf(Object& object, Purpose purpose);

}  // namespace dawdle::tree
