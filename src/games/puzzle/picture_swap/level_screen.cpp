/*
 * Records the status of levels under keys made of a table name and a level's id, and passes the
 * chosen level's settings on through GameStatics. DataManager supplies the table names when it
 * wakes. A click on a level's button fills the statics first and loads the scene after, so the
 * game finds them set.
 */
#include "games/puzzle/picture_swap/level_screen.h"

namespace dawdle::picture_swap {
namespace {

std::string LevelKey(const std::string& table, int level) { return table + std::to_string(level); }

}  // namespace

// Winning level 3 writes the key of level 4, whether or not there is such a level.
void GameStatics::UnlockNextLevel() { Store::SetString(LevelKey(*m_LevelStatusTableName, *m_LevelID + 1), "unlocked"); }

void GameStatics::ChangePlayStatus() { Store::SetString(LevelKey(*m_PlayStatusTableName, *m_LevelID), "played"); }

void DataManager::OnWake() {
  GameStatics::m_LevelStatusTableName = m_LevelStatusTableName;
  GameStatics::m_PlayStatusTableName = m_PlayStatusTableName;
  m_InformationButtons = Scene::FindAll<LevelInformation>();
  for (const Ref<LevelInformation>& level : m_InformationButtons) {
    const int id = level->m_LevelID;
    // A stored id means the level was set up before, so its status is kept and progress survives.
    if (Store::Has(LevelKey(m_LevelIDTableName, id))) continue;
    Store::SetInt(LevelKey(m_LevelIDTableName, id), id);
    Store::SetString(LevelKey(m_LevelStatusTableName, id), id == 1 ? "unlocked" : "locked");
    Store::SetString(LevelKey(m_PlayStatusTableName, id), "notplayed");
  }
}

void LevelManager::OnWake() {
  m_LevelInfo = Get<LevelInformation>();
  m_SizeOfPuzzleText = object()->GetInChildren<Text>();
  m_SizeOfPuzzleText->Show("{}x{}", m_Columns, m_Rows);
}

void LevelManager::OnClick() {
  GameStatics::m_Rows = m_Rows;
  GameStatics::m_Columns = m_Columns;
  GameStatics::m_WatchingDelayTime = m_WatchingDelayTime;
  GameStatics::m_Material = m_Material;
  GameStatics::m_LevelID = m_LevelInfo->m_LevelID;
  Scenes::Load(m_BuildIndex);
}

void MainMenu::OnUpdate() {
  if (Input::KeyDown(Key::Back)) m_CancelPopUp->SetActive(!m_CancelPopUp->active());
}

void MainMenu::CancelShop(Ref<Object> panel) {
  panel->SetActive(false);
  m_CancelPopUp->SetActive(false);
}

}  // namespace dawdle::picture_swap
