// The state that the table's components share, the scene's entry and the display beside the table.
#pragma once

#include "games/arcade/pool/table.h"

namespace dawdle::pool {

class CueController;
class GameControllerScript;
class InitMenuScript;

struct StaticStrings {
  static constexpr const char* player1 = "Player 1";
  static constexpr const char* player2 = "Player 2";
  static constexpr const char* potedCueBall = "You poted cue ball";
  static constexpr const char* invalidStrike = "Invalid Strike";
};

/// Outlives the scene.
struct GameManagerPoolGame {
  int numberOfBallPoted = 0;
  bool offlineMode = false, roomOwner = false;
  int tableNumber = 0;
  float playerTime = 60;
  bool showTargetLines = false;
  bool stopTimer = false;  ///< From a shot until the next turn; blocks shooting.
  Ref<Object> whiteBall;
  std::array<Ref<Object>, kBallCount + 1> balls;  ///< The cue ball, then each ball at its number.
  bool hasCueInHand = false;
  Ref<Object> ballHand;
  bool ballsStriked = false;                       ///< The break has been judged.
  std::vector<std::string> ballTouchBeforeStrike;  ///< The tags of the balls that have reached a cushion.
  bool wasFault = false;                           ///< The cue ball was potted in this shot.
  std::string faultMessage;
  int offlinePlayerTurn = 1;
  double messageTime = 0;  ///< When a ball last went to the tray.
  int cueIndex = 0, cuePower = 0, cueAim = 0;
  int coinsCount = 0;
  std::optional<int> calledPocket;
  Ref<CueController> cueController;
  Ref<GameControllerScript> gameControllerScript;
  Ref<InitMenuScript> initMenuScript;
  std::vector<Ref<AudioSource>> audioSources;  ///< A new turn, a new game.

  static GameManagerPoolGame& Instance();
  void resetAllData();
  void resetTurnVariables() { stopTimer = false; }
  void NewGame();
  /// Whether the cue ball would be too near a numbered ball there.
  bool Crowded(Vec2 place) const;
};

inline GameManagerPoolGame& Game() { return GameManagerPoolGame::Instance(); }

/// Starts a game for two at one device, and holds the table's physics while it is enabled.
class InitMenuScript : public Component {
 public:
  Ref<Object> mainMenuScene, gameplayObject;

  void PlayOffline();
  void BackToMenuFromTableSelect() {}

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
};

/// Shows the count, whose turn it is, and the dialog that ends a game.
class GameControllerScript : public Component {
 public:
  Ref<Text> numberOfBallsPoted;
  Ref<Object> restartLevelDialogue;
  Ref<Object> bubble;                      ///< Its text is on a child.
  std::array<Ref<CanvasGroup>, 2> badges;  ///< One for each player.
  int currentImage = 1;
  float playerTime = 0;
  double messageTime = 0;
  std::vector<Ref<AudioSource>> audioSources;  ///< The timer sound.
  bool timeSoundsStarted = false;

  void resetTimers(int currentTimer, bool showMessageBool);
  /// Messages come at least 6 s apart.
  Sequence showMessage(std::string message);
  void RestartLevel();
  void stopSound() { audioSources.at(0)->Stop(); }
  void hideBubble() { bubble->SetActive(false); }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void ShowTurn();

  int _latestMessage = 0;
};

class SetTableTexture : public Component {
 public:
  std::vector<Sprite> sprites;
  Ref<SpriteRenderer> downside;

 private:
  void OnStart() override { Get<SpriteRenderer>()->sprite = downside->sprite = sprites.at(Game().tableNumber); }
};

class CameraAdjustSize : public Component {
 public:
  float widthToBeSeen = 7.5f;

 private:
  void OnStart() override { Camera::Main()->orthographicSize = widthToBeSeen / Camera::aspect() / 2; }
};

/// Makes its sprite a patch of the backdrop.
class CueHideSetColor : public Component {
  void OnStart() override { Get<SpriteRenderer>()->color = Camera::Main()->backdropBottom.WithAlpha(1); }
};

}  // namespace dawdle::pool
