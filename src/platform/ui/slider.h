#pragma once

#include "platform/ui/control.h"

namespace dawdle {

enum class SlideDirection { Rightwards, Leftwards, Upwards, Downwards };

/// A value that follows the finger along the object's rectangle. Add PointerEvents to hear of the release.
class Slider : public Control {
 public:
  Event<float> onChanged;
  float min = 0, max = 1;
  bool wholeNumbers = false;
  SlideDirection direction = SlideDirection::Rightwards;
  /// Optional, and moved by their anchors: `fill` covers its parent up to the value, `handle` travels the length of
  /// its parent, which is then also what the finger is measured against.
  Ref<UiRect> fill, handle;

  float value() const { return Clamp(_value, min, max); }
  /// Clamped. Only a change is reported.
  void SetValue(float value, bool notify = true);
  float fraction() const { return InverseLerp(min, max, _value); }

  void OnPress(const PointerEvent& event) override;
  bool WantsDrag(Vec2 travel) const override { return true; }
  bool DragsAtOnce() const override { return true; }
  void OnDragMove(const PointerEvent& event) override;

 private:
  void OnWake() override { MoveParts(); }
  void OnLateUpdate() override { MoveParts(); }
  int axis() const;
  bool reversed() const;
  float FractionAt(Vec2 screenPoint) const;
  void MoveParts();

  float _value = 0;
  float _shown = -1;
  float _grip = 0;  ///< From the finger to the handle's centre, as a fraction.
};

}  // namespace dawdle
