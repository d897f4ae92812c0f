#pragma once

#include <array>
#include <string>

#include "platform/scene/scene.h"
#include "platform/ui/place.h"

namespace dawdle {

class UiRect;

/// The base of everything that lives on an object with a UiRect.
class UiComponent : public BuiltIn {
 public:
  /// The object's rectangle; an empty one is added if it has none.
  Ref<UiRect> rect() const;

  /// Lets a walk over a canvas tell components apart without a cast for each kind.
  enum class Role { Other, Rect, Canvas, Group, Clip, Graphic, Control, Button };
  virtual Role role() const { return Role::Other; }

 private:
  mutable Ref<UiRect> _rect;
};

/// Gives an object under a Canvas a rectangle. The object's own local position (of its pivot, measured from the
/// parent's pivot), scale and z rotation place it, and its world position is in logical screen pixels, so ordinary
/// tweens and Object calls move controls. Later siblings are drawn over earlier ones.
class UiRect final : public UiComponent {
 public:
  /// A new, invisible object with a rectangle.
  static Ref<UiRect> Create(Parent parent, std::string name, const Place& place = Place::Fill());

  Place place() const;
  void SetPlace(const Place& place);

  /// The pivot's offset from the anchors.
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  Vec2 size() const;
  /// Keeps the pivot where it is; children follow their anchors.
  void SetSize(Vec2 size);
  /// Keeps the anchored position and `Place::size`.
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return _pivot; }

  /// In the object's own space, whose origin is the pivot.
  Rect localRect() const;
  /// In logical pixels: bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> corners() const;
  /// The box around the corners.
  Rect screenRect() const;
  /// A point of the screen in the object's own space.
  Vec2 ToLocal(Vec2 screenPoint) const;
  bool Contains(Vec2 screenPoint) const { return localRect().Contains(ToLocal(screenPoint)); }

  /// For callers that already know the parent's size.
  Rect LocalRectIn(Vec2 parentSize) const {
    const Vec2 size = _extraSize + parentSize * (_anchorMax - _anchorMin);
    return {-size * _pivot, size * (1.f - _pivot)};
  }

 private:
  Role role() const override { return Role::Rect; }
  Rect ParentRect() const;
  Vec2 AnchorPoint(const Rect& parent) const;
  void MoveChildren(const Rect& from, const Rect& to);

  Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f};
  Vec2 _extraSize{0};
};

}  // namespace dawdle
