// All that comes before the drawing: the entry, the splash, the picker and the loading scene.
#include "drawing/sand/sand_art.h"
#include "drawing/sand/sand_parts.h"
#include "drawing/sand/scene_flow.h"

namespace dawdle::sand {
namespace {

constexpr Color kDriftwood = Color::Hex(0x6B4A33);
// The height at which the sea rests in the title scenes. The entry's animation ends on it, so the
// entry and the splash, built from the same beach, show the same picture.
constexpr float kTitleShore = 5.2f;

/// A heart in the sand among shells. Gives the object that holds the sea.
Ref<Object> TitleBeach(Scene& scene) {
  AddBeach(scene);
  kit::WorldSprite(scene, "Doodle", TitleDoodle(), 8.96f, {0, 0.3f, 0}, kStrokesOrder);
  // `group` and `index` choose the sticker's picture, the position and width are in world units,
  // and the angle turns it about the axis of view.
  const struct {
    int group, index;
    Vec2 at;
    float width, degrees;
  } kFinds[] = {{1, 0, {2.75f, -2.2f}, 3.3f, -14}, {0, 0, {-3.1f, -2.3f}, 2.3f, 24}, {0, 1, {4.2f, 3.4f}, 1.5f, 0},
                {2, 2, {-4.3f, 3.3f}, 1.3f, 30},   {1, 1, {-3.7f, -8.3f}, 2.1f, 10}, {2, 0, {3.9f, -8.2f}, 1.5f, 0}};
  for (const auto& find : kFinds) {
    // One order above the strokes, so that a find covers the doodle where they overlap.
    kit::WorldSprite(scene, "Find", StickerArt(find.group, find.index), find.width, Vec3(find.at, 0), kStrokesOrder + 1)
        ->SetLocalEuler({0, 0, find.degrees});
  }
  // The sea hangs on an object of its own, so that `BuildEntry` can move all of it by moving the
  // shore.
  const Ref<Object> shore = scene.Create("Shore", {0, kTitleShore, 0});
  AddSea(shore);
  kit::Label(kit::Hud(scene), "Title", Place::Center({0, -470}), "Sand Drawing", {.size = 116, .color = kDriftwood});
  return shore;
}

// The sea starts at -1.5, over the middle of the beach, and draws back 6.7 units to its resting
// height in 1.1 s, uncovering the doodle. The next scene is asked for 0.1 s later, when the sea is
// still.
void BuildEntry(Scene& scene) {
  const Ref<Object> shore = TitleBeach(scene);
  const auto intro = shore->Add<IntroLoading>();
  shore->Add<Timeline>(1.2f)
      ->tracks.Position(shore, {{0, {0, -1.5f, 0}}, {1.1f, {0, kTitleShore, 0}, Ease::OutCubic}})
      .At(1.2f, [intro] {
        if (!InputBlocked()) intro->LoadSpashScreen();  // Unless the overlay is leading away.
      });
  kit::Ambience(scene, kit::sound::WavesLoop());
}

void BuildSplash(Scene& scene) {
  TitleBeach(scene);
  // Looked up by name and used at once, so `TitleBeach`, which sets up the screen's labels, has to
  // run first.
  const Ref<Object> canvas = Scene::Find("Canvas");
  const Ref<Object> bar =
      kit::Plate(canvas, "ProgressBar", Place::Center({0, -630}, {700, 124}), kWhite.WithAlpha(0.45f), kFullyRound)
          ->object();
  for (int i = 0; i < 6; ++i) {
    // Spreads six pictures evenly about the middle, at -270, -162, -54, 54, 162 and 270. The outer
    // ones end at 322, inside the bar's half width of 350.
    kit::Picture(bar, "Progress", Place::Center({(i - 2.5f) * 108, 0}, Vec2(104)), StickerArt(0, i));
  }
  canvas->Add<SplashScene>();
  kit::Ambience(scene, kit::sound::WavesLoop());
}

// Adds one card to the grid of two columns. Even indices go left and odd ones right, and the
// integer division gives the row: index 0 lies at (-226, 410), index 3 at (226, 0).
// `menus->sandBGs` has to be set before.
void AddSandButton(Ref<MenuManager> menus, int index) {
  const SandLook& sand = Sands().at(index);
  const Place place = Place::Center({index % 2 ? 226 : -226, (1 - index / 2) * 410}, {424, 384});
  const Ref<Object> button = kit::Card(menus->sandBGs, sand.name, place, kWhite, 56)->object();
  // A copy, so that the crop does not touch the shared sand look.
  Sprite patch = sand.sample;
  // Keeps the middle 0.73 of the height. The space left in the card is 396 by 296, a ratio of
  // about 0.75, so a square sample is stretched only slightly to fill it.
  patch.region = {{0, 0.135f}, {1, 0.865f}};
  kit::Picture(button, "Sample", Place::Fill(14, 14, 14, 74), patch, 44)->keepAspect = false;
  kit::Label(button, "Name", Place::Bottom({0, 40}), sand.name, {.size = 42});
  AddPadlock(button);
  // The index is captured by value, so each button keeps its own sand.
  kit::Clickable(button, [menus, index] { menus->SetSandIndex(index); });
}

// Lays out the sands to choose from. `MenuManager::OnStart` passes `sandBGs` to `LockItems` and
// looks for "PopUps/PopUpRate", so both the buttons' holder and the rating popup belong to every
// picker.
void BuildPicker(Scene& scene) {
  AddBeach(scene);
  AddSea(scene.Create("Shore", {0, 7.2f, 0}));
  // Finds washed up below the sands, clear of the button that leads on.
  const struct {
    int group, index;
    Vec2 at;
    float width, degrees;
  } kFinds[] = {{1, 1, {-3.75f, -8.15f}, 2, 12}, {2, 0, {-1.55f, -8.7f}, 1.2f, 0}, {0, 0, {0.95f, -8.3f}, 1.6f, -20}};
  for (const auto& find : kFinds) {
    kit::WorldSprite(scene, "Find", StickerArt(find.group, find.index), find.width, Vec3(find.at, 0), kStrokesOrder + 1)
        ->SetLocalEuler({0, 0, find.degrees});
  }
  const Ref<MenuManager> menus = AddCanvas(scene);
  menus->sandSelectMenu = kit::Panel(menus->object()->FindChild("Menus"), "SandSelect");
  kit::Label(menus->sandSelectMenu, "Heading", Place::Top({0, -352}), "Choose your sand",
             {.size = 80, .color = kDriftwood});
  // Set before the loop, because `AddSandButton` puts its cards into this holder.
  menus->sandBGs = kit::Panel(menus->sandSelectMenu, "ButtonsHolder", Place::Center({0, -72}));
  for (int i = 0; i < kSandCount; ++i) AddSandButton(menus, i);
  AddRatePopUp(menus);
  AddClickSounds(menus->object(), menus);
}

// Shows a short animation whose end opens the drawing. The names "LoadingMenu" and
// "AnimationHolder" are the paths that `MenuManager::StartLoading` looks up, and "Arriving" is the
// state it plays.
void BuildLoading(Scene& scene) {
  AddBeach(scene);
  const auto menus = kit::Hud(scene)->Add<MenuManager>();
  const Ref<Object> panel = kit::Panel(menus, "LoadingMenu");
  // Hidden until `StartLoading` shows it, so the caption is not seen before its fade begins.
  panel->SetActive(false);
  const Ref<Object> holder = kit::Panel(panel, "AnimationHolder");
  const Ref<Object> starfish =
      kit::Picture(holder, "Starfish", Place::Center({0, 90}, Vec2(340)), StickerArt(1, 0))->object();
  kit::Label(holder, "Caption", Place::Center({0, -160}), "Smoothing the sand", {.size = 64, .color = kDriftwood});
  // The picture fades in by 0.15 s, stays until 0.65 s and is gone at 0.8 s, when the drawing is
  // loaded. The wait is fixed and does not measure any work.
  holder->Add<Animator>()
      ->State("Arriving", 0.8f)
      .Fade(holder->Add<CanvasGroup>(), {{0, 0}, {0.15f, 1}, {0.65f, 1}, {0.8f, 0}})
      .Rotation(starfish, {{0, {0, 0, 72}}, {0.8f, {0, 0, 0}, Ease::OutSine}})
      .At(0.8f, [menus] { menus->LoadScene(kDrawingScene); });
  // Delayed by a call of zero seconds, so that the panel is started after the build and not in the
  // midst of it.
  menus->After(0, [menus] { menus->StartLoading(); });
}

// Registers the entry under its title and categories. The scenes below name `kEntryScene` as their
// activity, which ties them to this entry.
const Registration kSandDrawing({
    .scene = kEntryScene,
    .title = "Sand Drawing",
    .categories = {Category::Meditation, Category::Satisfying},
    .color = kit::kYellow,
    .build = BuildEntry,
    .icon = {.center = {0.5f, 0.435f}, .size = 0.98f, .wait = 0.7f},
});
const InnerScene kSplash({.scene = kSplashScene, .activity = kEntryScene, .build = BuildSplash, .overlay = false});
// The picker takes the back key itself: `MenuManager::OnUpdate` closes an open popup, or else
// quits.
const InnerScene kPicker({.scene = kPickerScene, .activity = kEntryScene, .build = BuildPicker, .usesBackKey = true});
const InnerScene kLoading({.scene = kLoadingScene, .activity = kEntryScene, .build = BuildLoading, .overlay = false});
// Where `AnimEvents::LoadScene` leads.
const InnerScene kPlainLoading({.scene = "Loading", .activity = kEntryScene, .build = BuildLoading, .overlay = false});

}  // namespace
}  // namespace dawdle::sand
