/*
 * Builds the favourites menu out of kit and menu parts and fills the fields of its
 * SelectionScript, which does the work at run time. Build lays out the top bar, the recents shelf
 * and a browser below it, where each chip switches one section of a single scrolling list.
 * Activities get a tile in the full section and another in each category section they belong to;
 * favourite slots are made later from a template.
 */
#include "kit/sound/sound.h"
#include "platform/engine.h"
#include "services/settings.h"
#include "shell/daily/daily_rewards.h"
#include "shell/loading/loading_panels.h"
#include "shell/menu/favourites/privacy.h"
#include "shell/menu/favourites/scroll_aids.h"
#include "shell/menu/favourites/suggest_game.h"
#include "shell/menu/menu_parts.h"
#include "shell/registry.h"

namespace dawdle {
namespace {

constexpr kit::Backdrop kBackdrop{Color::Hex(0xF1FBF5), Color::Hex(0xDCE9FB)};
constexpr int kRecentSlots = 7;
constexpr float kRowWidth = Screen::kWidth - 2 * kSideMargin;

/// The list's remembered position belongs to one section, so that is remembered with it.
PerRun<int> lastSection;

Ref<ActivityButton> Tile(Parent grid, std::string name) {
  const menu::Tile tile = menu::BlankTile(grid, std::move(name));
  const Ref<Object> star =
      kit::Card(tile.button, "Star", Place::TopRight({-52, -52}, {64, 64}), kWhite, kFullyRound)->object();
  kit::Symbol(star, "Heart", Place::Center({0, -1}), "favorite", 42, kit::kCoral);
  // ActivityButton takes child 0 as the icon and child 1 as the star, so the star must move to
  // this place whatever else the blank tile holds.
  star->SetSiblingIndex(1);
  star->SetActive(false);

  const auto button = tile.button->object()->Add<ActivityButton>();
  button->activityIcon = tile.icon;
  button->title = tile.title;
  return button;
}

// The object's name is the activity's scene name, by which NumberTiles matches the tiles of one
// activity across the sections.
Ref<ActivityButton> Tile(Parent grid, const ActivityInfo& activity) {
  const Ref<ActivityButton> tile = Tile(grid, activity.scene);
  tile->activityIcon->scene = activity.scene;
  tile->title->text = activity.title;
  // Kept as a preset that UpdateFavoriteStatus replays on the star when a long press adds a
  // favourite.
  Tween::PunchScale(tile->object()->child(1), Vec3(0.6f), 0.5f).Preset();
  return tile;
}

Ref<Object> Strip(Parent parent, std::string name, float height = 0) {
  return kit::Panel(parent, std::move(name), Place::Top({}, {Screen::kWidth, height}));
}

Ref<Object> Grid(Parent parent, std::string name) { return menu::TileGrid(Strip(parent, std::move(name)))->object(); }

Ref<Object> AllSection(Parent list, Ref<SelectionScript> script) {
  const Ref<Object> grid = Grid(list, "All Section");
  // The order of this loop gives each activity its number, which is also what the stored lists
  // hold and what indexes activitySprites; ActivityScenes has to list the scenes in the same
  // order.
  for (const ActivityInfo& activity : Activities()) script->activityButtons.push_back(Tile(grid, activity));
  const LinkSettings& links = Settings::Current().links;
  menu::AddLinks(grid, {{"More games", "sports_esports", links.moreGames, SelectionScript::MoreGamesButton},
                        {"Privacy", "privacy_tip", links.privacyPolicy, Privacy::Pri}});
  return grid;
}

Ref<Object> CategorySection(Parent list, Category category, Ref<SelectionScript> script) {
  const Ref<Object> grid = Grid(list, std::string(CategoryName(category)) + " Section");
  auto& tiles = category == Category::Fidget ? script->fidgetsActivityButtons : script->toysActivityButtons;
  for (const ActivityInfo& activity : Activities()) {
    if (activity.In(category)) tiles.push_back(Tile(grid, activity));
  }
  return grid;
}

// Stacks two hints and the slot grid. LoadFavorites leaves them as they are when nothing is
// stored, so they start out as an empty list needs them: the empty hint shown, the other two
// hidden.
Ref<Object> FavouritesSection(Parent list, Ref<SelectionScript> script) {
  const Ref<Object> section = Strip(list, "Favourites Section");
  section->Add<ColumnLayout>()->fit = true;

  const Ref<Object> empty = script->recentFavoriteTutorialPanel = Strip(section, "Empty Hint", 860);
  const Ref<Image> disc = kit::Card(empty, "Disc", Place::Center({0, 70}, {260, 260}), kWhite, kFullyRound);
  kit::Symbol(disc, "Heart", Place::Center({0, -6}), "favorite", 140, kit::kCoral);
  kit::Label(empty, "Heading", Place::Center({0, -150}), "No favourites yet", {.size = kit::kTitleText});
  kit::Label(empty, "Advice", Place::Center({0, -235}), "Press and hold a toy to keep it here.",
             {.size = kit::kBodyText, .color = kit::kMutedInk});

  const Ref<Object> removal = script->removeFavoriteActivityTutorial = Strip(section, "Removal Hint", 150);
  const Ref<Image> bar =
      kit::Plate(removal, "Bar", Place::Center({0, -6}, {kRowWidth, 126}), kit::kAccent.WithAlpha(0.12f), 48);
  kit::Label(bar, "Advice", Place::Left({42, 0}), "Hold a favourite to remove it.",
             {.size = 40, .align = TextAlign::Left});
  kit::Clickable(kit::Symbol(bar, "Close Hint", Place::Right({-66, 0}, Vec2(kit::kTouchSize)), "close", 54)->object())
      ->onClick.Listen(script, &SelectionScript::SetFavoriteRemovalActivity);
  removal->SetActive(false);

  script->favoritePanel = Grid(section, "Favourite Slots");
  script->favoritePanel->SetActive(false);
  // SetFavoriteActivity looks for the ActivityButton on the object returned here, and then gives
  // that object the activity's name in place of this one.
  script->favoriteSlot = [](Parent grid) { return Tile(grid, "Favourite Slot")->object(); };
  return section;
}

void AddSections(Ref<UiRect> browser, Ref<ScrollView> list, Ref<SelectionScript> script) {
  const Ref<ScrollView> chips = menu::ChipRow(browser);
  const auto add = [&](const std::string& name, Ref<Object> section, bool favourites = false) {
    const Ref<Toggle> chip = menu::Chip(chips, name);
    // The chip's place in the row is the section's number, by which lastSection finds it again
    // when the scene is rebuilt.
    const int number = chip->object()->siblingIndex();
    section->SetActive(false);
    chip->onChanged.Listen([=](bool on) {
      section->SetActive(on);
      if (!on) return;
      script->OnCategorySelectionButton(chip->Get<Image>());
      // Decides whether a long press on a tile adds a favourite or removes one.
      script->SetFavoritePanelSelectionStatus(favourites);
      if (favourites) script->OnFavoriteSectionSelected();
      // Choosing the section that was open before, as when the menu is built again, keeps the
      // remembered position; a change of section stops a running scroll and goes back to the top.
      if (std::exchange(*lastSection, number) == number) return;
      Tween::Kill(list->content);
      list->SetNormalizedPosition({0, 1});
    });
    if (number != lastSection) return;
    // The listener is attached by now, so this shows the section and sets currentSelectedButton,
    // which SelectionScript::OnStart needs.
    chip->SetOn(true);
    script->onListsLoaded.Listen([=] { chips->Reveal(chip->rect(), menu::kChipPeek); });
  };
  add("All", AllSection(list->content, script));
  add("Favourites", FavouritesSection(list->content, script), true);
  for (const Category category : kCategories)
    add(CategoryName(category), CategorySection(list->content, category, script));
}

Ref<Object> RecentsShelf(Ref<Object> canvas, Ref<SelectionScript> script) {
  const Ref<Object> shelf = menu::Shelf(canvas, "Recents", "Recent", kit::kTouchSize + 28);
  // Seven slots leave six gaps: slot 0 touches the left margin, and slot 6, six pitches on, ends
  // at the right one.
  const float pitch = (kRowWidth - kit::kTouchSize) / (kRecentSlots - 1);
  for (int i = 0; i < kRecentSlots; ++i) {
    const Vec2 centre(kSideMargin + kit::kTouchSize / 2 + i * pitch, kit::kTouchSize / 2 + 20);
    const Place place = Place::BottomLeft(centre, Vec2(kit::kTouchSize));
    kit::Plate(shelf, "Recent Hollow", place, kit::kInk.WithAlpha(0.05f), 34);
    const Ref<Object> slot = kit::Card(shelf, "Recent " + std::to_string(i), place, kWhite, 34)->object();
    const auto icon = ActivityIcon::Create(slot, Place::Fill(4), 30, "00");
    // Reads the icon's scene when tapped, so LoadRecents can fill the slot later; "00" marks an
    // empty slot, which ButtonClicked ignores.
    kit::Clickable(slot, [=] { script->ButtonClicked(icon); });
    slot->SetActive(false);
    script->recentActivities.push_back(slot);
  }
  return shelf;
}

void AddTopBar(Ref<Object> canvas, Ref<SelectionScript> script) {
  const Ref<Object> panels = kit::Hud(Scene::Active(), "Menu Panels", kit::kOverlayOrder);
  const Ref<Object> suggestion = SuggestionPanel(panels);
  kit::RoundButton(canvas, "Catalogue", TopBarRight(2), "apps", [] { Scenes::Load(kCatalogueScene); });
  kit::RoundButton(canvas, "Random", TopBarRight(1), "casino", [script] { script->OnRandomActivityButton(); });
  kit::RoundButton(canvas, "Suggest", TopBarRight(0), "lightbulb", [suggestion] { suggestion->SetActive(true); });
  script->loadingScreen = LoadingPanel(panels, "Loading Screen", 3.5f)->object();
}

void Build(Scene& scene) {
  const Ref<Object> canvas = menu::MenuCanvas(scene, kBackdrop);
  // SelectionScript::OnWake takes its AudioSource from this same object.
  kit::Source(canvas);
  // OnWake moves selectionPanel and OnStart numbers the tiles, so the fields have to be filled in
  // by then.
  const auto script = canvas->Add<SelectionScript>();
  script->activitySprites = ActivityScenes();
  script->inactiveButtonSprite = kWhite;
  script->activeButtonSprite = kit::kAccent;
  script->favoriteAddedSound = kit::sound::Sparkle();
  script->favoriteRemovedSound = kit::sound::Plop();
  script->_canShowAdOnSelectionButton = Settings::Current().interstitialDivisor;
  AddTopBar(canvas, script);

  const Ref<Object> recents = RecentsShelf(canvas, script);
  const auto browser = UiRect::Create(canvas, "Browser");
  menu::FitUnderShelf(browser, recents, false);
  const auto list = ScrollView::Vertical(browser, "List", Place::Fill(0, menu::kChipRowHeight, 0, 0));
  const auto column = list->content->object()->Add<ColumnLayout>();
  column->fit = true;
  script->selectionPanel = list->content;
  // The list must have its full length before it first moves, or it would spring back from its remembered place.
  script->onListsLoaded.Listen(column, &Layout::Arrange);
  AddSections(browser, list, script);
  AddScrollAids(browser, list, script);
  AddDailyRewards(scene);
}

// The comma expression registers Build during static initialisation and yields true as the
// constant's value.
const bool kRegistered = (Scenes::Register(kFavouritesScene, Build), true);

}  // namespace
}  // namespace dawdle
