#pragma once

#include "games/puzzle/block_puzzle/basics.h"

namespace pugi {
class xml_node;
}

namespace dawdle::block_puzzle {

struct PlacedBomb {
  int rowID = 0, columnID = 0, bombCounter = 0;
};

struct PreviousSessionData {
  GameMode currentMode{};
  std::vector<std::string> blockGridInfo;  ///< Each row from the top: its cells' shape ids, joined by commas.
  std::string shapeInfo;
  int score = 0, totalRescueDone = 0, totalFreeRescueDone = 0;
  int coinsEarned = 0;  ///< Not stored.
  std::vector<PlacedBomb> placedBombInfo;
  int remainingTime = 0;
  int movesCount = 0;
};

/// Keeps one unfinished game of each mode in the store, as XML. It shares its object with `GamePlay`.
class GameProgressManager : public Component {
 public:
  void SaveGame();
  /// Nothing if there is no saved game, or one that makes no sense.
  std::optional<PreviousSessionData> GetPreviousSessionData() const;
  void ClearProgress() { Store::Delete(key()); }

  /// Both append the new element to `parent`.
  static pugi::xml_node CreateXElement(pugi::xml_node parent, const std::string& elementName, const std::string& value);
  static pugi::xml_node CreateBombElement(pugi::xml_node parent, int rowID, int columnID, int bombCounter);
  static PlacedBomb ConverToPlacedBombInfo(pugi::xml_node bomb);

 private:
  std::string key() const;
};

}  // namespace dawdle::block_puzzle
