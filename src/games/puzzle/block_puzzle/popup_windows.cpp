// The cards that open over the board and the menu. Heights are from the top of the card.
#include "games/puzzle/block_puzzle/art.h"
#include "games/puzzle/block_puzzle/game_play.h"
#include "games/puzzle/block_puzzle/help.h"
#include "games/puzzle/block_puzzle/windows.h"
#include "services/settings.h"

namespace dawdle::block_puzzle {
namespace {

constexpr float kCardWidth = 840;
constexpr Color kQuiet = kit::kTrack.Lighter(0.3f);

/// A titled card over a dimmer, and ways to furnish it.
class Popup {
 public:
  // The window is the root that a template returns and that carries the screen's component; the
  // card holds the visible pieces. Popup itself is just a builder that goes out of scope when the
  // template returns, so handlers must not refer to it.
  Ref<Object> window, card;

  Popup(Parent parent, const std::string& title, float height) : window(kit::Panel(parent, "Window")) {
    window->Add<Canvas>()->sortOrder = kWindows;
    // PopupAnimation gets both halves of the popup, the dimmer and the card, each with an Animator
    // of its own. The four state names below are looked up as strings, so they must match what
    // plays them.
    const Ref<PopupAnimation> animation = window->Add<PopupAnimation>();
    animation->BlackLayImage = kit::Dimmer(window);
    animation->WindowContent = card =
        kit::Card(window, "Card", Place::Center({}, {kCardWidth, height}), kWhite, 68)->object();
    // A smallest scale of 1 keeps the dimmer at full size, so it fades without shrinking and
    // uncovering the edges of the screen.
    Animate(animation->BlackLayImage->object(), "FadeIn", "FadeOut", 1);
    Animate(card, "Open", "Close", 0.8f);
    art::Mosaic(card, "Crest", Place::Top(), "13467", 76);
    kit::Label(card, "Title", Place::Top({0, -130}), title, {.size = kit::kTitleText});
  }

  void Body(float y, const std::string& text) const {
    kit::Label(card, "Body", Place::Top({0, -y}, {kCardWidth - 100, 190}), text, {kit::kBodyText, kit::kMutedInk});
  }

  /// The first one has the accent colour.
  Ref<Button> Action(float y, const std::string& text, const std::string& icon = "") {
    // exchange returns the old flag and sets it, so the first call sees false and makes the main
    // button: 146 high and in the accent colour. Later calls get the quiet colour, the touch size
    // and no shadow. The order of the calls thus decides the look, whatever the height y.
    const bool main = !std::exchange(_hasAction, true);
    const Ref<Button> button = kit::Pill(card, text, Place::Top({0, -y}, {630, main ? 146 : kit::kTouchSize}), text, {},
                                         {.color = main ? kit::kAccent : kQuiet, .icon = icon});
    if (!main) button->Get<Image>()->shadow = {};
    return button;
  }

  // Returns the button with nothing attached; the caller wires it, usually through Closes.
  Ref<Button> Cross() const {
    const Ref<Object> cross = kit::Panel(card, "Close", Place::TopRight({-84, -84}, Vec2(kit::kTouchSize)));
    kit::Symbol(cross, "Icon", {}, "close");
    return kit::Clickable(cross);
  }

  void AudioButtons(float y) const {
    const Ref<SoundButton> sound = card->Add<SoundButton>();
    std::tie(sound->btnSound, sound->btnSoundImage) = Switch("Sound", {-120, -y});
    sound->soundOnSprite = kit::IconSprite(Icon("volume_up"));
    sound->soundOffSprite = kit::IconSprite(Icon("volume_off"));
    const Ref<MusicButton> music = card->Add<MusicButton>();
    std::tie(music->btnMusic, music->btnMusicImage) = Switch("Music", {120, -y});
    music->musicOnSprite = kit::IconSprite(Icon("music_note"));
    music->musicOffSprite = kit::IconSprite(Icon("music_off"));
  }

 private:
  static void Animate(Ref<Object> object, const char* in, const char* out, float smallest) {
    const Ref<CanvasGroup> group = object->Add<CanvasGroup>();
    // Hidden from the start, so that the popup does not flash at full strength before its opening
    // state plays.
    group->alpha = 0;
    // Captures by value, because the animator keeps the function long after Animate has returned.
    // The argument runs from 0, hidden, to 1, fully shown.
    const auto pose = [=](float shown) {
      group->alpha = Eased(Ease::OutCubic, shown);
      // For the card, with a smallest scale of 0.8, this goes from 0.8 to 1. OutBack overshoots on
      // the way, so the card swells slightly past its full size before it settles.
      object->SetLocalScale(smallest + (1 - smallest) * Eased(Ease::OutBack, shown));
    };
    const Ref<Animator> animator = object->Add<Animator>();
    animator->State(in, 0.25f, pose);
    // Closing is the same pose run backwards: t = 0 gives pose(1), the fully shown state, so there
    // is no jump at the start.
    animator->State(out, 0.18f, [=](float t) { pose(1 - t); });
  }

  std::pair<Ref<Button>, Ref<Image>> Switch(const std::string& name, Vec2 at) const {
    const Ref<Image> disc = kit::Plate(card, name, Place::Top(at, {150, 150}), kQuiet, kFullyRound);
    const Ref<Image> icon = kit::Plate(disc, "Icon", Place::Center({}, {88, 88}), kit::kAccent);
    kit::Label(disc, "Caption", Place::Bottom({0, -34}), name, {kit::kSmallText, kit::kMutedInk});
    // The image is the icon and not the disc, so that swapping the on and off sprites leaves the
    // round plate alone.
    return {kit::Clickable(disc->object()), icon};
  }

  bool _hasAction = false;
};

/// The window's own handler, and then the back action.
template <class T>
void Closes(Ref<Button> button, Ref<T> screen, void (T::*handler)()) {
  button->onClick.Listen(screen, handler);
  button->onClick.Listen(StackManager::Instance(), &StackManager::OnCloseButtonPressed);
}

Ref<Object> Paused(Parent parent) {
  Popup popup(parent, "Paused", 1030);
  const Ref<PausedScreen> screen = popup.window->Add<PausedScreen>();
  popup.AudioButtons(290);
  Closes(popup.Action(555, "Resume", "play_arrow"), screen, &PausedScreen::OnCloseButtonPressed);
  // This button and the next do not go through Closes, so any closing of the popup is up to their
  // handlers.
  popup.Action(722, "Start over", "replay")->onClick.Listen(screen, &PausedScreen::OnResetButtonPressed);
  popup.Action(878, "Game modes", "grid_view")->onClick.Listen(screen, &PausedScreen::OnHomeButtonPressed);
  return popup.window;
}

Ref<Object> Gameover(Parent parent) {
  Popup popup(parent, "Game over", 1010);
  const Ref<GameOver> screen = popup.window->Add<GameOver>();
  screen->txtScore = kit::Label(popup.card, "Final Score", Place::Top({0, -325}, {740, 200}), "",
                                {.size = 160, .color = kit::kAccent});
  screen->txtScore->wrap = false;
  // The two chips meet around a fixed gap. This one is pinned by its right edge at x = 30 and the
  // reward by its left edge at x = 60, so a wider reward grows outwards and the 30 between them
  // stays.
  screen->txtBestScore =
      kit::ScoreChip(popup.card, "Best Score", Place::Top({30, -515}, {300, 96}).WithPivot({1, 0.5f}), "",
                     {.icon = "emoji_events", .color = kit::kCream});
  // The text of the coin card in ShopWindow promises the same 10, so the two have to be changed
  // together.
  screen->txtCoinReward = kit::ScoreChip(popup.card, "Reward", Place::Top({60, -515}).WithPivot({0, 0.5f}), "+10",
                                         {.picture = kit::art::Coin(), .color = kit::kCream});
  popup.Action(700, "Play again", "replay")->onClick.Listen(screen, &GameOver::OnReplayButtonPressed);
  Closes(popup.Action(866, "Game modes", "grid_view"), screen, &GameOver::OnHomeButtonPressed);
  return popup.window;
}

Ref<Object> Quit(Parent parent) {
  Popup popup(parent, "Quit Dawdle?", 620);
  const Ref<QuitconfirmGame> screen = popup.window->Add<QuitconfirmGame>();
  Closes(popup.Action(310, "Stay"), screen, &QuitconfirmGame::OnStayButtonPressed);
  popup.Action(476, "Quit now")->onClick.Listen(screen, &QuitconfirmGame::OnQuitButtonPressed);
  return popup.window;
}

Ref<Object> Setting(Parent parent) {
  // The qualified name is needed because block_puzzle has a Settings of its own, the screen
  // component added below.
  const std::string& storePage = dawdle::Settings::Current().links.storePage;
  // The extra 200 makes room for the "Rate us" button at 570, which is there just when a store
  // page is known.
  Popup popup(parent, "Options", storePage.empty() ? 520 : 720);
  const Ref<Settings> screen = popup.window->Add<Settings>();
  screen->storePage = storePage;
  popup.AudioButtons(300);
  if (!storePage.empty()) popup.Action(570, "Rate us", "star")->onClick.Listen(screen, &Settings::OnRateButtonPressed);
  Closes(popup.Cross(), screen, &Settings::OnCloseButtonPressed);
  return popup.window;
}

Ref<Object> ShopWindow(Parent parent) {
  Popup popup(parent, "Your coins", 800);
  // The size is chosen by position: the coin at x = 0 is 220 wide and the two beside it are 160.
  // The big one comes last in the list so that it is added after its neighbours.
  for (const Vec2 at : {Vec2(-110, -350), Vec2(110, -350), Vec2(0, -320)})
    kit::Picture(popup.card, "Coin", Place::Top(at, Vec2(at.x == 0 ? 220 : 160)), kit::art::Coin());
  const Ref<Text> balance = kit::Label(popup.card, "Balance", Place::Top({0, -520}), "", {.size = 110});
  popup.window->Add<CoinBalance>()->txtCoinBalance = balance;
  popup.Body(670, "Every game you finish\nearns 10 more.");
  Closes(popup.Cross(), popup.window->Add<Shop>(), &Shop::OnCloseButtonPressed);
  return popup.window;
}

Ref<Object> Language(Parent parent) {
  Popup popup(parent, "Language", 470);
  const Ref<Settings> screen = popup.window->Add<Settings>();
  popup.Action(310, "English", "check")->onClick.Listen(screen, &Settings::OnSelectLanguageButtonPressed);
  Closes(popup.Cross(), screen, &Settings::OnCloseButtonPressed);
  return popup.window;
}

Ref<Object> Rescue(Parent parent) {
  // One constant feeds both the offer and the charge, so they cannot drift apart. Being constexpr,
  // it can be used in the lambda below without a capture.
  constexpr int kPrice = 50;
  Popup popup(parent, "Keep going?", 760);
  popup.Body(280, fmt::format("Get out of trouble\nfor {} coins.", kPrice));
  popup.Action(450, "Rescue me")->onClick.Listen([] {
    // The order matters: a refused press must not cost coins, and the rescue must not happen
    // unless deductBalance returns true. When it returns false, nothing more is done here and the
    // popup stays open.
    if (AcceptPress() && CurrencyManager::Instance()->deductBalance(kPrice)) GamePlay::Instance()->OnRescueDone(false);
  });
  popup.Action(616, "No thanks")->onClick.Listen([] {
    if (AcceptPress()) GamePlay::Instance()->OnRescueDiscarded();
  });
  return popup.window;
}

// Returns a template that builds the window later. It copies the pointers and not the characters,
// so the arguments must outlive it, as string literals do.
Template ModeHelp(const char* title, const char* picture, const char* text) {
  return [=](Parent parent) {
    Popup popup(parent, title, 1040);
    const Ref<Object> tray = art::Tray(popup.card, "Example", Place::Top({0, -390}, {690, 356}), 20, art::kWell);
    // The example pictures are three rows of seven tiles, which at 89 each come to 623 by 267 and
    // fit the tray of 690 by 356.
    art::Mosaic(tray, "Tiles", Place::Center({0, art::kLip / 2}), picture, 89);
    popup.Body(695, text);
    Closes(popup.Action(895, "Got it"), popup.window->Add<HelpPopup>(), &HelpPopup::OnCloseButtonPressed);
    return popup.window;
  };
}

}  // namespace

// The keys are the names passed to SpawnUIScreen. "Helptime", "HelpBomb" and "11" must match the
// strings returned by ModeHelpWindow in help.cpp, or the help for those modes would not be found.
std::map<std::string, Template> PopupWindows() {
  return {
      {"Paused", Paused},
      {"Gameover", Gameover},
      {"Quit", Quit},
      {"Setting", Setting},
      {"Shop", ShopWindow},
      {"Language", Language},
      {"Rescue", Rescue},
      {"Helptime", ModeHelp("Beat the clock", "_____11/6666211/__4_2__",
                            "You have one minute.\nEvery line you clear\nwins 5 seconds back.")},
      {"HelpBomb", ModeHelp("Mind the bombs", "44___7_/455*777/_______",
                            "A bomb counts your moves.\nClear its row or column\nbefore it reaches 0.")},
      {"11", ModeHelp("Trickier shapes", "_1__777/111__7_/_1___7_",
                      "Crosses, arches and stairs\nneed more room.\nPlan ahead for them.")},
  };
}

}  // namespace dawdle::block_puzzle
