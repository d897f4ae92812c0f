// The scene holds only the game's services and a canvas. All that is seen is a window on that canvas.
#include "games/puzzle/block_puzzle/game_play.h"
#include "games/puzzle/block_puzzle/windows.h"
#include "services/settings.h"

namespace dawdle::block_puzzle {
namespace {

/// Ties the game to the back key and to the overlay, and never leaves the screen bare.
class Usher : public Component {
  void OnStart() override {
    InputManager::OnBackButtonPressedEvent.Listen(StackManager::Instance(), &StackManager::OnBackButtonPressed);
    // Replaying reloads the scene, which would save the game and resume it.
    Scene::Find("Overlay/Replay")->Get<Button>()->onClick.Listen(this, [] {
      if (const Ref<GamePlay> game = GamePlay::Running(); game && game->playing()) game->Abandon();
    });
  }

  void OnUpdate() override {
    if (!StackManager::Instance()->idle()) return;
    BuildWhole([] { TitleScreen(GameController::Instance()->UICanvas)->playsAtOnce = false; });
  }
};

void AddWindows(StackManager& stack) {
  std::map<std::string, Template> windows = PopupWindows();
  windows.insert({{"Gameplay", GameplayWindow}, {"Help-Classic", HandWindow}, {"Main menu", MainMenuWindow}});
  for (const auto& [name, build] : windows) {
    stack.templates[StackManager::kTemplateFolder + name] = [build = build](Parent parent) {
      const Ref<Object> window = build(parent);
      kit::SilenceTaps(window);  // The game clicks by itself, under its own switch.
      return window;
    };
  }
}

void AddAudio(Scene& scene) {
  const Ref<AudioSource> effects = kit::Source(scene, "Audio Manager");
  const Ref<AudioManager> audio = effects->object()->Add<AudioManager>();
  audio->audioSource = effects;
  audio->clickSound = kit::sound::Tap();
  audio->gameOverSound = kit::sound::Coin();

  const AudioClip tune = kit::sound::Music(kit::sound::Mood::Puzzle);
  kit::Source(scene, "Background Music", tune, {.loop = true})->object()->Add<BackgroundMusic>()->BGMusicMain = tune;
}

void Describe(GameInfo& info) {
  const LinkSettings& links = dawdle::Settings::Current().links;
  info.ReviewURL_Google = info.ReviewURL_iOS = links.storePage;
  info.AboutURL = links.about;
  for (const GameMode mode : kModes)
    info.gameModesInfo.push_back({LookOf(mode).title, mode, static_cast<int>(mode), true});
}

void Build(Scene& scene) {
  kit::FlatStage(scene, LookOf(GameMode::CLASSIC).backdrop, Screen::kSize.x / kWorldUnit);
  const Ref<Object> canvas = kit::Hud(scene);
  AddAudio(scene);

  const Ref<Object> game = scene.Create("Game");
  game->Add<GameController>()->UICanvas = canvas;
  game->Add<InputManager>()->eventSystem = canvas->Add<CanvasGroup>();
  game->Add<CurrencyManager>();
  Describe(*game->Add<GameInfo>());
  AddWindows(*game->Add<StackManager>());
  game->Add<Usher>();
  TitleScreen(canvas);
}

/// A game under way, in which shape ids stand for their colours.
constexpr const char* kIconScript =
    "set \"isBasicHelpShown\" 1\n"
    "open \"SelectionScene\"\n"
    "set \"GameProgressCLASSIC\" \"<Board><ModeName>CLASSIC</ModeName><BlockData>"
    "<Row>7,7,-1,-1,0,-1</Row><Row>7,7,-1,-1,-1,-1</Row><Row>-1,-1,-1,1,1,5</Row>"
    "<Row>-1,12,-1,-1,16,5</Row><Row>12,12,12,0,16,5</Row><Row>8,8,3,3,3,5</Row>"
    "</BlockData><ShapeInfo>0</ShapeInfo><Score/><TotalRescueDone/><TotalFreeRescueDone/><MovesCount/></Board>\"\n"
    "open \"BlockPuzzle\"";

const Registration kBlockPuzzle({
    .scene = "BlockPuzzle",
    .title = "Block Puzzle",
    .categories = {Category::Puzzle},
    .color = kit::kViolet,
    .build = Build,
    .usesBackKey = true,
    .icon = {.center = {0.5f, 0.421f}, .size = 0.9f, .script = kIconScript, .controls = true},
});

}  // namespace
}  // namespace dawdle::block_puzzle
