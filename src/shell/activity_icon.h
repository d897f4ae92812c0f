#pragma once

#include <string>

#include "platform/ui/image.h"

namespace dawdle {

/// Shows an activity's icon, and fetches it only when it comes into view, so that a long list opens at once.
class ActivityIcon : public Image {
 public:
  static Ref<ActivityIcon> Create(Parent parent, const Place& place, float radius, std::string scene = "");

  std::string scene;  ///< Nothing is drawn unless it names an activity.

  void Paint(Painter& painter, const Rect& area) override;
};

}  // namespace dawdle
