#pragma once

#include "platform/ui/control.h"

namespace dawdle {

/// Dips while pressed and pales while not interactable. Both only change how it is drawn, so its object's scale and
/// its colours stay free for tweens. It works while time is frozen.
class Button : public Control {
 public:
  Event<> onClick;
  float pressedScale = 0.93f;
  float disabledAlpha = 0.45f;

  bool pressed() const { return _fingers > 0; }
  /// The scale it is drawn at just now.
  float dip() const;

  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;

 protected:
  void OnDisable() override;

 private:
  Role role() const final { return Role::Button; }
  void Retarget(int fingers);

  int _fingers = 0;
  float _dipFrom = 1;
  double _changedAt = -1e9;
};

class Toggle;

/// At most one of the toggles that join it is on.
class ToggleGroup : public Component {
 public:
  bool allowNone = false;  ///< Whether a click may switch off the one that is on.
  Ref<Toggle> current() const { return _current; }

 private:
  friend class Toggle;
  Ref<Toggle> _current;
};

/// A button that is on or off.
class Toggle : public Button {
 public:
  Event<bool> onChanged;
  Ref<Object> whenOn, whenOff;  ///< Optional; each is shown only in its state.

  bool isOn() const { return _on; }
  /// In a group, the one that was on is told first.
  void SetOn(bool on, bool notify = true);
  void Join(Ref<ToggleGroup> group);

  void OnClick(const PointerEvent& event) override;

 private:
  void OnStart() override { ShowState(); }
  void ShowState();

  bool _on = false;
  Ref<ToggleGroup> _group;
};

}  // namespace dawdle
