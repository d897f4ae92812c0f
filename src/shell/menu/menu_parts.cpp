/*
 * Builds the pieces of a menu screen: the canvas, a captioned shelf, a row of chips and a grid of
 * tiles. They fit together by shared measures, such as the tile size that both BlankTile and
 * TileGrid use. A chip needs a row from ChipRow, whose toggle group it joins.
 */
#include "shell/menu/menu_parts.h"

#include "kit/sound/sound.h"
#include "kit/stage.h"
#include "shell/settings/sound_and_vibration.h"

namespace dawdle::menu {
namespace {

constexpr Vec2 kTileSize(306, 382);
constexpr float kTileGap = 27;
constexpr float kTileRadius = 48, kTileRim = 12;
// Leaves the icon square: 382 - 306 + 12 = 88 below it and 12 above make it 282 high, the same as
// 306 less a rim of 12 on either side.
constexpr float kTitleHeight = kTileSize.y - kTileSize.x + kTileRim;
constexpr float kChipHeight = 108, kChipText = 40;

}  // namespace

Ref<Object> MenuCanvas(Scene& scene, kit::Backdrop backdrop) {
  AddSceneServices(scene);
  kit::FlatStage(scene, backdrop);
  const Ref<Object> canvas = kit::Hud(scene, "Menu");
  kit::Label(canvas, "App Name", Place::TopLeft({kSideMargin, -kTopBarMiddle}), "Dawdle",
             {.size = kit::kHeadlineText, .align = TextAlign::Left});
  return canvas;
}

Ref<Object> Shelf(Parent parent, std::string name, std::string caption, float rowHeight) {
  const Ref<Object> shelf =
      kit::Panel(parent, std::move(name), Place::TopStrip(kit::kTopBarHeight + 12, kHeadingHeight + rowHeight));
  kit::Label(shelf, "Caption", Place::TopLeft({kSideMargin, -kHeadingHeight / 2 - 6}), std::move(caption),
             {.size = 42, .color = kit::kMutedInk, .align = TextAlign::Left});
  return shelf;
}

void FitUnderShelf(Ref<UiRect> browser, Ref<Object> shelf, bool shelfIsEmpty) {
  shelf->SetActive(!shelfIsEmpty);
  // The 12 matches the gap in Shelf. With a row 400 high the shelf measures 84 + 400 = 484, so the
  // browser starts 484 lower than it does without one.
  browser->SetPlace(
      Place::Fill(0, kit::kTopBarHeight + 12 + (shelfIsEmpty ? 0 : shelf->Get<UiRect>()->size().y), 0, 0));
}

Ref<ScrollView> ChipRow(Parent parent) {
  const auto row = ScrollView::Horizontal(parent, "Categories", Place::TopStrip(0, kChipRowHeight));
  row->object()->Add<ToggleGroup>();
  const auto layout = row->content->object()->Add<RowLayout>(21);
  layout->padding = {.left = kSideMargin, .right = kSideMargin};
  layout->fit = true;
  return row;
}

Ref<Toggle> Chip(Ref<ScrollView> row, const std::string& text) {
  // A text 200 wide gives a pill of 284. One narrower than 72 gets the minimum of 156, which is
  // still wider than the pill is high.
  const Vec2 size(std::max(MeasureText(text, kChipText).x + 84, 156.f), kChipHeight);
  const Ref<Image> pill = kit::Card(row->content, text, Place::Center({}, size), kWhite, kFullyRound);
  // Keeps the pill milky, and its shadow from showing through, where a menu makes it translucent.
  kit::Plate(pill, "Face", Place::Fill(), kWhite.WithAlpha(0.7f), kFullyRound);
  // Made after the face and before the label, so that it covers the one and lies beneath the
  // other.
  const Ref<Image> accent = kit::Plate(pill, "Chosen", Place::Fill(), kit::kAccent, kFullyRound);
  const Ref<Text> label = kit::Label(pill, "Label", Place::Center(), text, {.size = kChipText});

  const auto chip = pill->object()->Add<Toggle>();
  chip->touchPadding = (kit::kTouchSize - kChipHeight) / 2;
  chip->whenOn = accent->object();
  chip->Join(row->Get<ToggleGroup>());
  chip->onClick.Listen([tap = kit::sound::Tap()] { kit::PlaySound(tap, {.volume = 0.45f}); });
  chip->onChanged.Listen([=](bool on) {
    label->color = on ? kWhite : kit::kInk;
    // Only the chip turned on moves the row. The one turned off in its favour would otherwise pull
    // the row back to itself.
    if (on) row->Reveal(pill->rect(), kChipPeek);
  });
  return chip;
}

Tile BlankTile(Parent grid, std::string name) {
  const Ref<Image> card = kit::Card(grid, std::move(name), Place::Center({}, kTileSize), kWhite, kTileRadius);
  const Ref<Button> button = kit::Clickable(card->object());
  button->pressedScale = 0.96f;
  // The radius is 48 - 12 = 36, so the icon's corners run parallel to the card's.
  const auto icon =
      ActivityIcon::Create(card, Place::Fill(kTileRim, kTileRim, kTileRim, kTitleHeight), kTileRadius - kTileRim);
  const auto title =
      kit::Label(card, "Title", Place::BottomStrip(2, kTitleHeight - 2, 8), "", {.size = kit::kSmallText});
  title->wrap = false;  // A long title shrinks a little rather than breaking at a hyphen.
  return {button, icon, title};
}

Ref<GridLayout> TileGrid(Ref<Object> object) {
  const auto grid = object->Add<GridLayout>(kTileSize, Vec2(kTileGap), 3);
  grid->padding = {kSideMargin, 24, kSideMargin, kListTail};
  grid->align = {0, 1};
  grid->fit = true;
  return grid;
}

void AddLinks(Parent grid, const std::vector<Link>& links) {
  for (const Link& link : links) {
    if (link.address.empty()) continue;
    const Tile tile = BlankTile(grid, link.text);
    tile.title->text = link.text;
    tile.button->onClick.Listen(link.open);
    kit::Symbol(tile.icon, "Symbol", Place::Center(), link.icon, 130, kit::kViolet);
  }
}

}  // namespace dawdle::menu
