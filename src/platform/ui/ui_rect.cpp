/*
 * Keeps a rectangle that follows its parent through anchors, while the object's local position
 * stays the one record of where the pivot is. Anchored positions are therefore computed from it on
 * request. Changing the size or the place takes the rectangle before and after, and MoveChildren
 * shifts the descendants by the difference.
 */
#include "platform/ui/ui_rect.h"

namespace dawdle {

Ref<UiRect> UiComponent::rect() const {
  if (!_rect) _rect = Get<UiRect>();
  if (!_rect) _rect = object()->Add<UiRect>();
  return _rect;
}

Ref<UiRect> UiRect::Create(Parent parent, std::string name, const Place& place) {
  const Ref<UiRect> rect = parent.Create(std::move(name))->Add<UiRect>();
  rect->SetPlace(place);
  return rect;
}

Place UiRect::place() const { return {anchoredPosition(), _extraSize, _anchorMin, _anchorMax, _pivot}; }

void UiRect::SetPlace(const Place& place) {
  const Rect before = localRect();
  // Anchors and pivot must be stored before SetAnchoredPosition, which computes the anchor point
  // from them.
  _anchorMin = place.anchorMin;
  _anchorMax = place.anchorMax;
  _pivot = place.pivot;
  _extraSize = place.size;
  SetAnchoredPosition(place.position);
  MoveChildren(before, localRect());
}

Vec2 UiRect::anchoredPosition() const { return Vec2(object()->localPosition()) - AnchorPoint(ParentRect()); }

void UiRect::SetAnchoredPosition(Vec2 position) {
  object()->SetLocalPosition({AnchorPoint(ParentRect()) + position, object()->localPosition().z});
}

Vec2 UiRect::size() const { return localRect().size(); }

void UiRect::SetSize(Vec2 size) {
  const Rect before = localRect();
  _extraSize = size - ParentRect().size() * (_anchorMax - _anchorMin);
  MoveChildren(before, localRect());
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) { SetPlace({anchoredPosition(), _extraSize, min, max, _pivot}); }

// When the anchors coincide the parent's size is multiplied by zero, so the climb through the
// ancestors is skipped.
Rect UiRect::localRect() const { return LocalRectIn(_anchorMin == _anchorMax ? Vec2(0) : ParentRect().size()); }

std::array<Vec2, 4> UiRect::corners() const {
  const Rect r = localRect();
  auto onScreen = [&](float x, float y) { return Vec2(object()->ToWorld({x, y, 0})); };
  return {onScreen(r.min.x, r.min.y), onScreen(r.min.x, r.max.y), onScreen(r.max.x, r.max.y),
          onScreen(r.max.x, r.min.y)};
}

Rect UiRect::screenRect() const {
  // Starts inside out, so the first corner replaces both ends.
  Rect box{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Vec2 corner : corners()) box = {glm::min(box.min, corner), glm::max(box.max, corner)};
  return box;
}

Vec2 UiRect::ToLocal(Vec2 screenPoint) const { return object()->ToLocal({screenPoint, object()->position().z}); }

Rect UiRect::ParentRect() const {
  const Ref<Object> parent = object()->parent();
  const Ref<UiRect> rect = parent ? parent->Get<UiRect>() : nullptr;
  return rect ? rect->localRect() : Rect{};
}

Vec2 UiRect::AnchorPoint(const Rect& parent) const {
  // The pivot picks the point between the anchors: with anchors 0 and 1, a pivot of 0.25 and a
  // parent 400 wide, it lies 100 from the parent's left edge.
  return parent.min + parent.size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

void UiRect::MoveChildren(const Rect& from, const Rect& to) {
  if (from.min == to.min && from.max == to.max) return;
  for (Object* child : object()->childList()) {
    const Ref<UiRect> rect = child->Get<UiRect>();
    if (!rect) continue;
    // Positions are stored, not derived, so they must be shifted by hand. If a parent with a
    // centred pivot grows from 100 to 140 wide, a child anchored to its right edge moves by 20.
    child->SetLocalPosition(child->localPosition() + Vec3(rect->AnchorPoint(to) - rect->AnchorPoint(from), 0));
    // The parent already has its new size here, so the child's old rectangle has to come from
    // `from`. The recursion ends where a rectangle stays the same.
    rect->MoveChildren(rect->LocalRectIn(from.size()), rect->LocalRectIn(to.size()));
  }
}

}  // namespace dawdle
