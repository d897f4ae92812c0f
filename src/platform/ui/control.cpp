/*
 * Decides whether a control may react to touches, and passes the callbacks of PointerEvents on to
 * its listeners.
 */
#include "platform/ui/control.h"

#include "platform/ui/canvas.h"

namespace dawdle {

// Looks at the control's own object and each one above it. A single enabled group that is not
// interactable blocks everything below, and an inner group can't lift that.
bool Control::usable() const {
  if (!interactable || !running() || paused()) return false;
  for (Ref<Object> above = object(); above; above = above->parent()) {
    const Ref<CanvasGroup> group = above->Get<CanvasGroup>();
    if (group && group->enabled() && !group->interactable) return false;
  }
  return true;
}

void PointerEvents::OnPress(const PointerEvent& event) { onPress(event); }
void PointerEvents::OnRelease(const PointerEvent& event) { onRelease(event); }
void PointerEvents::OnClick(const PointerEvent& event) { onClick(event); }
// With no drag listener it declines, which leaves the drag to a control further up.
bool PointerEvents::WantsDrag(Vec2) const { return !onDragBegin.empty() || !onDrag.empty() || !onDragEnd.empty(); }
void PointerEvents::OnDragBegin(const PointerEvent& event) { onDragBegin(event); }
void PointerEvents::OnDragMove(const PointerEvent& event) { onDrag(event); }
void PointerEvents::OnDragEnd(const PointerEvent& event) { onDragEnd(event); }
void PointerEvents::OnEnter(const PointerEvent& event) { onEnter(event); }
void PointerEvents::OnExit(const PointerEvent& event) { onExit(event); }

}  // namespace dawdle
