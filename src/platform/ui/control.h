#pragma once

#include "platform/core/event.h"
#include "platform/ui/ui_rect.h"

namespace dawdle {

/// What one finger is doing. Positions are logical screen pixels.
struct PointerEvent {
  int finger = 0;
  Vec2 position;
  Vec2 delta;  ///< Since the last frame.
  Vec2 pressPosition;
  Ref<Object> pressed;  ///< The topmost thing under the finger when it went down.
  Ref<Object> over;     ///< The topmost thing under it now; may be empty.
  bool dragging = false;
};

/// Answers touches on its object's rectangle and on whatever stops touches under that object. A press goes to the
/// Controls of the nearest object that has any; a drag to the nearest that wants it, which, if that is another
/// object, releases the press and cancels its click. Derive from it, or use PointerEvents.
class Control : public UiComponent {
 public:
  bool interactable = true;  ///< When false it still stops touches.
  float touchPadding = 0;    ///< Logical pixels added on every side, for touch only.

  /// Enabled, shown, not paused, interactable, and in no CanvasGroup that is not.
  bool usable() const;

  virtual void OnPress(const PointerEvent&) {}
  /// Follows every OnPress.
  virtual void OnRelease(const PointerEvent&) {}
  /// After OnRelease, if the finger is still on the control and did not drag anything.
  virtual void OnClick(const PointerEvent&) {}
  /// Asked once the finger has moved a little; `travel` is how it moved.
  virtual bool WantsDrag(Vec2 travel) const { return false; }
  /// Whether it is asked at the first movement, however small.
  virtual bool DragsAtOnce() const { return false; }
  virtual void OnDragBegin(const PointerEvent&) {}
  /// On each frame in which the finger moved.
  virtual void OnDragMove(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
  /// A finger that is down came onto the control, or landed on it.
  virtual void OnEnter(const PointerEvent&) {}
  /// The finger left, or lifted.
  virtual void OnExit(const PointerEvent&) {}
  /// A finger landed on this control or on anything under it. True keeps the press from what is under it.
  virtual bool InterceptsPress() { return false; }
  /// The wheel turned over it; up is positive. True if it was used.
  virtual bool OnWheel(float notches) { return false; }

 private:
  Role role() const override { return Role::Control; }
};

/// The callbacks of Control as events. It can share an object with a Button or a Slider. It takes drags only while
/// one of the drag events has a listener.
class PointerEvents : public Control {
 public:
  Event<const PointerEvent&> onPress, onRelease, onClick, onDragBegin, onDrag, onDragEnd, onEnter, onExit;

  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;
  bool WantsDrag(Vec2 travel) const override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDragMove(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnEnter(const PointerEvent& event) override;
  void OnExit(const PointerEvent& event) override;
};

}  // namespace dawdle
