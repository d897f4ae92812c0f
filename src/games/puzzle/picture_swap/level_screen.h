// What a screen of level buttons needs, and the settings that it hands to the game.
#pragma once

#include "shell/shell.h"

namespace dawdle::picture_swap {

struct GameStatics {
  static inline PerRun<int> m_Rows, m_Columns, m_LevelID;
  static inline PerRun<float> m_WatchingDelayTime;
  static inline PerRun<Material> m_Material;
  static inline PerRun<Sprite> m_Sprite;
  /// Prefixes of stored keys, which end in a level's id.
  static inline PerRun<std::string> m_LevelStatusTableName, m_PlayStatusTableName;

  static void UnlockNextLevel();
  static void ChangePlayStatus();
  static void UnlockLevelsByID() {}
};

struct LevelInformation : Component {
  int m_LevelID = 0;
};

struct CategoryName : Component {
  std::string m_CategoryName;
};

/// Stores the first status of each level that has none.
class DataManager : public Component {
 public:
  std::string m_LevelIDTableName, m_LevelStatusTableName, m_PlayStatusTableName;
  std::vector<Ref<LevelInformation>> m_InformationButtons;

 private:
  void OnWake() override;
};

/// A level's button.
class LevelManager : public Component {
 public:
  int m_Rows = 0, m_Columns = 0;
  float m_WatchingDelayTime = 1.5f;
  Material m_Material;
  int m_BuildIndex = 0;
  Ref<Text> m_SizeOfPuzzleText;
  Ref<LevelInformation> m_LevelInfo;

  void OnClick();

 private:
  void OnWake() override;
};

class MainMenu : public Component {
 public:
  Ref<Object> m_CancelPopUp;  ///< The back key shows and hides it.

  void CancelShop(Ref<Object> panel);
  void LoadScene(std::string_view name) { Scenes::Load(name); }
  void ExitGame() { Engine::Quit(); }

 private:
  void OnStart() override { m_CancelPopUp->SetActive(false); }
  void OnUpdate() override;
};

}  // namespace dawdle::picture_swap
