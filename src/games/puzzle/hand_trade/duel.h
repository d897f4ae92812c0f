#pragma once

#include "games/puzzle/hand_trade/progress.h"

namespace dawdle::hand_trade {

class UiManager;

struct objmainscore : Component {
  float score = 0;  ///< What its item is worth.
};

/// A hand: the player's is tagged "myhand" and the computer's "enem".
class handctr : public Component {
 public:
  bool go = false, add = false, deal = false, end = false;  ///< Moves to make: bring an item, or press a button.
  bool goback = false;
  bool firstime = false;  ///< It has acted once.
  bool doadd = false;     ///< The player has asked it for more.
  bool gooddeal = false;  ///< It accepts the offers as they are.
  bool stopall = false;
  int objinst = 0;  ///< The item to bring.
  float speed = 9;  ///< Units a second.
  Vec3 startpos;
  Ref<Object> tr, addtr, dealtr, endtr;  ///< Where it drops items, and its three buttons.
  Ref<Object> item;                      ///< Holds this side's offer.
  Ref<Object> righthand;                 ///< Goes to `firstgo` at the end, and sweeps both offers to `secondgo`.
  Ref<Object> firstgo, secondgo;
  Ref<handctr> enemyHand;
  Ref<UiManager> uiManager;

  bool fetching() const { return go || goback; }
  /// It has walked away or shaken on the deal, and takes no more orders.
  bool finished() const { return end || stopall; }
  /// The computer's decision, each time the player's hand is back.
  void EnemyCheck();
  Sequence WinGame();
  Sequence LoseGame();

 private:
  void OnStart() override { startpos = object()->position(); }
  void OnUpdate() override;
  bool isPlayer() const { return object()->tag == "myhand"; }
  /// One frame's move; true on arrival.
  bool Advance(Ref<Object> mover, Vec3 to, float within = 0) const;
  bool Press(Ref<Object> button) const;
  void Bring();
  void MakeMove();
  void EndGesture();

  bool scdmove = false, soundonetime = false;
};

/// The level's label, the value bar, the item buttons and the end panels.
class UiManager : public Component {
 public:
  static inline Ref<UiManager> instance;

  Ref<Text> LevelText;
  Ref<Object> winpanel, losepanel, playeritem, enemitem;
  float playerscore = 0, enemscore = 0;
  Ref<Image> bar;       ///< Full while the computer offers at least as much as the player.
  Ref<UiRect> mainbar;  ///< The marker beside it.
  bool trys = false;    ///< Works the bar out once at the start.

  void btnobj(int i);
  void nextlvl() { gamemanager::NextLevel(); }
  void btn_retry() { Scenes::Reload(); }
  void scorecal();

 private:
  void OnWake() override;
  void OnStart() override { LevelText->Show("Level {}", gamemanager::getLevel() + 1); }
  void OnUpdate() override;
};

/// Takes the taps on the table's buttons, which are tagged "add", "deal" and "end".
class maycam : public Component {
 public:
  uint32_t mnlayer = 0;  ///< Their layers.
  Ref<handctr> enemyHand, playerHand;

 private:
  void OnUpdate() override;
};

}  // namespace dawdle::hand_trade
