// The favourites menu's two stored lists of activity numbers, the latest first.
#pragma once

#include <vector>

#include "shell/save/record.h"

namespace dawdle {

struct FavoriteActivity {
  std::vector<int> favoriteActivity;

  RecordFields Fields() { return {{"favoriteActivity", &favoriteActivity}}; }
};

struct RecentActivity {
  std::vector<int> recentActivity;

  RecordFields Fields() { return {{"recentActivity", &recentActivity}}; }
};

}  // namespace dawdle
