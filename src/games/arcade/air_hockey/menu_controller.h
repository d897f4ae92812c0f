#pragma once

#include "shell/shell.h"

namespace dawdle::air_hockey {

/// What the dialogs' buttons do. The table is the game's only screen, so every way back to it is a new match.
class MenuController : public Component {
 public:
  void StartGame() {
    Scenes::Reload();
    RunClock();
  }
  void RestartGame() { StartGame(); }
  void ReturnToMenu() { StartGame(); }
  void ExitGame() { Engine::Quit(); }
};

}  // namespace dawdle::air_hockey
