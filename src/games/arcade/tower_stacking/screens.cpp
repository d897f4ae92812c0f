/*
 * Builds the game screen and the skin screen, and ties their buttons to the UIManager and the
 * panels. Labels are not told of changes: Refresher callbacks read the game's state in each late
 * update and write it to the widgets. The order of building matters, because later widgets lie
 * over earlier ones and the menu reads fields of the UIManager that are filled in before it. The
 * click sounds are attached last, when both screens are complete.
 */
#include "games/arcade/tower_stacking/screens.h"

#include "games/arcade/tower_stacking/models.h"
#include "games/arcade/tower_stacking/player_controller.h"
#include "games/arcade/tower_stacking/skins.h"
#include "services/settings.h"

namespace dawdle::tower_stacking {
namespace {

constexpr float kMenuY = 262, kReadoutY = -256;
/// The game-over card, whose foot holds the menu's row of round buttons while it is up.
constexpr Vec2 kCardAt{0, 250}, kCardSize{720, 800};
constexpr float kCardButtonsY = 250;  ///< Its own buttons, above the row.
/// Moves the row's middle, 339 from the left, to the screen's, and its height into the card's foot.
constexpr Vec2 kRowInCard{540 - 339, 960 + kCardAt.y - kCardSize.y / 2 + 95 - kMenuY};
constexpr Vec2 kMainButton{440, 150};

/// Keeps labels in step with the game.
class Refresher : public Component {
 public:
  // The callback outlives the function that builds the screen, so it must hold copies of what it
  // uses, not references to locals.
  explicit Refresher(std::function<void()> refresh) : _refresh(std::move(refresh)) {}

 private:
  void OnLateUpdate() override { _refresh(); }
  std::function<void()> _refresh;
};

// Needs a GameManager; there is no check for a missing one.
GameState State() { return GameManager::Instance->gameState(); }

Ref<Text> CoinChip(Parent parent, std::string name, const Place& place) {
  return kit::ScoreChip(parent, std::move(name), place, "0", {.picture = kit::art::Coin()});
}

// Shows score, best, coins and one heart for each life. The number of hearts is fixed here, so a
// game that starts with more lives than this would not show the extra ones.
void AddReadouts(Ref<Object> hud, int lives) {
  const auto score =
      kit::ScoreChip(hud, "Score", Place::Top({0, -117}, {240, 126}), "0", {.color = kit::kAccent, .ink = kWhite});
  const auto coins = CoinChip(hud, "Coins", Place::TopRight({-171, kReadoutY}));
  const auto best = kit::ScoreChip(hud, "Best", Place::Top({0, kReadoutY}), "0", {.icon = "emoji_events"});
  // The width leaves the same margin at both ends. With 3 lives the tray is 234 wide, and the
  // hearts sit at 51, 117 and 183, the last one 51 from the right edge.
  const auto tray =
      kit::Plate(hud, "Lives", Place::TopLeft({171, kReadoutY}, {lives * 66 + 36, 96}), kWhite, kFullyRound);
  std::vector<Ref<Text>> hearts;
  for (int i = 0; i < lives; ++i)
    hearts.push_back(kit::Symbol(tray, "Heart", Place::Left({51 + i * 66, 0}), "favorite"));
  // A lost life leaves the outline of its heart.
  const std::string full = Icon("favorite"), lost = Icon("favorite_border");
  hud->Add<Refresher>([=] {
    score->Show(ScoreManager::Instance->Score);
    best->Show(ScoreManager::Instance->HighScore);
    coins->Show(CoinManager::Instance->Coins());
    // Before a game, Life is not yet filled by BeginGame, so the full number is shown instead.
    const int left = State() == GameState::Prepare ? lives : *PlayerController::Life;
    for (int i = 0; i < lives; ++i) {
      hearts.at(i)->text = i < left ? full : lost;
      hearts.at(i)->color = i < left ? kit::kCoral : kit::kMutedInk;
    }
  });
}

// Builds the panel that RewardUIController plays on. The sunburst comes before the box and the
// prize so that it lies behind them, and the panel is left hidden until a reward is given.
Ref<RewardUIController> AddRewardPanel(Ref<Object> hud) {
  const auto dimmer = kit::Dimmer(hud, "Reward Panel");
  dimmer->color.a = 0.8f;
  const auto panel = dimmer->object()->Add<RewardUIController>();
  panel->sunburst = kit::Picture(panel, "Sunburst", Place::Center({0, 60}, {1000, 1000}), SunburstPicture())->object();
  // At 25 degrees a second, a full turn takes a little over 14 s.
  panel->sunburst->Add<Refresher>([rays = panel->sunburst] { rays->RotateLocal({0, 0, 25 * Time::Delta()}); });
  panel->animatedGiftBox = kit::Picture(panel, "Gift Box", Place::Center({0, 60}), GiftBoxPicture())->object();
  panel->congratsText =
      kit::Label(panel, "Congratulations", Place::Center({0, 480}), "Congratulations!", {.size = 88, .color = kWhite})
          ->object();
  panel->reward = kit::Picture(panel, "Prize", Place::Center({0, 60}, {280, 280}), kit::art::Coin())->object();
  // The amount is a child of the prize, so it appears and pulses together with the coin.
  panel->rewardText = kit::Label(panel->reward, "Amount", Place::Center({0, -230}), "0",
                                 {.size = 130, .color = kWhite, .outline = kit::kInk});
  // The state's name must match the trigger that the reward sequence sets once the coins are paid.
  panel->reward->Add<Animator>()
      ->State("Reward", 0.6f)
      .Size(panel->reward, {{0, 1}, {0.2f, 1.4f, Ease::OutQuad}, {0.6f, 1.15f}});
  const auto close = kit::Pill(panel, "Thanks", Place::Center({0, -400}, kMainButton), "Thanks!",
                               [=] { panel->Close(); }, {.color = kit::kAccent});
  // This sits on the panel and not on the button, because it has to keep running while the button
  // is hidden.
  panel->object()->Add<Refresher>([=] { close->object()->SetActive(!panel->isRewarding); });
  panel->object()->SetActive(false);
  return panel;
}

// Builds the share panel and leaves it hidden. Picture and clip are given no size here, as the
// controller fits them to the container when it wakes.
Ref<ShareUIController> AddSharePanel(Scene& scene, Ref<Object> hud) {
  const auto panel = kit::Dimmer(hud, "Share Panel")->object()->Add<ShareUIController>();
  const auto card = kit::Card(panel, "Card", Place::Center({0, 50}, {800, 1240}));
  kit::Label(card, "Title", Place::Top({0, -95}), "My tower", {.size = kit::kTitleText});
  kit::RoundButton(card, "Close Share", Place::TopRight({-90, -90}), "close",
                   [=] { panel->object()->SetActive(false); });
  // The frame has very nearly the 9 to 16 shape of the captured picture, so fitting the picture
  // hardly changes the frame's height.
  const Ref<Object> frame = panel->container = kit::Panel(card, "Container", Place::Center({0, 20}, {475, 844}));
  panel->staticImage = kit::Plate(frame, "Picture", Place::Center(), kWhite, 32);
  panel->clipPlayer = kit::Plate(frame, "Clip", Place::Center(), kit::kTrack, 32)->object();
  // Each message is a child of the view it belongs to, so switching the format hides it along with
  // that view.
  panel->noImageMsg = kit::Label(panel->staticImage, "No Image", Place::Center(), "No picture")->object();
  panel->noClipMsg = kit::Label(panel->clipPlayer, "No Clip", Place::Center(), "No clip recorded")->object();
  panel->modal = kit::Dimmer(card, "Modal")->object();
  panel->statusbar = kit::ProgressBar(card, "Status", Place::Bottom({0, 110}))->object()->parent();
  panel->toolbar = kit::Panel(card, "Toolbar", Place::BottomStrip(47, 126));

  using Format = ShareUIController::ImageFormat;
  const auto formatButton = [&](const char* name, float x, Format format) {
    return kit::Pill(panel->toolbar, name, Place::Center({x, 0}, {190, 126}), name, [=] {
      // SwitchFormat toggles, so a tap on the format already chosen must be ignored or it would
      // select the other one.
      if (panel->ImageType != format) panel->SwitchFormat();
    });
  };
  panel->pngButton = formatButton("PNG", -265, Format::PNG);
  panel->gifButton = formatButton("GIF", -60, Format::GIF);
  panel->buttonEnableColor = kit::kYellow;
  panel->buttonDisableColor = kit::kTrack;
  // The scene is held by reference here and in the menu, so it must outlive these buttons.
  const auto send = [&scene, panel] {
    panel->Share();
    kit::Toast(scene, "Sharing is not available");
  };
  kit::Pill(panel->toolbar, "Send", Place::Center({210, 0}, {300, 126}), "Share", send, {.color = kit::kAccent});
  panel->object()->SetActive(false);
  return panel;
}

/// The small buttons, which are there between games.
void AddMenu(Scene& scene, Ref<UIManager> ui, Ref<Camera> view) {
  // The row is a panel of its own within the menu, so that it can move into the game-over card
  // while the link buttons stay in place.
  const Ref<Object> hud = ui->mainCanvas, menu = kit::Panel(hud, "Menu"), row = kit::Panel(menu, "Row");
  const auto button = [&](const char* name, Vec2 at, const char* icon, kit::ClickAction action) {
    return kit::RoundButton(row, name, Place::BottomLeft(at), icon, std::move(action));
  };
  button("Skins", {117, kMenuY}, "apartment", [=] {
    ui->ShowCharacterSelectionScene();
    // The skin screen draws with its own camera. The game's view is turned off here, and the close
    // action there turns it on again.
    view->SetEnabled(false);
  });
  const auto gift = button("Gift", {265, kMenuY}, "redeem", [&scene, ui] {
    // Rounded up, so that a wait of a few seconds reads as 1 min and not 0. With 5 h 59 min 1 s
    // left, the count is 360 and the text says 6 h 0 min. A reward that is due gives 0 or less,
    // and no message.
    const auto minutes = std::chrono::ceil<std::chrono::minutes>(DailyRewardController::TimeUntilReward()).count();
    if (minutes > 0) kit::Toast(scene, fmt::format("Next gift in {} h {} min", minutes / 60, minutes % 60));
    ui->GrabDailyReward();
  });
  const auto sound = button("Effects", {413, kMenuY}, "volume_up", [=] { ui->ToggleSound(); });
  const auto music = button("Tune", {561, kMenuY}, "music_note", [=] { ui->ToggleMusic(); });
  const LinkSettings& links = Settings::Current().links;
  const auto link = [&](const char* name, Vec2 at, const char* icon, kit::ClickAction action) {
    return kit::RoundButton(menu, name, Place::BottomLeft(at), icon, std::move(action));
  };
  // A link without an address gets no button.
  if (!links.facebook.empty()) link("Facebook", {117, kMenuY + 148}, "thumb_up", [=] { ui->OpenFacebookPage(); });
  if (!links.twitter.empty()) link("Twitter", {117, kMenuY + 296}, "chat", [=] { ui->OpenTwitterPage(); });

  // This hangs on the canvas and not on the menu, since it must go on running to show the menu
  // again after hiding it.
  hud->Add<Refresher>([=] {
    menu->SetActive(State() != GameState::Playing);
    if (!menu->active()) return;
    // While the game-over card is up the row sits in its foot, off the tower below it.
    const bool carded = ui->restartBtn && ui->restartBtn->activeInHierarchy();
    // Zero puts the row back where it was built, so the move is never added twice.
    row->Get<UiRect>()->SetAnchoredPosition(carded ? kRowInCard : Vec2(0));
    gift->Get<Image>()->color = DailyRewardController::CanRewardNow() ? kit::kYellow : kWhite;
    // The icon is the button's text, so it is changed by writing the symbol into the first Text
    // found below the button.
    sound->object()->GetInChildren<Text>()->text = Icon(SoundManager::IsSoundOff() ? "volume_off" : "volume_up");
    music->object()->GetInChildren<Text>()->text = Icon(SoundManager::IsMusicOff() ? "music_off" : "music_note");
  });
}

/// The score of the game just lost beside the best, over the button that starts the next.
Ref<Object> AddGameOverCard(Ref<Object> hud, Ref<UIManager> ui) {
  const Ref<Object> card = kit::Card(hud, "Game Over", Place::Center(kCardAt, kCardSize))->object();
  kit::Symbol(card, "Crane", Place::Top({0, -80}), "construction", 72, kit::kOrange);
  kit::Label(card, "Title", Place::Top({0, -165}), "Tower finished!", {.size = kit::kTitleText});
  const auto score = kit::Label(card, "Final", Place::Center({-150, 60}), "0", {.size = 110, .color = kit::kAccent});
  kit::Label(card, "Final Caption", Place::Center({-150, -35}), "Score", {.color = kit::kMutedInk});
  const auto best = kit::Label(card, "Best", Place::Center({150, 60}), "0", {.size = 110, .color = kit::kOrange});
  kit::Label(card, "Best Caption", Place::Center({150, -35}), "Best", {.color = kit::kMutedInk});
  // Shifted left of the middle to leave room for the share button, which AddGameScreen places on
  // the same line.
  kit::Pill(card, "Play again", Place::Bottom({-70, kCardButtonsY}, {440, 140}), "Play again",
            [=] { ui->RestartGame(); }, {.color = kit::kAccent, .icon = "replay"});
  card->Add<Refresher>([=] {
    score->Show(ScoreManager::Instance->Score);
    best->Show(ScoreManager::Instance->HighScore);
  });
  card->Add<kit::EaseIn>();
  return card;
}

// Fills in mainCanvas first, since the menu builds on it. The reward and share panels come last,
// so that their dimmers cover the rest of the screen.
void AddGameScreen(Scene& scene, Ref<UIManager> ui, Ref<Camera> view, int lives) {
  const Ref<Object> hud = ui->mainCanvas = kit::Hud(scene, "Game Screen");
  AddReadouts(hud, lives);
  // Under the menu, whose row it takes in while it is up.
  ui->restartBtn = AddGameOverCard(hud, ui);
  AddMenu(scene, ui, view);
  const Ref<Object> hint = kit::HintHand(hud, "Hand", Place::Center({0, -330}), {.caption = "Tap to drop"})->object();
  hint->SetActive(false);
  GameManager::GameStateChanged.Listen(ui, [=](GameState state, GameState) {
    // The hint shows during play while GameCount is still zero. Any other change of state hides
    // it.
    hint->SetActive(state == GameState::Playing && *GameManager::GameCount == 0);
  });
  ui->playBtn = kit::Pill(hud, "Play", Place::Center({0, -400}, kMainButton), "Play", [=] { ui->StartGame(); },
                          {.color = kit::kAccent, .icon = "play_arrow"})
                    ->object();
  // The panel is handed over as rewardUI; the share panel is known only to the button below.
  ui->rewardUI = AddRewardPanel(hud);
  const auto share = AddSharePanel(scene, hud);
  kit::RoundButton(ui->restartBtn, "Share", Place::Bottom({250, kCardButtonsY}), "share", [=] {
    // The picture is taken before the panel opens, so the panel is not in it. It must also be set
    // first, because enabling the panel loads whatever picture is there at that moment.
    share->ImgTex = Renderer::Capture(405, 720, false);
    share->object()->SetActive(true);
  });
}

// Builds the camera, turntable and scroller of the skin display. The camera draws a single layer,
// so whatever is to be seen here must be on that layer.
Ref<CharacterScroller> AddCarousel(Ref<Object> panel) {
  const Ref<Object> eye = panel->Create("Carousel Camera", {0, -1.6f, 0});
  eye->SetEuler({16, 0, 0});
  // The camera is tilted first and then moved back along its own axis, so it still aims at the
  // point where it was created. It is orthographic, so the distance does not change how large the
  // skins look.
  eye->MoveLocal(kBack * 20);
  const auto camera = eye->Add<Camera>();
  camera->orthographicSize = 8;
  camera->layerMask = 1u << kCharacterSelectionUILayer;
  camera->backdropTop = kit::Backdrop::Aqua.top;
  camera->backdropBottom = kit::Backdrop::Aqua.bottom;

  // A turntable under the skin in the middle, which stands on it once it has come forward and grown.
  const MeshPtr stand = kit::Cached("Tower stacking turntable", [] {
    return kit::Assembly()
        .Add(kit::Cylinder(2.6f, 0.3f, 0.12f), {.at = {0, -0.16f, 0}, .color = kit::kCream})
        .Add(kit::Cylinder(2.9f, 0.4f, 0.18f), {.at = {0, -0.5f, 0}, .color = kit::kAccent})
        .AddAround(12, kit::Sphere(0.11f, 0.4f), {.at = {2.9f, -0.5f, 0}, .color = kit::kYellow})
        .Build();
  });
  // The layer is set on each part in turn, as a part left on another layer would be missing from
  // this camera's picture.
  kit::Solid(panel, "Turntable", stand, kit::Plastic(), {0, -2.62f, 1})->Visit([](Object& part) {
    part.layer = kCharacterSelectionUILayer;
  });
  const auto scroller = panel->Create("Carousel", {0, 1, 0})->Add<CharacterScroller>();
  scroller->characterScrollerCamera = eye;
  scroller->originalScale = Vec3(2);
  scroller->originalRotation = {0, 20, 0};
  scroller->maxScale = 1.8f;
  scroller->characterSpace = 4;
  scroller->moveForwardAmount = 1;
  scroller->scrollSpeedFactor = 0.1f;
  return scroller;
}

void AddSkinScreen(Scene& scene, Ref<UIManager> ui, Ref<Camera> view) {
  ui->characterSelectionUI = scene.Create("Skin Screen");
  // The showroom lies 500 units below the origin, away from the tower, which shares the same
  // world.
  const auto scroller = AddCarousel(ui->characterSelectionUI->Create("Showroom", {0, -500, 0}));
  const Ref<Object> hud = kit::Hud(ui->characterSelectionUI, "Skin Canvas");
  scroller->totalCoins = CoinChip(hud, "Balance", Place::Top({0, -117}));
  const auto name = kit::Label(hud, "Skin Name", Place::Top({0, -370}), "", {.size = kit::kHeadlineText});
  kit::Label(hud, "Tip", Place::Top({0, -465}), "Swipe to see more", {.size = kit::kBodyText, .color = kit::kMutedInk});
  hud->Add<Refresher>([=] {
    // There may be no current skin yet. Once there is one, its sequence number must be a valid
    // index into Skins(), because at() throws for any other.
    if (!scroller->currentCharacter) return;
    name->text = Skins().at(scroller->currentCharacter->Get<Character>()->characterSequenceNumber).name;
  });
  scroller->priceImg = kit::Picture(hud, "Price Coin", Place::Center({-62, -318}, {90, 90}), kit::art::Coin());
  scroller->priceText = kit::Label(hud, "Price", Place::Center({0, -318}), "", {.size = 72, .align = TextAlign::Left});

  // The reverse of the menu's Skins button: the game's view is turned on again before the screen
  // closes.
  const auto close = [=] {
    view->SetEnabled(true);
    ui->CloseCharacterSelectionScene();
  };
  // The choice is made while the screen is still open, then the screen closes the same way as with
  // the Back button.
  const auto select = [=] {
    scroller->SelectCharacter();
    close();
  };
  // The three buttons share this place, so no two of them should be shown at the same time.
  const Place offer = Place::Center({0, -460}, kMainButton);
  scroller->selectButon = kit::Pill(hud, "Select", offer, "Select", select, {.color = kit::kAccent, .icon = "check"});
  scroller->unlockButton = kit::Pill(hud, "Buy", offer, "Buy", [=] { scroller->UnlockCharacter(); },
                                     {.color = kit::kMint, .icon = "lock_open"});
  scroller->lockButton = kit::Pill(hud, "Locked", offer, "Locked", {}, {.icon = "lock"});
  scroller->lockButton->interactable = false;
  kit::RoundButton(hud, "Back", Place::BottomLeft({117, kMenuY}), "arrow_back", close);
  // Hidden as a whole once it is built, which also turns off the carousel's camera.
  ui->characterSelectionUI->SetActive(false);
}

}  // namespace

// Builds both screens under one UIManager and returns it. The caller supplies the game's camera,
// which the skin screen turns off and on, and the number of lives to draw.
Ref<UIManager> AddScreens(Scene& scene, Ref<Camera> view, int lives) {
  const auto ui = scene.Create("UI Manager")->Add<UIManager>();
  AddGameScreen(scene, ui, view, lives);
  AddSkinScreen(scene, ui, view);
  for (const Ref<Object>& screen : {ui->mainCanvas, ui->characterSelectionUI}) {
    // The kit's own tap sound is silenced first, so that a tap is not heard twice.
    kit::SilenceTaps(screen);
    // The argument takes in inactive objects too. The panels, the card's buttons and the skin
    // screen may be hidden by now and would otherwise stay silent. Buttons added after this loop
    // get no click sound from it.
    for (const auto& button : screen->GetAllInChildren<Button>(true))
      button->onClick.Listen(ui, &UIManager::ButtonClickSound);
  }
  return ui;
}

// Makes the label that floats up when coins are earned. The canvas group lets the text and the
// coin fade as one.
Ref<Object> MakeCoinLabel(Parent canvas) {
  const Ref<Object> label = kit::Panel(canvas, "Coin Label", Place::Center());
  label->Add<CanvasGroup>();
  // The amount has to be the first child, because AddCoin looks for its text there.
  kit::Label(label, "Amount", Place::Center({45, 0}), "", {.size = 72, .color = kit::kOrange, .outline = kWhite});
  kit::Picture(label, "Coin", Place::Center({-45, 0}, {80, 80}), kit::art::Coin());
  return label;
}

}  // namespace dawdle::tower_stacking
