/*
 * Borrows an icon for the length of one paint: it is looked up by scene name, drawn by Image and
 * let go again.
 */
#include "shell/activity_icon.h"

#include "platform/ui/queries.h"
#include "shell/icons.h"

namespace dawdle {

Ref<ActivityIcon> ActivityIcon::Create(Parent parent, const Place& place, float radius, std::string scene) {
  const auto icon = UiRect::Create(parent, "Activity Icon", place)->object()->Add<ActivityIcon>();
  icon->radius = radius;
  icon->scene = std::move(scene);
  return icon;
}

void ActivityIcon::Paint(Painter& painter, const Rect& area) {
  // Leaving before the lookup keeps icons outside the view from being loaded.
  if (!Ui::VisibleRect(object())) return;
  sprite = LoadIcon(scene);
  if (sprite) Image::Paint(painter, area);
  sprite = {};  // The icon cache alone decides what stays in memory.
}

}  // namespace dawdle
