// The templates of the game's windows.
#pragma once

#include "games/puzzle/block_puzzle/screens.h"

namespace dawdle::block_puzzle {

/// How a mode presents itself.
struct ModeLook {
  const char* title;
  const char* summary;
  const char* emblem;  ///< Rows for `art::Mosaic`.
  kit::Backdrop backdrop;
};
const ModeLook& LookOf(GameMode mode);

/// A chip that shows the coins.
Ref<Text> CoinChip(Parent parent, const Place& place);

Ref<Object> GameplayWindow(Parent parent);
Ref<Object> HandWindow(Parent parent);
Ref<Object> MainMenuWindow(Parent parent);
Ref<MainScreen> TitleScreen(Parent parent);
/// The cards that open over another window, by name.
std::map<std::string, Template> PopupWindows();

}  // namespace dawdle::block_puzzle
