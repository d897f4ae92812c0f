// The title screen and the menu of modes. Heights are from the bottom of the screen.
#include "games/puzzle/block_puzzle/art.h"
#include "games/puzzle/block_puzzle/scoring.h"
#include "games/puzzle/block_puzzle/windows.h"

namespace dawdle::block_puzzle {
namespace {

/// Covers whatever was there.
Ref<Object> FullScreen(Parent parent, const char* name) {
  const kit::Backdrop paper = kit::Backdrop::Lilac;
  const Ref<Image> window = kit::Wallpaper(parent, name, paper.top, paper.bottom);
  // Without this, taps on bare paper could reach the buttons of whatever lies underneath.
  window->blocksTouches = true;
  window->object()->Add<Canvas>()->sortOrder = kWindows;
  return window->object();
}

Ref<Button> ModeCard(Parent list, GameMode mode, float y) {
  const ModeLook& look = LookOf(mode);
  const Ref<Image> card = kit::Card(list, SelectMode::ButtonName(mode), Place::Bottom({0, y}, {926, 186}));
  // The object's name comes from SelectMode::ButtonName, not from the visible title, so a title
  // can be reworded without renaming the button.
  card->object()->Add<GameModeData>()->GameModeName = look.title;
  const Ref<Image> well = kit::Plate(card, "Well", Place::Left({96, 0}, {154, 154}), art::kWell, 30);
  // The tile size shrinks with the number of rows so that the emblem stays 134 high in its well of
  // 154. "16/34" has two rows and gets tiles of 67, while "*" has one row and gets a tile of 134.
  art::Mosaic(well, "Emblem", {}, look.emblem, 134.f / Split(look.emblem, '/').size());
  if (HasTimer(mode)) {
    const Ref<Image> badge = kit::Plate(well, "Clock", Place::BottomRight({-22, 26}, {72, 72}), kWhite, kFullyRound);
    kit::Symbol(badge, "Icon", {}, "timer", 56, kit::kAccent);
  }
  kit::Label(card, "Name", Place::Left({212, 32}), look.title, {58, kit::kInk, TextAlign::Left});
  kit::Label(card, "Summary", Place::Left({212, -38}), look.summary, {38, kit::kMutedInk, TextAlign::Left});
  // A best score of 0 means there is nothing to boast of yet, and the card then leaves that corner
  // empty.
  if (const int best = BestScore(mode); best > 0) {
    kit::Label(card, "Best", Place::Right({-40, 32}), fmt::format("{} {}", Icon("emoji_events"), Grouped(best)),
               {42, kit::kOrange.Darker(0.1f), TextAlign::Right});
  }
  const Ref<Button> button = kit::Clickable(card->object());
  button->pressedScale = 0.97f;
  return button;
}

void AddOptionPanel(Parent menu) {
  // Each option carries a pointer to a member function of OptionPanel, so that one loop can build
  // and wire all the buttons.
  struct Option {
    const char *name, *icon;
    void (OptionPanel::*handler)();
  };
  std::vector<Option> options{{"Options", "tune", &OptionPanel::OnSettingsButtonPressed},
                              {"Coins", "savings", &OptionPanel::OnShopButtonPressed},
                              {"Language", "language", &OptionPanel::OnSelectLanguageButtonPressed}};
  // With no address for reviews the button is left out altogether, and the row below closes up
  // around the rest.
  if (!GameInfo::ReviewURL->empty()) options.push_back({"Rate", "star", &OptionPanel::OnRateButtonPressed});

  const Ref<OptionPanel> panel = kit::Panel(menu, "Option Panel", Place::Bottom({0, 470}))->Add<OptionPanel>();
  // Half the width of the row, to the left, for buttons 220 apart. Three options start at -220 and
  // run -220, 0, 220; four start at -330 and run -330, -110, 110, 330.
  float x = -110.f * (std::ssize(options) - 1);
  for (const Option& option : options) {
    const Ref<Button> button = kit::RoundButton(panel, fmt::format("Open {}", option.name), Place::Center({x, 0}),
                                                option.icon, {}, {.ink = kit::kAccent});
    kit::Label(button, "Caption", Place::Bottom({0, -38}), option.name, {kit::kSmallText});
    button->onClick.Listen(panel, option.handler);
    x += 220;
  }
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const ModeLook& LookOf(GameMode mode) {
  static const std::array<ModeLook, kModes.size()> looks{{
      {"Classic", "Take all the time you like", "16/34", kit::Backdrop::Aqua},
      {"Timed", "Clear lines to win seconds", "55/2_", kit::Backdrop::Mint},
      {"Blast", "Clear each bomb in nine moves", "*", kit::Backdrop::Peach},
      {"Advance", "Bigger and stranger shapes", "_1_/111/_1_", kit::Backdrop::Sky},
      {"Challenge", "Clock, bombs and odd shapes", "*8/7_", kit::Backdrop::Lilac},
  }};
  // The values of GameMode count from 1, so value 1 picks the first entry, "Classic". The entries
  // must keep the order of the enum, and a value outside the table makes at() throw.
  return looks.at(static_cast<int>(mode) - 1);
}

Ref<Object> MainMenuWindow(Parent parent) {
  const Ref<Object> window = FullScreen(parent, "Main menu");
  const Ref<Object> content = kit::Panel(window, "Modes");
  content->Add<kit::EaseIn>();
  kit::Label(content, "Title", Place::Bottom({0, 1660}), "Choose a game", {.size = 76});

  const Ref<SelectMode> menu = window->Add<SelectMode>();
  menu->mainContent = content;
  // Paired with kModes by position: the handler at index i is wired to the card of the mode at
  // index i. A mode added or moved in kModes needs the same change here, or a card would start the
  // wrong game or at() would throw.
  constexpr std::array kHandlers{&SelectMode::OnClassicButtonPressed, &SelectMode::OnTimedButtonPressed,
                                 &SelectMode::OnBlastButtonPressed, &SelectMode::OnAdvanceButtonPressed,
                                 &SelectMode::OnHexaButtonPressed};
  // The cards go downwards from 1485 to 1279, 1073 and so on. The step of 206 is the card's height
  // of 186 and a gap of 20.
  for (size_t i = 0; i < kModes.size(); ++i)
    ModeCard(content, kModes.at(i), 1485 - 206.f * i)->onClick.Listen(menu, kHandlers.at(i));
  AddOptionPanel(content);
  CoinChip(content, Place::BottomLeft({78, 255}).WithPivot({0, 0.5f}));
  return window;
}

Ref<MainScreen> TitleScreen(Parent parent) {
  const Ref<Object> window = FullScreen(parent, "MainScreen");
  const Ref<MainScreen> screen = window->Add<MainScreen>();
  const Ref<Object> tray = art::Tray(window, "Logo", Place::Bottom({0, 1250}, {616, 636}), 30, art::kWell);
  art::Mosaic(tray, "Tiles", Place::Center({0, art::kLip / 2}), "11_3_/11___/_7__6/777_6/44226", 106);
  kit::Label(window, "Title", Place::Bottom({0, 810}), "Block Puzzle", {.size = 110});
  kit::Pill(window, "Play", Place::Bottom({0, 610}, {630, 146}), "Play", {},
            {.color = kit::kAccent, .icon = "play_arrow"})
      ->onClick.Listen(screen, &MainScreen::OnPlayButtonPressed);
  // AcceptPress is asked first, so a press it refuses opens nothing. This button has no handler on
  // MainScreen and goes straight to the stack of windows, unlike "Play" above.
  const auto openMenu = [] {
    if (AcceptPress()) StackManager::Instance()->SpawnUIScreen("Main menu", true);
  };
  kit::Pill(window, "Game modes", Place::Bottom({0, 440}, {630, 0}), "Game modes", openMenu, {.icon = "grid_view"});
  kit::SilenceTaps(window);
  return screen;
}

}  // namespace dawdle::block_puzzle
