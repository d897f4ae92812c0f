// What a newcomer is shown once: a window about the mode, and a hand that drags the first shape.
#pragma once

#include "games/puzzle/block_puzzle/audio.h"
#include "games/puzzle/block_puzzle/basics.h"

namespace dawdle::block_puzzle {

/// Added to the gameplay window when help is needed.
class InGameHelp : public Component {
 public:
  Ref<Object> helpObject;

  static bool OwesModeHelp(GameMode mode);
  static bool OwesBasicHelp();
  void StartHelp();
  void ShowBasicHelp();
  void StopHelp();
};

/// The hand. Its object needs a `CanvasGroup`.
class HelpClassic : public Component {
 public:
  Ref<Object> handImage;
  Vec2 firstPosition, secondPosition;

  Sequence StartHelp();

 private:
  void OnStart() override;
};

/// On the window about a mode.
class HelpPopup : public Component {
 public:
  void OnCloseButtonPressed() { AcceptPress(); }

 private:
  void OnDestroy() override;
};

class AutoDestroy : public Component {
  void OnStart() override { Destroy(object(), 2); }
};

}  // namespace dawdle::block_puzzle
