#pragma once

#include "platform/ui/ui_rect.h"

namespace dawdle {

/// The root of a tree of screen controls. It covers the screen.
class Canvas : public UiComponent {
 public:
  static Ref<Canvas> Create(Parent parent, std::string name, int sortOrder = 0);

  /// A higher one is drawn over a lower one and gets touches first; equals go by age.
  int sortOrder = 0;
  /// Drawn over the backdrop but under the 3D scene and its sprites.
  bool behindScene = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Role role() const override { return Role::Canvas; }
};

/// Fades or locks its object and everything under it.
class CanvasGroup : public UiComponent {
 public:
  float alpha = 1;
  bool interactable = true;   ///< When false the controls ignore touches but still stop them.
  bool blocksTouches = true;  ///< When false touches pass through. Alpha alone does not let them.

 private:
  Role role() const override { return Role::Group; }
};

/// Hides, from sight and from touch, whatever its object's descendants have outside its (upright) rectangle.
class UiClip : public UiComponent {
 public:
  float bleed = 0;  ///< Logical pixels let through on every side, for shadows.

 private:
  Role role() const override { return Role::Clip; }
};

}  // namespace dawdle
