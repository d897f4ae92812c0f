/*
 * Decides which help a player is still owed, shows it, and remembers in the Store that it has been
 * shown. A mode with its own window gets that window, with the timer paused; other modes go
 * straight to the hand that drags a shape from the tray to the board. Closing a mode's window
 * destroys its HelpPopup, which reports back to GamePlay. The component must sit beside GamePlay.
 */
#include "games/puzzle/block_puzzle/help.h"

#include "games/puzzle/block_puzzle/game_play.h"
#include "games/puzzle/block_puzzle/shape_spawner.h"

namespace dawdle::block_puzzle {
namespace {

constexpr const char* kBasicHelpKey = "isBasicHelpShown";

std::string ModeHelpKey(GameMode mode) { return "isHelpShown_" + ModeName(mode); }

/// Null for a mode that has none.
const char* ModeHelpWindow(GameMode mode) {
  switch (mode) {
    case GameMode::TIMED:
      return "Helptime";
    case GameMode::BLAST:
      return "HelpBomb";
    case GameMode::ADVANCE:
      return "11";
    default:
      return nullptr;
  }
}

}  // namespace

bool InGameHelp::OwesModeHelp(GameMode mode) { return ModeHelpWindow(mode) && Store::GetInt(ModeHelpKey(mode)) == 0; }
bool InGameHelp::OwesBasicHelp() { return Store::GetInt(kBasicHelpKey) == 0; }

void InGameHelp::StartHelp() {
  const Ref<GamePlay> game = Get<GamePlay>();
  const char* window = ModeHelpWindow(game->mode);
  if (!window) return ShowBasicHelp();
  game->timeSlider->PauseTimer();
  helpObject = StackManager::Instance()->SpawnUIScreen(window, true);
  Store::SetInt(ModeHelpKey(game->mode), 1);
}

void InGameHelp::ShowBasicHelp() {
  helpObject = StackManager::Instance()->SpawnUIScreen("Help-Classic", true);
  helpObject->SetParent(object());
  Get<GamePlay>()->isHelpOnScreen = true;
}

void InGameHelp::StopHelp() {
  // The back key may have closed the hand's window already, and then the top window is the board itself.
  if (helpObject) {
    std::erase(StackManager::Instance()->WindowStack, helpObject);
    Destroy(helpObject);
    // Recorded when the hand is taken away, not when it appears, so a game abandoned before that
    // still owes the basic help.
    Store::SetInt(kBasicHelpKey, 1);
  }
  Get<GamePlay>()->isHelpOnScreen = false;
  Destroy(Ref<Component>(this));
}

void HelpClassic::OnStart() {
  After("StartHelp", 1, [this] { StartHelp(); });
}

Sequence HelpClassic::StartHelp() {
  const Ref<Object> container = BlockShapeSpawner::Instance()->object()->child(0);
  firstPosition = Vec2(container->position()) + Vec2(0.2f, -0.4f) * kWorldUnit;
  handImage->SetActive(true);
  handImage->SetPosition(Vec3(firstPosition, 0));
  secondPosition = Vec2(GamePlay::Instance()->object()->FindChild("Game-Content")->position());
  // An empty container has no shape to raise, hence the check.
  if (container->childCount() > 0) container->child(0)->Get<Canvas>()->sortOrder = kHintedShape;
  co_await Tween::Fade(Get<CanvasGroup>(), 1, 0.5f);
  // There is no exit condition. One round lasts 3.5 seconds: a wait of 1, a move of 1, a wait of 1
  // and a return of 0.5.
  while (true) {
    handImage->SetPosition(Vec3(firstPosition, 0));
    co_await Tween::Move(handImage, secondPosition, 1).Delay(1);
    co_await Tween::Move(handImage, firstPosition, 0.5f).Delay(1);
  }
}

// Tied to destruction rather than to the button, so other ways of closing the window count as
// well. No game may be running by then, for instance when everything is torn down.
void HelpPopup::OnDestroy() {
  if (const Ref<GamePlay> game = GamePlay::Running()) game->OnHelpPopupClosed();
}

}  // namespace dawdle::block_puzzle
