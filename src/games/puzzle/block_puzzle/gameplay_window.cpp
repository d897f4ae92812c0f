// The board with its tray of shapes, and the readouts around it. Heights are from the bottom of the screen.
#include "games/puzzle/block_puzzle/art.h"
#include "games/puzzle/block_puzzle/game_play.h"
#include "games/puzzle/block_puzzle/help.h"
#include "games/puzzle/block_puzzle/windows.h"

namespace dawdle::block_puzzle {
namespace {

// Things that belong together share a height, so move them together: the shelf and the shape
// containers both use kTrayY, and the alert and the board both use kBoardY, from which HandWindow
// also measures its note.
constexpr float kReadoutsY = 1662, kBoardY = 1122, kTrayY = 488, kCoinsY = 255;

/// Makes the alert say why the game is over.
class AlertText : public Component {
  // The reason is read at the moment the alert is switched on, so currentGameOverReson has to be
  // set before the alert is activated.
  void OnEnable() override {
    // The numeric value of GameOverReason is the index here, so the texts must stay in the order
    // of the enum. A reason with no text makes at() throw std::out_of_range.
    constexpr std::array kTexts{"No more room", "Boom!", "Time is up"};
    const GameOverReason reason = GamePlayUI::Instance()->currentGameOverReson;
    object()->GetInChildren<Text>()->text = kTexts.at(static_cast<int>(reason));
    AudioManager::Instance()->PlaySound(reason == GameOverReason::BOMB_COUNTER_ZERO ? _bang : _sigh);
  }

  AudioClip _bang = kit::sound::Explosion(), _sigh = kit::sound::Wrong();
};

void AddScore(Ref<Object> window) {
  const Ref<Object> object = kit::Panel(window, "Score Manager");
  const Ref<ScoreManagerBlock> score = object->Add<ScoreManagerBlock>();
  score->txtScore = kit::Label(object, "Score", Place::Top({0, -117}, {390, 140}), "", {.size = 104});
  score->txtScore->wrap = false;
  score->highScore = kit::ScoreChip(object, "Best", Place::BottomLeft({78, kReadoutsY}).WithPivot({0, 0.5f}), "",
                                    {.icon = "emoji_events"});

  // The panel for won points stays inactive until it is needed, and its own Canvas lifts it to the
  // layer of the notices.
  score->scoreAnimator = kit::Panel(object, "Points", Place::Center());
  score->scoreAnimator->SetActive(false);
  score->scoreAnimator->Add<Canvas>()->sortOrder = kNotices;
  score->txtAnimatedText =
      kit::Label(score->scoreAnimator, "Points Label", {}, "", {.size = 92, .color = kWhite, .outline = kit::kAccent});
  const Ref<Object> points = score->txtAnimatedText->object();
  // The points rise from over the finger, where the shape was held, and fade out below the row of readouts.
  constexpr float kRise = 90, kClearance = 120;
  // The highest place for the popup's panel. Its label starts one kWorldUnit above the panel and
  // climbs 90 more, so at this limit it ends at 1662 - 120 = 1542, still clear of the readouts.
  score->popupTop = kReadoutsY - kClearance - kWorldUnit - kRise;
  Tween::LocalY(points, kWorldUnit + kRise, 0.9f).From(kWorldUnit).Preset();
  Tween::Scale(points, 1, 0.25f).From(0.4f).Ease(Ease::OutBack).Preset();
  // InExpo changes little at first, so the label stays readable for most of the 0.9 seconds and
  // vanishes near the end of its climb. The scaling is long over by then, after 0.25 seconds.
  Tween::Fade(points->Add<CanvasGroup>(), 0, 0.9f).From(1.f).Ease(Ease::InExpo).Preset();
}

// Made for all modes, with or without a clock, because InGameHelp::StartHelp pauses
// game->timeSlider without asking whether the mode has a timer. What differs is whether the track
// is ever shown.
Ref<Timer> AddCountdown(Ref<Object> window) {
  const Ref<Image> bar =
      kit::ProgressBar(window, "Countdown", Place::Bottom({50, kReadoutsY - 26}, {400, 44}), 1, kit::kMint);
  // The returned image is the moving part of the bar, and its parent is the track. The badge and
  // the Timer go on the track, so that one switch hides or shows the whole countdown.
  const Ref<Object> track = bar->object()->parent();
  track->SetActive(false);
  const Ref<Image> badge = kit::Plate(track, "Clock", Place::Left({0, 0}, {68, 68}), kWhite, kFullyRound);
  kit::Symbol(badge, "Icon", {}, "timer", 50, kit::kAccent);
  const Ref<Timer> timer = track->Add<Timer>();
  timer->imageProgress = bar;
  return timer;
}

void AddShapeTray(Ref<Object> window) {
  const Ref<Image> shelf =
      kit::Plate(window, "Shelf", Place::Bottom({0, kTrayY}, {926, 276}), kWhite.WithAlpha(0.6f), 56);
  shelf->border = 4;
  const Ref<Object> tray = kit::Panel(window, "Shapes", Place::Bottom({0, kTrayY}));
  const Ref<BlockShapeSpawner> spawner = tray->Add<BlockShapeSpawner>();
  spawner->shapeBlockList = art::OrdinaryShapes();
  spawner->shapeBlockList_Plus = art::PlusShapes();
  // The containers are the tray's first children, from left to right. HelpClassic::StartHelp
  // relies on this when it takes child(0) of the spawner's object as the place where the hand
  // begins.
  for (int i = 0; i < 3; ++i) {
    // The centres fall at x = -300, 0 and 300, so containers 300 wide touch without overlapping.
    const Place place = Place::Center({(i - 1) * 300, 0}, {300, 288});
    spawner->ShapeContainers.push_back(kit::Panel(tray, fmt::format("Container {}", i + 1), place));
  }
}

void AddControls(Ref<Object> window) {
  const Ref<GamePlayUI> ui = window->Add<GamePlayUI>();
  kit::RoundButton(window, "Pause", Place::BottomRight({-117, kReadoutsY}), "pause", {}, {.color = kit::kAccent})
      ->onClick.Listen(ui, &GamePlayUI::OnPauseButtonPressed);
  ui->alertWindow =
      kit::Banner(window, "Alert", Place::Bottom({0, kBoardY}, {780, 190}), "", kit::kCoral.Darker(0.06f));
  ui->alertWindow->Add<Canvas>()->sortOrder = kNotices;
  ui->alertWindow->Add<AlertText>();
  CoinChip(window, Place::BottomLeft({78, kCoinsY}).WithPivot({0, 0.5f}));
}

void AddSounds(GamePlay& game) {
  namespace sound = kit::sound;
  game.blockSelectSounds = sound::Variants(sound::Plop, 3);
  game.blockPlaceSounds = sound::Variants(sound::Knock, 4, 1.2f);
  game.blockNotPlacedSound = sound::Whoosh();
  game.lineClear1 = sound::Chime(4);
  game.lineClear2 = sound::Sparkle();
  game.lineClear3 = sound::Success();
  game.lineClear4 = sound::Fanfare();
}

}  // namespace

// Shared by the board and the main menu. The 230 by 96 size is for callers that give none, and
// CoinBalance sits on the label's own object and is handed the label it works with.
Ref<Text> CoinChip(Parent parent, const Place& place) {
  const Ref<Text> label = kit::ScoreChip(parent, "Coins", place.OrSize({230, 96}), "", {.picture = kit::art::Coin()});
  label->object()->Add<CoinBalance>()->txtCoinBalance = label;
  return label;
}

// The mode is read from GameController once, while the window is built, so it must be chosen
// before this is called. The caption, the colours and the layout all follow from it.
Ref<Object> GameplayWindow(Parent parent) {
  const GameMode mode = GameController::gameMode;
  const ModeLook& look = LookOf(mode);
  Camera::Main()->backdropTop = look.backdrop.top;
  Camera::Main()->backdropBottom = look.backdrop.bottom;

  const Ref<Object> window = kit::Panel(parent, "Gameplay");
  window->Add<PointerEvents>();
  // With a timer, the caption shares its row with the countdown: it moves up to 1694 while the bar
  // lies at 1636. Without one it has the row to itself, in larger type.
  const Place caption = HasTimer(mode) ? Place::Bottom({50, kReadoutsY + 32}) : Place::Bottom({0, kReadoutsY});
  kit::Label(window, "Mode", caption, look.title, {.size = HasTimer(mode) ? 42.f : 52.f, .color = kit::kMutedInk});
  // These start in the order they are added, and the board needs the score and the saved game before it is built.
  AddScore(window);
  // The manager, the generator and GamePlay must stay on one object, since GameProgressManager
  // finds the other two with Get.
  window->Add<GameProgressManager>();
  const Ref<GameBoardGenerator> generator = window->Add<GameBoardGenerator>();
  generator->blockSpace = art::kGap;
  // HelpClassic::StartHelp looks this panel up by the name "Game-Content" among the children of
  // GamePlay's object, so a new name or parent has to be changed there too.
  generator->BoardContent = kit::Panel(window, "Game-Content", Place::Bottom({0, kBoardY}));
  generator->emptyBlockTemplate = art::Cell;
  generator->blockPanel = art::BoardPanel;

  const Ref<GamePlay> game = window->Add<GamePlay>();
  game->MaxAllowedRescuePerGame = -1;  // So that every end is announced by the alert.
  game->BombSprite = art::Bomb();
  game->timeSlider = AddCountdown(window);
  AddSounds(*game);
  AddShapeTray(window);
  AddControls(window);
  return window;
}

Ref<Object> HandWindow(Parent parent) {
  const Ref<Object> window = kit::Panel(parent, "Help");
  window->Add<Canvas>()->sortOrder = kNotices;
  // The window starts transparent and the glove inactive; HelpClassic::StartHelp switches the
  // glove on at its first position and then fades the group in. HelpClassic has to sit on this
  // same object to find the CanvasGroup.
  window->Add<CanvasGroup>()->alpha = 0;
  const Ref<Image> note = kit::Plate(window, "Note", Place::Bottom({0, kBoardY + 210}, {730, 190}), kWhite, 52);
  kit::Label(note, "Tip", Place::Fill(20), "Drag shapes onto the board.\nFull rows and columns vanish.", {.size = 44});
  const Sprite hand = kit::HandSprite();
  const Ref<Object> glove =
      kit::Picture(window, "Hand", Place::Center({}, {192, 240}).WithPivot(hand.pivot), hand)->object();
  glove->SetLocalEuler({0, 0, 20});
  glove->SetActive(false);
  window->Add<HelpClassic>()->handImage = glove;
  return window;
}

}  // namespace dawdle::block_puzzle
