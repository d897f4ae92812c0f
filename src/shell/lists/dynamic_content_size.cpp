#include "shell/lists/dynamic_content_size.h"

namespace dawdle {

Sequence DynamicContentSize::Arrange() {
  co_await EndOfFrame();
  const int count = object()->childCount();
  if (count == 0) co_return;

  const auto panel = Get<UiRect>();
  const int axis = isVertical ? 1 : 0;
  const float breadth = panel->size()[1 - axis];
  const auto sized = [&](float length) { return isVertical ? Vec2(breadth, length) : Vec2(length, breadth); };
  // Collapsed first, so that a child that stretches with the panel is not measured at its old length.
  panel->SetSize(sized(1));
  itemSize = object()->child(0)->Get<UiRect>()->size()[axis];
  const float length = itemSize * count + itemSpacing * (count + 1);
  panel->SetSize(sized(length));

  Vec3 position(0);
  position[axis] = length / 2 - itemSpacing - itemSize / 2;
  for (const Ref<Object> child : object()->children()) {
    child->SetLocalScale(1);
    child->Get<UiRect>()->SetSize(sized(itemSize));
    child->SetLocalPosition(position);
    position[axis] -= itemSpacing + itemSize;
  }
}

}  // namespace dawdle
