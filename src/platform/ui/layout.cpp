/*
 * Places an object's active children in a grid or a line, and can fit the object's rectangle
 * around them. Arrange settles nested layouts first, lets PlaceChildren of the derived class do
 * the placing, and keeps a fingerprint of the result. Later frames compare fingerprints and
 * arrange again only if they differ.
 */
#include "platform/ui/layout.h"

#include "platform/render/hasher.h"

namespace dawdle {

void Layout::Arrange() {
  Children children;
  for (const Object* child : object()->childList()) {
    const Ref<UiRect> rect = child->Get<UiRect>();
    if (!rect || !child->active()) continue;
    // Its size may depend on its own children.
    if (const Ref<Layout> inner = child->Get<Layout>(); inner && inner->enabled()) inner->ArrangeIfChanged();
    children.push_back(rect);
  }
  PlaceChildren(children);
  // Taken after placing, which may itself resize the children or the rectangle. One taken earlier
  // would differ in the next frame and cause a needless second pass.
  _arranged = Fingerprint();
}

void Layout::ArrangeIfChanged() {
  if (Fingerprint() != _arranged) Arrange();
}

uint64_t Layout::Fingerprint() const {
  const Vec2 size = rect()->size();
  Hasher hasher;
  const Vec4 settings[] = {{size, spacing}, {align, fit, 0}, Settings()};
  hasher.AddBytes(settings, sizeof settings);
  hasher.Add(padding);
  for (const Object* child : object()->childList()) {
    if (!child->active()) continue;
    if (const Ref<UiRect> rect = child->Get<UiRect>()) {
      const Rect area = rect->LocalRectIn(size);
      hasher.Add(child->id(), area.min.x, area.min.y, area.max.x, area.max.y);
    }
  }
  return hasher.value();
}

Vec2 Layout::BlockCorner(Vec2 block, int axis) {
  const Vec2 margins(padding.left + padding.right, padding.top + padding.bottom);
  if (fit) {
    Vec2 size = rect()->size();
    size[axis] = block[axis] + margins[axis];
    rect()->SetSize(size);
  }
  // Read after the fitting, which may have changed it.
  const Rect area = rect()->localRect();
  // The room left over is shared out by `align`. An area 300 wide with a block of 200 and an align
  // of 0.5 leaves 50 on the left. Adding block.y goes from the block's bottom to its top, as y
  // points up.
  return area.min + Vec2(padding.left, padding.bottom + block.y) + (area.size() - margins - block) * align;
}

void Layout::CentreAt(Ref<UiRect> child, Vec2 centre) {
  // Allows for a rectangle whose centre is not at its object's origin.
  child->object()->SetLocalPosition({centre - child->localRect().center(), 0});
}

void GridLayout::PlaceChildren(const Children& children) {
  const int count = children.size();
  const Vec2 pitch = cell + spacing;
  // The last cell needs no gap after it, so one gap is added to the room: a width of 320 with
  // cells of 100 and gaps of 10 gives 330.01 / 110, so 3 fit. The 0.01 absorbs rounding errors.
  const float room = rect()->size().x - padding.left - padding.right + spacing.x + 0.01f;
  const int fitting = pitch.x > 0 ? static_cast<int>(room / pitch.x) : 1;
  const int across = std::max(rows > 0 ? rows : columns > 0 ? columns : fitting, 1);
  // Rounds up: 7 children at 3 across take 3 lines.
  const int along = (count + across - 1) / across;
  const Vec2 cells = rows > 0 ? Vec2(along, across) : Vec2(across, along);
  // With no children the size would be minus one gap, hence the limit of 0.
  const Vec2 corner = BlockCorner(glm::max(cells * pitch - spacing, 0.f), rows > 0 ? 0 : 1);
  for (int i = 0; i < count; ++i) {
    const Vec2 index = rows > 0 ? Vec2(i / across, i % across) : Vec2(i % across, i / across);
    children[i]->SetSize(cell);
    CentreAt(children[i], corner + (index * pitch + cell / 2) * Vec2(1, -1));
  }
}

void StackLayout::PlaceChildren(const Children& children) {
  const int cross = 1 - _axis;
  Vec2 block(0);
  for (const Ref<UiRect>& child : children) {
    block[_axis] += child->size()[_axis] + (child == children.front() ? 0 : spacing[_axis]);
    block[cross] = std::max(block[cross], child->size()[cross]);
  }
  const Vec2 corner = BlockCorner(block, _axis);
  // The run of a row is measured down from the top, whereas an align.y of 1 means the top, so it
  // is turned round.
  const float side = cross == 0 ? align.x : 1 - align.y;
  float run = 0;
  for (const Ref<UiRect>& child : children) {
    Vec2 centre = child->size() / 2;
    centre[_axis] += run;
    centre[cross] += (block[cross] - child->size()[cross]) * side;
    CentreAt(child, corner + centre * Vec2(1, -1));
    run += child->size()[_axis] + spacing[_axis];
  }
}

}  // namespace dawdle
