// A tray of slime, with four more small games on a bar and a menu of sounds.
#include "toys/satisfying/slime/hub.h"
#include "toys/satisfying/slime/props.h"
#include "toys/satisfying/slime/side_games.h"

namespace dawdle::slime {
namespace {

// Two rows share these heights: the bar and the button that shows it sit at kBarY, while the
// preset list, the hide button and the wrap reset pill sit at kListY, 170 higher.
constexpr float kBarY = 260, kListY = 430;
constexpr Color kChosen = Color::Hex(0xE4DFFF);

/// Calls back whenever its object is shown.
class WhenShown : public Component {
 public:
  explicit WhenShown(std::function<void()> call) : _call(std::move(call)) {}

 private:
  // AddBar puts one of these on every game's group, so the backdrop and the chosen mark follow the
  // group that is shown, whether the bar or the menu brought it up.
  void OnEnable() override { _call(); }
  std::function<void()> _call;
};

// Handed to the manager as slimeButtonPrefab, so a button is built by a call. The parent must
// already carry a ToggleGroup, because the group is used here without a check.
Ref<Object> AddPresetButton(Parent list) {
  const auto card = kit::Card(list, "Preset", Place::Center({}, {136, 136}), kWhite, kFullyRound);
  const auto ring = kit::Plate(card, "Ring", Place::Fill(), kClear, kFullyRound);
  ring->border = 8;
  ring->borderColor = kit::kAccent;
  card->object()->Add<SlimeButton>()->slimeImage = kit::Picture(card, "Icon", Place::Center({}, {104, 104}), {});

  const auto toggle = card->object()->Add<Toggle>();
  const auto group = list.object()->Get<ToggleGroup>();
  toggle->whenOn = ring->object();
  toggle->Join(group);
  // The first card finds its group with nothing chosen and switches itself on. Later cards find a
  // current toggle and stay off, so a filled list starts with one preset chosen.
  if (!group->current()) toggle->SetOn(true);
  return card->object();
}

// The manager, the raycaster and the sound sources share one object, while the slime itself
// carries the collider, the Jellyfier and the renderer. Build and AddMenu reach the slime, the
// raycaster and the presets through the returned manager, so these must be set before it returns.
Ref<SlimeManager> AddSlime(Scene& scene, Ref<ScrollView> list) {
  const auto slime = kit::Solid(scene, "Slime", SlimeMesh(), kit::Jelly());
  // Presses land just above the highest ridge, so that they push every vertex inwards.
  slime->Add<BoxCollider>(Vec3(kSlimeSize, 1), kForward * 0.25f);
  const auto manager = scene.Create("Slime Manager")->Add<SlimeManager>();
  manager->raycaster = manager->object()->Add<Raycaster>();
  manager->raycaster->loopReleaseSounds = {kit::Source(manager->object(), {}, {.loop = true}),
                                           kit::Source(manager->object())};
  manager->slime = slime->Add<Jellyfier>();
  manager->slimeRenderer = slime->Get<MeshRenderer>();
  manager->slimeRenderer->castShadows = manager->slimeRenderer->receiveShadows = false;
  // Filled in while the scene is built, since Build and AddMenu take the icon of the first preset
  // with at(0) and so need at least one entry.
  manager->slimes = SlimePresets();
  manager->slimeButtonPrefab = AddPresetButton;
  manager->slimeContentParent = list->content->object();
  // Has to be in place before the first AddPresetButton call, which looks the group up on this
  // object.
  manager->slimeContentParent->Add<ToggleGroup>();
  const auto row = manager->slimeContentParent->Add<RowLayout>(20);
  row->fit = true;
  row->padding = {.left = 16, .right = 30};
  return manager;
}

/// Windowed, the view widens and shows the tray that the games lie in.
Ref<Animator> AddFrame(Scene& scene, Ref<Camera> camera) {
  // The hole is 0.4 smaller than the slime, so the rim covers 0.2 of the slime's edge on each side
  // and reaches 0.375 beyond it. No gap shows between the two.
  const MeshPtr rim = kit::Extrude(kit::outline::RoundedRect(kSlimeSize + 0.75f, 0.8f), 0.9f,
                                   {.bevel = 0.2f, .holes = {kit::outline::RoundedRect(kSlimeSize - 0.4f, 0.4f)}});
  const auto tray = kit::Solid(scene, "Tray", rim, kit::Ceramic(kWhite), kForward * 0.25f);
  tray->SetActive(false);
  const auto frame = scene.Create("Frame")->Add<Animator>();
  // The camera's position and angle are noted once, as the stage set them, and both states work
  // from these values. Repeated switching therefore can't make the view drift.
  const Vec3 place = camera->object()->position();
  const float narrow = camera->fieldOfView;
  // An amount of 0 is the full view and 1 the windowed one. At 0.5 the angle is halfway to 51.5
  // and the camera 0.7 lower. The tray shows at any amount above 0, so on the way back it stays
  // until the move has ended.
  auto widen = [=](float amount) {
    camera->fieldOfView = Lerp(narrow, 51.5f, amount);
    camera->object()->SetPosition(place + kDown * (1.4f * amount));
    tray->SetActive(amount > 0);
  };
  frame->State("Windowed", 0.4f, [=](float t) { widen(Eased(Ease::OutCubic, t)); });
  frame->State("Fullscreen", 0.4f, [=](float t) { widen(1 - Eased(Ease::OutCubic, t)); });
  return frame;
}

Sprite SorterIcon() {
  return kit::Drawn("slime/shapes icon", {128, 128}, [](kit::Sketch& s) {
    s.Circle({34, 90}, 27).Fill(kit::kSky).RoundedRect({94, 90}, {50, 50}, 10).Fill(kit::kCoral);
    s.Polygon(kit::outline::Moved(kit::outline::Star(5, 36, 19, 3), {64, 36}, 180)).Fill(kit::kYellow.Darker(0.04f));
  });
}

// The hub's five groups must be set before this runs, since each gets a component here. The
// buttons have no callback of their own: BottomScroll receives the bar as their parent, together
// with the hub.
void AddBar(Ref<Object> hud, Ref<GameController1> hub, Ref<Camera> camera, Sprite slimeIcon) {
  struct Game {
    const char* name;
    Sprite icon;
    Ref<Object> group;
    kit::Backdrop backdrop;
  };
  const Game games[] = {
      {"Play Slime", slimeIcon, hub->slimeObject, kit::Backdrop::Lilac},
      {"Play Shapes", SorterIcon(), hub->gameParent, kit::Backdrop::Mint},
      {"Play Cutting", kit::Emoji("🔪"), hub->soapParent, kit::Backdrop::Peach},
      {"Play Bubbles", kit::Emoji("🧼"), hub->soapBubblesParent, {Color::Hex(0x9AD4F8), Color::Hex(0x8FB4F2)}},
      {"Play Wrap", kit::Svg("bubble_wrap/round.svg"), hub->wrapBubblesParent, kit::Backdrop::Lilac},
  };
  // It ends short of the overlay's button for the next activity.
  const auto bar = kit::Card(hud, "Bar", Place::BottomLeft({345, kBarY}, {642, 146}), kWhite, kFullyRound)->object();
  const auto chosen = kit::Plate(bar, "Chosen", Place::Center({}, {124, 124}), kChosen, kFullyRound)->object();
  // Five buttons in steps of 124 land at -248, -124, 0, 124 and 248, centred on the bar. Another
  // game would need a new start value and a wider bar, as the outer buttons already reach 311 of
  // the 321 on either side.
  float x = -248;
  for (const Game& game : games) {
    const auto button = kit::Panel(bar, game.name, Place::Center({x, 0}, {126, 126}));
    kit::Picture(button, "Icon", Place::Center({}, {86, 86}), game.icon);
    kit::Clickable(button);
    // The position and the backdrop are copied into the call, because it runs long after x has
    // moved on and the games array is gone.
    game.group->Add<WhenShown>([=, backdrop = game.backdrop] {
      camera->backdropTop = backdrop.top, camera->backdropBottom = backdrop.bottom;
      chosen->SetLocalPosition({x, 0, 0});
    });
    x += 124;
  }

  const auto scroll = hud->Add<BottomScroll>();
  const auto hide = kit::RoundButton(hud, "Hide Bar", Place::BottomLeft({95, kListY}), "expand_more",
                                     [=] { scroll->CloseBottomScroll(); });
  const auto show = kit::RoundButton(hud, "Show Bar", Place::BottomLeft({95, kBarY}), "expand_less",
                                     [=] { scroll->OpenBottomScroll(); });
  // The bar starts open, so only the button that hides it is visible at first.
  show->object()->SetActive(false);
  const auto slide = hud->Add<Animator>();
  // The bar's centre goes from 260 to -140. With a height of 146 its top edge then lies at -67,
  // below the edge of the screen.
  const Vec3 up = bar->localPosition(), down = up + kDown * 400;
  // The numbers after an object in Shown are the start and end of its visible time, and 0 to 0
  // keeps it hidden for the whole state. Each state hides one of the two buttons at once and shows
  // the other; on closing, the show button waits until the bar has nearly left its place.
  slide->State("Open", 0.25f)
      .Position(bar, {{0, down}, {0.25f, up, Ease::OutBack}})
      .Shown(hide->object(), 0)
      .Shown(show->object(), 0, 0);
  slide->State("Close", 0.25f)
      .Position(bar, {{0, up}, {0.25f, down, Ease::InQuad}})
      .Shown(hide->object(), 0, 0)
      .Shown(show->object(), 0.2f);
  scroll->gameController = hub;
  scroll->buttonsParent = bar;
  scroll->bottomScrollPanelAnimator = slide;
}

// Used in two ways: as the mixer's prefab, and directly by AddMenu for the slime's own volume. The
// icon and the name start empty, and Configure fills them in for the slime's row.
Ref<Object> AddSoundRow(Parent parent) {
  const Sprite tile = kit::Drawn("slime/sound row", {860, 126}, [](kit::Sketch& s) {
    s.RoundedRect(s.center(), s.size(), 36).Fill(Color::Hex(0xF5F2FD));
  });
  const auto row = kit::Picture(parent, "Sound", Place::Center(), tile)->object();
  const auto container = row->Add<SoundContainer>();
  container->soundImage = kit::Picture(row, "Icon", Place::Left({76, 0}, {80, 80}), {});
  container->soundNameText =
      kit::Label(row, "Name", Place::Left({245, 0}, {210, 70}), "", {.size = 44, .align = TextAlign::Left});
  container->volumeSlider = kit::SliderBar(row, "Volume", Place::Right({-260, 0}, {460, 0}));
  return row;
}

Ref<AmbientManager> AddMixer(Scene& scene, Ref<ScrollView> list) {
  namespace sound = kit::sound;
  const auto mixer = scene.Create("Ambient Mixer")->Add<AmbientManager>();
  // Clips, names and emoji are three lists in the same order, seven entries each: the third is the
  // wind clip, "Wind" and the leaf. A new sound needs an entry at the same place in all three.
  mixer->clips = {sound::RainLoop(),  sound::WavesLoop(),  sound::WindLoop(),    sound::FireLoop(),
                  sound::BirdsLoop(), sound::StreamLoop(), sound::CricketsLoop()};
  mixer->clipsNames = {"Rain", "Waves", "Wind", "Fire", "Birds", "Stream", "Crickets"};
  for (const char* emoji : {"☔", "🌊", "🍃", "🔥", "🐦", "💧", "🌙"}) mixer->soundSprites.push_back(kit::Emoji(emoji));
  mixer->soundContainerPrefab = AddSoundRow;
  mixer->soundsParentContent = list->content->object();
  mixer->soundsParentContent->Add<ColumnLayout>(10)->fit = true;
  return mixer;
}

void AddMenu(Scene& scene, Ref<Object> hud, Ref<GameController1> hub, Ref<SlimeManager> slimes) {
  auto close = [=] { hub->ShowGameFromMenu(); };
  kit::Pill(hud, "Open Menu", Place::Top({0, -117}), "Menu", [=] { hub->ShowMenu(); }, {.icon = "tune"});
  // One above the hint's order, so an open menu covers the hint hand.
  const auto canvas = kit::Hud(scene, "Menu Canvas", kit::kHintOrder + 1);
  const auto menu = kit::Panel(canvas, "Menu");
  // A press beside the card closes the menu. The scale of 1 keeps the dimmer from shrinking under
  // the finger, which would bare the edges of the screen.
  kit::Clickable(kit::Dimmer(menu)->object(), close)->pressedScale = 1;
  const auto card = kit::Card(menu, "Card", Place::Center({0, 70}, {940, 1340}))->object();
  kit::Label(card, "Title", Place::Top({0, -90}), "Sounds", {.size = kit::kTitleText});
  kit::RoundButton(card, "Close Menu", Place::TopRight({-90, -90}), "close", close, {.color = kChosen});

  // The slime's volume has a row outside the mixer's scrolling list, because it drives the
  // raycaster and not one of the ambient clips.
  const auto own = AddSoundRow(card)->Get<SoundContainer>();
  own->object()->name = "Slime Sound";
  own->Get<UiRect>()->SetPlace(Place::Top({0, -240}, {860, 126}));
  own->Configure(slimes->slimes.at(0).icon, "Slime");
  // Set before the listener is added, so this starting value does not go through
  // ChangeSlimeVolume.
  own->volumeSlider->SetValue(1);
  own->volumeSlider->onChanged.Listen(slimes->raycaster, &Raycaster::ChangeSlimeVolume);
  slimes->raycaster->slimeSoundSlider = own->volumeSlider;

  const auto mixer = AddMixer(scene, ScrollView::Vertical(card, "Mixer", Place::TopStrip(330, 840, 30)));
  kit::RoundButton(card, "Clear Sounds", Place::TopLeft({90, -90}), "volume_off", [=] { mixer->ClearSounds(); },
                   {.color = kChosen});
  kit::RoundButton(card, "Leave", Place::BottomLeft({103, 88}), "home", [=] { hub->Home(); }, {.color = kChosen});
  auto reframe = [=] {
    hub->FullscreenButton();
    close();
  };
  kit::Pill(card, "Zoom", Place::Bottom({-130, 88}, {300, 0}), "Zoom", reframe,
            {.color = kChosen, .icon = "zoom_out_map"});
  auto nextGame = [=] {
    // The two games that are not part of the round would stay on top of the next one.
    hub->BackToSlime();
    hub->NextGame();
    close();
  };
  kit::Pill(card, "Next Game", Place::BottomRight({-235, 88}, {390, 0}), "Next game", nextGame,
            {.color = kit::kAccent});

  menu->Add<CanvasGroup>();
  // Only the panel is switched off. The animator sits on the canvas, which stays active, so it can
  // still run the state that shows the panel again.
  menu->SetActive(false);
  hub->MENU = canvas->Add<Animator>();
  hub->MENU->State("Open", 0.25f)
      .Shown(menu, 0)
      .Fade(menu, {{0, 0}, {0.15f, 1}})
      .Size(card, {{0, 0.85f}, {0.25f, 1, Ease::OutBack}});
  // The panel goes at 0.12, just when the fade reaches 0, so it does not vanish while still
  // visible.
  hub->MENU->State("Close", 0.15f).Shown(menu, 0, 0.12f).Fade(menu, {{0, 1}, {0.12f, 0}});
}

// The order matters: the slime comes before the hub, which points at it, and every game's group
// before AddBar, which hangs its calls on them. AddMenu needs both the hub and the slime's
// manager.
void Build(Scene& scene) {
  const auto stage = kit::Stage(
      scene,
      {.width = kViewWidth, .ground = kit::Ground::Wall, .groundAt = kWallZ, .light = Vec3(0.36f, -0.44f, 0.82f)});
  const auto hud = kit::Hud(scene);
  const auto list = ScrollView::Horizontal(hud, "Presets", Place::BottomRight({-455, kListY}, {910, 190}));
  const auto slimes = AddSlime(scene, list);

  const auto hub = scene.Create("Hub")->Add<GameController1>();
  kit::MixCeiling(hub->object());  // Plops over the mixed slime loops.
  hub->GAME = AddFrame(scene, stage.camera);
  hub->slimeObject = slimes->slime->object();
  hub->slimeScrollView = list->object();
  hub->gameParent = AddShapesGame(scene);
  hub->soapParent = AddSoapCutting(scene);
  hub->soapBubblesParent = AddSoapBubbles(scene);
  hub->wrapBubblesParent = AddBubbleWrap(scene);
  // Takes the same row as the preset list. The hub holds both, as resetWrapButton and
  // slimeScrollView.
  const auto reset = kit::Pill(hud, "Reset Wrap", Place::Bottom({0, kListY}), "New sheet", {},
                               {.color = kit::kAccent, .icon = "refresh"});
  reset->onClick.Listen(hub->wrapBubblesParent->Get<WrapSheet>(), &WrapSheet::Reset);
  hub->resetWrapButton = reset->object();
  // Runs once the groups, the list and the reset button are assigned. MENU is still unset here,
  // since AddMenu comes later, so this call must not depend on it.
  hub->BackToSlime();

  AddBar(hud, hub, stage.camera, slimes->slimes.at(0).icon);
  AddMenu(scene, hud, hub, slimes);
  kit::HintHand(hud, "Hand", Place::Center({-200, -100}), {.path = {{200, 160}, {400, 100}}});
}

/// Three fingers held in the gold slime, whose pearly gloss shows the dents best at a small size.
const IconShot kIconShot{
    .center = {0.5f, 0.43f},
    .size = 0.78f,
    .wait = 0.3f,
    .script = "wait 1\ntap \"Gold\"\nwait 4\ndown 0 0.30,0.33\ndown 1 0.70,0.36\ndown 2 0.48,0.55"};

// Registers the scene as a side effect of static initialisation, so nothing refers to it by name.
// It has to stay below kIconShot, because objects in one source file are initialised from top to
// bottom.
const Registration kSlimeHub({.scene = "SlimeHub",
                              .title = "Slime",
                              .categories = {Category::Satisfying, Category::Meditation},
                              .color = kit::kPink,
                              .build = Build,
                              .showcase = true,
                              .icon = kIconShot});

}  // namespace
}  // namespace dawdle::slime
