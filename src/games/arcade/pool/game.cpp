/*
 * Starts a game, holds the state its components share, and shows turns, messages and the end of
 * play. InitMenuScript resets the state and sets the table's physics before it activates the
 * gameplay object. After a shot, resetTimers updates the badges, queues a message if asked and
 * clears stopTimer so that the next shot can be played.
 */
#include "games/arcade/pool/game.h"

namespace dawdle::pool {
namespace {

constexpr double kMessageGap = 6;
// Shorter than kMessageGap, so a bubble's delayed hiding comes before the next message appears and
// cannot cut it short.
constexpr float kBubbleSeconds = 5;

void SetPhysics(Vec3 gravity, float sleepThreshold, float contactOffset, int solverIterations) {
  Physics::Settings& settings = Physics::settings();
  settings.gravity = gravity;
  settings.sleepThreshold = sleepThreshold;
  settings.contactOffset = contactOffset;
  settings.solverIterations = solverIterations;
}

// Gravity runs along z, across the plane of play, so it does not pull balls along the cloth.
void SetTablePhysics() { SetPhysics({0, 0, 10}, 0.000001f, 0.0001f, 10); }

}  // namespace

GameManagerPoolGame& GameManagerPoolGame::Instance() {
  static PerRun<GameManagerPoolGame> instance;
  return *instance;
}

// Leaves the potted count alone; NewGame clears that as well.
void GameManagerPoolGame::resetAllData() {
  offlinePlayerTurn = 1;
  messageTime = 0;
  offlineMode = stopTimer = wasFault = ballsStriked = hasCueInHand = false;
  faultMessage.clear();
  ballTouchBeforeStrike.clear();
}

void GameManagerPoolGame::NewGame() {
  resetAllData();
  numberOfBallPoted = 0;
}

bool GameManagerPoolGame::Crowded(Vec2 place) const {
  // Skips the cue ball at index 0. Height is ignored, and a ball exactly kClearance away does not
  // crowd.
  return std::any_of(balls.begin() + 1, balls.end(),
                     [&](Ref<Object> ball) { return Distance(Vec2(ball->position()), place) < kClearance; });
}

void InitMenuScript::OnEnable() { SetTablePhysics(); }

void InitMenuScript::OnStart() {
  // Must come before PlayOffline, because the reset clears offlineMode.
  Game().NewGame();
  SetTablePhysics();
  Game().initMenuScript = this;
  PlayOffline();
}

// The settings are shared by all physics, so the table's values must not stay behind when this is
// disabled.
void InitMenuScript::OnDisable() { SetPhysics({0, -9.81f, 0}, 0.005f, 0.01f, 6); }

void InitMenuScript::PlayOffline() {
  Game().tableNumber = 0;
  Game().offlineMode = Game().roomOwner = true;
  if (mainMenuScene) mainMenuScene->SetActive(false);
  gameplayObject->SetActive(true);
  SoundController::SetAudioStateWithAudioSource(!SoundOn());
}

void GameControllerScript::OnStart() {
  audioSources = object()->GetAll<AudioSource>();
  playerTime = Game().playerTime * Time::Scale();
  ShowTurn();
}

void GameControllerScript::OnUpdate() {
  if (UIHovar::isPanelOpen) return;
  numberOfBallsPoted->Show("Balls Potted: {0}", Game().numberOfBallPoted);
  // The open dialog doubles as the mark that the end was announced; without that test the confetti
  // and fanfare would start again each frame.
  if (Game().numberOfBallPoted < kBallCount || restartLevelDialogue->active()) return;
  restartLevelDialogue->SetActive(true);
  kit::effects::ScreenConfetti();
  kit::PlaySound(kit::sound::Fanfare());
}

void GameControllerScript::ShowTurn() {
  for (const int player : {1, 2}) {
    const Ref<CanvasGroup> badge = badges.at(player - 1);
    badge->alpha = player == currentImage ? 1 : 0.35f;
    Tween::Scale(badge->object(), player == currentImage ? 1 : 0.75f, 0.3f).Ease(Ease::OutBack);
  }
}

void GameControllerScript::resetTimers(int currentTimer, bool showMessageBool) {
  stopSound();
  currentImage = currentTimer;
  timeSoundsStarted = false;
  ShowTurn();
  if (showMessageBool) {
    showMessage(fmt::format("{} turn", currentTimer == 1 ? StaticStrings::player1 : StaticStrings::player2));
  }
  Game().resetTurnVariables();
}

// Only the newest waiting message is shown. After one at 10 s, a request at 12 s waits until 16 s;
// if another comes at 13 s, the earlier one finds its number outdated and gives up.
Sequence GameControllerScript::showMessage(std::string message) {
  const int number = ++_latestMessage;
  while (Time::Now() - messageTime <= kMessageGap) co_await Seconds(kMessageGap - (Time::Now() - messageTime));
  if (number != _latestMessage) co_return;  // The turn has changed again meanwhile.
  messageTime = Time::Now();
  bubble->GetInChildren<Text>(true)->text = message;
  bubble->SetActive(true);
  After(kBubbleSeconds, [this] { hideBubble(); });
}

void GameControllerScript::RestartLevel() {
  // The state survives the reload, so it has to be cleared by hand.
  Game().NewGame();
  Scenes::Reload();
}

}  // namespace dawdle::pool
