/*
 * Writes a running game to the Store as XML and reads it back, with one save for each mode.
 * SaveGame fills in a template document from the board, the tray, the score and the timer.
 * GetPreviousSessionData takes the text through Read, which checks sizes, ids and ranges as it
 * goes and throws Malformed at the first complaint. That exception is caught there and logged, and
 * the caller gets an empty result, just as if nothing had been saved. Whatever SaveGame writes has
 * to pass the checks in Read.
 */
#include "games/puzzle/block_puzzle/saved_game.h"

#include <pugixml.hpp>
#include <sstream>

#include "games/puzzle/block_puzzle/game_play.h"
#include "games/puzzle/block_puzzle/shape_spawner.h"

namespace dawdle::block_puzzle {
namespace {

constexpr size_t kLeastSide = 4, kMostSide = 16, kMostBytes = 64 << 10;
constexpr int kLongestFuse = 99;

struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Complaints are phrased to finish the warning in GetPreviousSessionData, as in "the saved game
// ... is dropped: it is too long".
void Require(bool holds, const std::string& complaint) {
  if (!holds) throw Malformed(complaint);
}

// An element that is present but empty passes here; a missing one is what throws.
std::string TextOf(pugi::xml_node root, const char* name) {
  Require(root.child(name), fmt::format("it has no {}", name));
  return root.child(name).text().get();
}

int NumberOf(pugi::xml_node root, const char* name, int highest = kMostPoints) {
  const int value = Extentions::TryParseInt(TextOf(root, name));
  Require(value >= 0 && value <= highest, fmt::format("its {} is out of range", name));
  return value;
}

void CheckGrid(const std::vector<std::string>& rows) {
  // A save without any rows is accepted, and there is no front row to measure.
  if (rows.empty()) return;
  for (const size_t side : {rows.size(), Split(rows.front(), ',').size()})
    Require(side >= kLeastSide && side <= kMostSide, "its board has an absurd size");
}

void CheckShapes(const std::string& ids) {
  const ShapeBlockList& known = BlockShapeSpawner::Instance()->ActiveShapeBlockModule;
  for (const std::string& text : Split(ids, ',')) {
    const std::optional<int> id = ParseInt(text);
    // -1 is accepted without a lookup. Other ids must be in ActiveShapeBlockModule, so the spawner
    // must have chosen its list before a save is read. Text that is no number gives an empty
    // optional, which fails before it is dereferenced.
    Require(id && (*id == -1 || known.Find(*id)), "it names an unknown shape");
  }
}

PreviousSessionData Read(const std::string& text, const GamePlay& game) {
  pugi::xml_document document;
  // Checked before parsing, so an oversized text costs no parsing work.
  Require(text.size() <= kMostBytes, "it is too long");
  Require(document.load_buffer(text.data(), text.size()), "it is not well-formed");
  const pugi::xml_node root = document.document_element();

  PreviousSessionData saved;
  // Compares the saved text with ModeName of each mode, so renaming a mode makes its older saves
  // unreadable.
  const auto mode = std::ranges::find(kModes, TextOf(root, "ModeName"), ModeName);
  Require(mode != kModes.end(), "it names an unknown mode");
  saved.currentMode = *mode;
  // In pugixml a missing node has no children, so a save without BlockData gives an empty grid
  // here instead of a complaint.
  for (const pugi::xml_node row : root.child("BlockData").children("Row"))
    saved.blockGridInfo.push_back(row.text().get());
  CheckGrid(saved.blockGridInfo);
  saved.shapeInfo = TextOf(root, "ShapeInfo");
  CheckShapes(saved.shapeInfo);
  saved.score = NumberOf(root, "Score");
  saved.totalRescueDone = NumberOf(root, "TotalRescueDone");
  saved.totalFreeRescueDone = NumberOf(root, "TotalFreeRescueDone");
  if (HasBombs(game.mode)) {
    for (const pugi::xml_node element : root.child("PlacedBombs").children("Bomb")) {
      const PlacedBomb bomb = GameProgressManager::ConverToPlacedBombInfo(element);
      Require(bomb.bombCounter >= 0 && bomb.bombCounter <= kLongestFuse, "a bomb's counter is out of range");
      saved.placedBombInfo.push_back(bomb);
    }
  }
  // The limit is the timer's own maximum, so timeSlider must be set before a save of a timed mode
  // is read.
  if (HasTimer(game.mode)) saved.remainingTime = NumberOf(root, "RemainingTime", game.timeSlider->MaxTimeCounter);
  saved.movesCount = NumberOf(root, "MovesCount");
  return saved;
}

}  // namespace

std::string GameProgressManager::key() const { return "GameProgress" + ModeName(Get<GamePlay>()->mode); }

std::optional<PreviousSessionData> GameProgressManager::GetPreviousSessionData() const {
  const std::string text = Store::GetString(key());
  if (text.empty()) return {};
  try {
    return Read(text, *Get<GamePlay>());
  } catch (const Malformed& fault) {
    Log::Warning("the saved game \"{}\" is dropped: {}", key(), fault.what());
    return {};
  }
}

void GameProgressManager::SaveGame() {
  const Ref<GamePlay> game = Get<GamePlay>();
  pugi::xml_document document;
  const std::string path = AssetPath("block_puzzle/BoardTemplate.xml");
  // Returning here leaves the earlier save in the Store as it was.
  if (!document.load_file(path.c_str())) return Log::Error("cannot read {}", path);
  const pugi::xml_node root = document.document_element();

  root.child("ModeName").text() = ModeName(game->mode).c_str();
  // Lines that are breaking have been scored, so they are saved as gone.
  for (int row = 0; row < Get<GameBoardGenerator>()->TotalRows; ++row) {
    std::vector<int> ids;
    for (const Ref<Block>& cell : game->GetEntireRowForRescue(row)) {
      // A cell that is empty or about to vanish is written as -1, so a row may read "3,-1,-1,5". A
      // bomb in a breaking line is left out of PlacedBombs by the same test.
      ids.push_back(cell->staysFilled() ? cell->blockID : -1);
      if (cell->isBomb && cell->staysFilled())
        CreateBombElement(root.child("PlacedBombs"), cell->rowID, cell->columnID, cell->bombCounter);
    }
    // Rows carry no number of their own: their order in the document is their index, and Read
    // keeps that order.
    CreateXElement(root.child("BlockData"), "Row", fmt::to_string(fmt::join(ids, ",")));
  }
  // The elements written here come from the template. pugixml ignores a write to a node that does
  // not exist, so an element missing there would be lost silently, and Read would then drop the
  // save.
  root.child("ShapeInfo").text() = BlockShapeSpawner::Instance()->GetAllOnBoardShapeNames().c_str();
  root.child("Score").text() = ScoreManagerBlock::Instance()->Score;
  root.child("TotalRescueDone").text() = game->TotalRescueDone;
  root.child("TotalFreeRescueDone").text() = game->TotalFreeRescueDone;
  if (HasTimer(game->mode)) root.child("RemainingTime").text() = game->timeSlider->GetRemainingTime();
  root.child("MovesCount").text() = game->MoveCount;

  std::ostringstream text;
  document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
  Store::SetString(key(), text.str());
}

pugi::xml_node GameProgressManager::CreateXElement(pugi::xml_node parent, const std::string& elementName,
                                                   const std::string& value) {
  const pugi::xml_node element = parent.append_child(elementName.c_str());
  element.text() = value.c_str();
  return element;
}

// The attribute names are read back by ConverToPlacedBombInfo and must stay the same in both.
pugi::xml_node GameProgressManager::CreateBombElement(pugi::xml_node parent, int rowID, int columnID, int bombCounter) {
  pugi::xml_node bomb = parent.append_child("Bomb");
  bomb.append_attribute("rowID") = rowID;
  bomb.append_attribute("columnID") = columnID;
  bomb.append_attribute("bombCounter") = bombCounter;
  return bomb;
}

PlacedBomb GameProgressManager::ConverToPlacedBombInfo(pugi::xml_node bomb) {
  const auto number = [&](const char* name) { return Extentions::TryParseInt(bomb.attribute(name).value()); };
  return {number("rowID"), number("columnID"), number("bombCounter")};
}

}  // namespace dawdle::block_puzzle
