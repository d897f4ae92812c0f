/*
 * Builds the catalogue scene in code: top bar, featured shelf, a row of chips with a page for
 * each, and a hidden loading overlay. One table drives the pages, and each activity goes into a
 * page's item list and button list together, which `ActivitySelection` later matches by index. The
 * user's choices then flow through listeners set up here, from chips and buttons to
 * `ActivitySelection`, `UIButton` and `SelectionSound`.
 */
#include <optional>

#include "platform/engine.h"
#include "services/settings.h"
#include "shell/loading/loading_panels.h"
#include "shell/menu/catalogue/activity_selection.h"
#include "shell/menu/catalogue/themes.h"
#include "shell/menu/menu_parts.h"
#include "shell/registry.h"
#include "shell/settings/selection_sound.h"

namespace dawdle {
namespace {

constexpr float kFeaturedSize = 200;

/// All pale, so that the same ink reads on each.
const std::vector<kit::Backdrop> kThemes{
    {Color::Hex(0xFFF5EA), Color::Hex(0xE9E4FF)},  // Dawn
    {Color::Hex(0xE4F4FF), Color::Hex(0xB9D4F8)},  // Sky
    {Color::Hex(0xEEFBE9), Color::Hex(0xB4E6D3)},  // Meadow
    {Color::Hex(0xFFF7D6), Color::Hex(0xFFCFA8)},  // Honey
    {Color::Hex(0xFFEAF1), Color::Hex(0xF6BFD8)},  // Blossom
    {Color::Hex(0xEBE4FF), Color::Hex(0xC3B8F4)},  // Dusk
};

// Ties a category to its item list and its button list through member pointers, so that one
// `AddPage` serves every page.
struct Page {
  std::optional<Category> category;  ///< None for the page of everything.
  std::vector<ActivityItem> Activity::*items;
  std::vector<Ref<UIButton>> ActivitySelection::*buttons;
};

// The order is that of the chips, and so of the number given to `ChangeCategory` and kept in the
// store. Moving a row makes a stored number open another page.
constexpr Page kPages[] = {
    {std::nullopt, &Activity::activityItems, &ActivitySelection::uiButtons},
    {Category::Fidget, &Activity::fidgetItems, &ActivitySelection::fidgetButton},
    {Category::Satisfying, &Activity::satisfyingItems, &ActivitySelection::satisfyingButton},
    {Category::Arcade, &Activity::arcadeItems, &ActivitySelection::arcadeButton},
    {Category::Puzzle, &Activity::puzzleItems, &ActivitySelection::puzzleButton},
    {Category::Casual, &Activity::causalItems, &ActivitySelection::casualButton},
    {Category::Meditation, &Activity::meditationItems, &ActivitySelection::meditationButton},
};

Ref<Object> FeaturedButton(Parent row) {
  const Ref<Object> card = kit::Card(row, "Featured", Place::Center({}, Vec2(kFeaturedSize)), kWhite, 48)->object();
  const auto button = card->Add<UIButton>();
  button->iconImage = ActivityIcon::Create(card, Place::Fill(5), 43);
  kit::Clickable(card)->onClick.Listen(button, &UIButton::OnFeatureGameButtonClicked);
  return card;
}

Ref<UIButton> PageButton(Parent grid, const std::string& name) {
  const menu::Tile tile = menu::BlankTile(grid, name);
  const auto button = tile.button->object()->Add<UIButton>();
  button->iconImage = tile.icon;
  button->titleName = tile.title;
  tile.button->onClick.Listen(button, &UIButton::OnButtonClicked);
  return button;
}

void AddTopBar(Ref<Object> canvas, Ref<ActivitySelection> selection) {
  kit::RoundButton(canvas, "Favourites Menu", TopBarRight(3), "favorite", [] { Scenes::Load(kFavouritesScene); });
  kit::RoundButton(canvas, "Theme", TopBarRight(2), "palette")
      ->onClick.Listen(selection, &ActivitySelection::ChangeTheme);

  const auto toggles = canvas->Add<SelectionSound>();
  const auto sound = kit::RoundButton(canvas, "Sound", TopBarRight(1), "volume_up");
  sound->onClick.Listen(toggles, &SelectionSound::OnSoundButtonClicked);
  toggles->soundImage = sound->object()->GetInChildren<Text>();
  const auto vibration = kit::RoundButton(canvas, "Vibration", TopBarRight(0), "vibration");
  vibration->onClick.Listen(toggles, &SelectionSound::OnVibrationButtonClicked);
  toggles->vibrationImage = vibration->object()->GetInChildren<Text>();
}

void AddFeaturedRow(Ref<Object> canvas, Ref<UiRect> browser, Ref<ActivitySelection> selection) {
  // 200 for the buttons and 44 to spare; the strip below adds 8 more, 252 in all.
  const float rowHeight = kFeaturedSize + 44;
  const Ref<Object> shelf = menu::Shelf(canvas, "Featured Shelf", "Played lately", rowHeight);
  const Ref<Object> row =
      ScrollView::Horizontal(shelf, "Featured Row", Place::BottomStrip(0, rowHeight + 8))->content->object();
  const auto layout = row->Add<RowLayout>(28);
  layout->padding = {.left = kSideMargin, .right = kSideMargin, .bottom = 12};
  layout->fit = true;
  selection->featureGameObject = row;
  // The template is the function itself; `BuildFeaturedRow` spawns a button from it for each saved
  // title that it finds.
  selection->activityScriptableObject.itemPrefab = FeaturedButton;
  // The row is filled only when the selection wakes, so whether it is empty is asked then. The
  // handles are captured by value, as the listener outlives this call.
  selection->onFeaturedRowBuilt.Listen([=] { menu::FitUnderShelf(browser, shelf, row->childCount() == 0); });
}

void AddPage(const Page& page, Ref<ScrollView> chips, Ref<ActivitySelection> selection) {
  const std::string name = page.category ? CategoryName(*page.category) : "All";
  const Ref<Object> grid =
      ScrollView::Vertical(selection->simpleScroll->content(), name + " Page", Place::Center())->content->object();
  menu::TileGrid(grid);
  for (const ActivityInfo& activity : Activities()) {
    // An activity in several categories gets a button on each of their pages, besides the one on
    // the page of everything.
    if (page.category && !activity.In(*page.category)) continue;
    // The scene name also serves as the icon name; the title is the key that play counts are
    // stored under.
    const ActivityItem item{activity.title, activity.scene, activity.scene, activity.color.Lighter(0.6f)};
    (selection->activityScriptableObject.*page.items).push_back(item);
    ((*selection).*page.buttons).push_back(PageButton(grid, activity.scene));
  }
  if (!page.category) {
    const LinkSettings& links = Settings::Current().links;
    menu::AddLinks(grid, {{"Rate us", "star", links.storePage, ActivitySelection::RateUsGame},
                          {"More games", "sports_esports", links.moreGames, ActivitySelection::MoreGamesLink},
                          {"Privacy", "privacy_tip", links.privacyPolicy, ActivitySelection::PrivacyPolicy},
                          {"Terms of use", "description", links.termsOfUse, Themes::TermOfUse}});
  }

  const Ref<Toggle> chip = menu::Chip(chips, name);
  // Used as the chip's index in `categoryButtons` too, so the chip row must hold nothing but
  // chips.
  const int number = chip->object()->siblingIndex();
  chip->Get<Image>()->color.a = 0.5f;
  // Both changes are passed on, since `SetScrollerPosition` itself ignores a chip that is off.
  chip->onChanged.Listen([=](bool on) {
    if (on) selection->ChangeCategory(number);
    selection->SetScrollerPosition(chip);
  });
  selection->categoryButtons.push_back(chip->Get<Image>());
  selection->simpleScroll->toggles.push_back(chip);
}

void Build(Scene& scene) {
  const Ref<Object> canvas = menu::MenuCanvas(scene, kThemes.front());
  const auto themes = canvas->Add<Themes>();
  themes->themes = kThemes;
  themes->currentTheme = Scene::Find<Camera>();

  const auto selection = canvas->Add<ActivitySelection>();
  selection->activityBg = themes->currentTheme->object();
  AddTopBar(canvas, selection);

  // Made before the featured row, whose listener refits it to the shelf.
  const auto browser = UiRect::Create(canvas, "Browser");
  AddFeaturedRow(canvas, browser, selection);
  // Must be set before the loop: `AddPage` hangs each page on its content and adds to its toggles.
  selection->simpleScroll = PageSnap::Create(browser, "Pages", Place::Fill(0, menu::kChipRowHeight, 0, 0));
  const Ref<ScrollView> chips = menu::ChipRow(browser);
  for (const Page& page : kPages) AddPage(page, chips, selection);

  const Ref<LoadingScreen> loading = LoadingScreenPanel(canvas, "Loading Screen");
  // Without this the full bar would load the catalogue again instead of the chosen scene.
  loading->isSelectionScreen = true;
  selection->loadingScreen = loading->object();
}

// Runs during static initialisation; the comma discards the result of `Register` and leaves a
// value to store.
const bool kRegistered = (Scenes::Register(kCatalogueScene, Build), true);

}  // namespace
}  // namespace dawdle
