#pragma once

#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/scene.h"
#include "shell/save/record.h"

namespace dawdle {

struct ActivityItem {
  std::string key;   ///< The title: on the button, in the featured list, and the store key of its play counter.
  std::string icon;  ///< By scene name.
  std::string sceneName;
  Color bgColor;  ///< Of its button in the featured row.
};

/// The catalogue, page by page.
struct Activity {
  Template itemPrefab;  ///< A button of the featured row; it carries a `UIButton`.
  std::vector<ActivityItem> activityItems, arcadeItems, causalItems, fidgetItems, meditationItems, puzzleItems,
      satisfyingItems;
};

/// The featured row's save file.
struct ActivityData {
  std::vector<std::string> activitiesName;  ///< Titles, the one moved longest ago first.

  RecordFields Fields() { return {{"activitiesName", &activitiesName}}; }
};

}  // namespace dawdle
