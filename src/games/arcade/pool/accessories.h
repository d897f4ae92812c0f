// Pieces for a table with more trimmings. The two-player table shows none of them.
#pragma once

#include "games/arcade/pool/cue.h"

namespace dawdle::pool {

/// One ball's picture in the strip of potted balls.
class BallUIController : public Component {
 public:
  int number = 1;
};

/// The caption of the strip.
class ChangeBallsMessageText : public Component {
 public:
  void Change(std::string message) { Get<Text>()->text = std::move(message); }
};

/// Shows those of its children whose balls have been potted.
class PotedBallsGUIController : public Component {
  void OnUpdate() override;
};

class CallPocketButtonController : public Component {
 public:
  int pocket = 0;

  void CallPocket() { Game().calledPocket = pocket; }
};

class FindNewWhiteBallPosition : public Component {
 public:
  void Place(bool center) { Game().cueController->getNewWhiteBallPosition(center); }
};

/// One cue in the shop.
class CueShopController : public Component {
 public:
  int index = 0;
  int price = 25;
  bool owned = false;
  Ref<Text> label;  ///< The price, "Use" or "Using".
  Ref<Object> notEnoughCoinsDialog;

  /// Buys the cue if need be, and takes it up.
  void Choose();

 private:
  void OnUpdate() override;
};

}  // namespace dawdle::pool
