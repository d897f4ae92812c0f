// The components of the windows. A close button only clicks here: its window binds it to the back action as well.
#pragma once

#include "games/puzzle/block_puzzle/audio.h"
#include "games/puzzle/block_puzzle/window_stack.h"

namespace dawdle::block_puzzle {

/// A window that is part of the scene, and so puts itself on the stack.
class UIScreen : public Component {
 public:
  virtual void init() { StackManager::Instance()->PushWindow(object()); }

 private:
  void OnWake() override;
};

class MainScreen : public UIScreen {
 public:
  bool playsAtOnce = true;

  void init() override;
  void OnPlayButtonPressed();

 private:
  void OnStart() override;
};

class SelectMode : public Component {
 public:
  Ref<Object> mainContent;  ///< Holds a button for each mode, named by `ButtonName`.

  static std::string ButtonName(GameMode mode);
  void OnClassicButtonPressed() { Choose(GameMode::CLASSIC); }
  void OnTimedButtonPressed() { Choose(GameMode::TIMED); }
  void OnBlastButtonPressed() { Choose(GameMode::BLAST); }
  void OnAdvanceButtonPressed() { Choose(GameMode::ADVANCE); }
  void OnHexaButtonPressed() { Choose(GameMode::CHALLENGE); }
  void OnCloseButtonPressed() { AcceptPress(); }

 private:
  void OnWake() override;
  static void Choose(GameMode mode);
};

/// Holds the countdown for as long as it is up.
class PausedScreen : public Component {
 public:
  bool hasGameExit = false;

  void OnHomeButtonPressed();
  void OnResetButtonPressed();
  void OnCloseButtonPressed() { AcceptPress(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
};

class QuitconfirmGame : public Component {
 public:
  void OnStayButtonPressed() { AcceptPress(); }
  void OnQuitButtonPressed();
};

class OptionPanel : public Component {
 public:
  void OnSettingsButtonPressed();
  void OnShopButtonPressed();
  void OnSelectLanguageButtonPressed();
  void OnRateButtonPressed();
  void OnMessagesButtonPressed() { AcceptPress(); }
  void OnShareButtonPressed() { AcceptPress(); }
};

class Settings : public Component {
 public:
  std::string storePage;

  void OnRateButtonPressed();
  void OnCloseButtonPressed() { AcceptPress(); }
  /// A language was chosen, which closes the top window.
  void OnSelectLanguageButtonPressed();
};

class Shop : public Component {
 public:
  void OnCloseButtonPressed() { AcceptPress(); }
};

class GameOver : public Component {
 public:
  Ref<Text> txtScore, txtBestScore, txtCoinReward;

  /// Keeps a best score and pays the coins.
  static void Record(GameMode mode, int score, int coinReward);
  void SetLevelScore(int score, int coinReward);
  void OnHomeButtonPressed() { AcceptPress(); }
  void OnReplayButtonPressed();
};

/// The gameplay window's own controls.
class GamePlayUI : public Singleton<GamePlayUI> {
 public:
  Ref<Object> alertWindow;
  GameOverReason currentGameOverReson = GameOverReason::OUT_OF_MOVES;

  void OnPauseButtonPressed();
  void ShowRescue(GameOverReason reason);
  /// The alert that leads in to the game-over window.
  Sequence ShowRescueScreen(GameOverReason reason);
  void ShowAlert();
  void CloseAlert() { alertWindow->SetActive(false); }
};

}  // namespace dawdle::block_puzzle
