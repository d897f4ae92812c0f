// What the two menus are both made of. Lengths are logical pixels.
#pragma once

#include <string>
#include <vector>

#include "kit/widgets/widgets.h"
#include "shell/activity_icon.h"
#include "shell/top_bar.h"

namespace dawdle::menu {

inline constexpr float kHeadingHeight = 84;  ///< Of the caption over a row of icons.
inline constexpr float kChipRowHeight = 160;
inline constexpr float kChipPeek = 150;  ///< Kept in view beside the chosen chip, to show that the row goes on.
/// Under a list's last row, so that it can be scrolled clear of a banner.
inline constexpr float kListTail = kit::kBannerHeight + 30;

/// The services, the backdrop and a canvas with the app's name on it. Returns the canvas.
Ref<Object> MenuCanvas(Scene& scene, kit::Backdrop backdrop);

/// A strip under the top bar with a caption, and `rowHeight` of room below that.
Ref<Object> Shelf(Parent parent, std::string name, std::string caption, float rowHeight);
/// Moves the top edge of `browser`, which fills the screen's rest, to just under the shelf, or hides an empty shelf.
void FitUnderShelf(Ref<UiRect> browser, Ref<Object> shelf, bool shelfIsEmpty);

/// A sideways list along the top of its parent, for `Chip`s.
Ref<ScrollView> ChipRow(Parent parent);
/// One of a group of pills, called `text`, that takes the accent colour and scrolls into view when it is chosen.
Ref<Toggle> Chip(Ref<ScrollView> row, const std::string& text);

struct Tile {
  Ref<Button> button;
  Ref<ActivityIcon> icon;  ///< The first child.
  Ref<Text> title;
};
/// A card for a `TileGrid`, still without an activity.
Tile BlankTile(Parent grid, std::string name);
/// Lays the object's children out three to a row, and gives it their height.
Ref<GridLayout> TileGrid(Ref<Object> object);

struct Link {
  const char* text;
  const char* icon;
  std::string address;
  kit::ClickAction open;
};
/// Adds to a grid a card for each link that has an address.
void AddLinks(Parent grid, const std::vector<Link>& links);

}  // namespace dawdle::menu
