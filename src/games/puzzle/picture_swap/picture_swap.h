#pragma once

#include "games/puzzle/picture_swap/level_screen.h"

namespace dawdle::picture_swap {

/// One tile. Its first child is its hint hand.
class DragIt : public Control {
 public:
  int m_WinID = 0;      ///< The place where it belongs.
  int m_CurrentID = 0;  ///< The place where it stands.
  Vec2 m_StartPosition;
  AudioClip selectSound, swapSound;

  static bool IsValidLocationOnScreen(Vec2 point) { return Rect{{}, Screen::kSize}.Contains(point); }
  void ResetStuffs();
  void SetOutline(bool on);
  void OnClick(const PointerEvent&) override { OnPointerClick(); }
  void OnPointerClick() override;

 private:
  void OnStart() override;

  Ref<AudioSource> _audioSource;
};

/// Scrambles the tiles, exchanges them and finds the win. Its object's audio source has the win sound.
class GameManagerPuzzleGame : public Component {
 public:
  float m_WatchCompletedDelayTime = 1.5f, m_ShowWinPanelTime = 3, m_AnimationMoveTime = 0.5f;
  std::vector<Ref<DragIt>> m_Tiles;
  int m_MovementCount = 0;
  Ref<Text> m_MovementsShowText;
  Ref<Object> m_WinPanel;
  Ref<Image> m_HelpImage;
  Ref<DragIt> m_SelectedFirst, m_SelectedSecond;
  bool paused = false;
  Event<> onWon;

  /// Throws if the scene has none.
  static Ref<GameManagerPuzzleGame> Instance();

  /// Each reason to refuse taps is kept apart, so that the end of one cannot lift another.
  bool m_CanPlay() const { return !paused && !_tilesMoving && !_won; }
  bool won() const { return _won; }
  void StartGame();
  Sequence Disassemble(float startDelay);
  void SwapPlace(Ref<DragIt> first, Ref<DragIt> second);
  Sequence SwapPlaceAnimated(Ref<DragIt> first, Ref<DragIt> second);
  void AnimateSelectedTile(float scale);
  void CheckWin();
  void CheckErrors();
  void DisableHand();
  void SetHand();
  void CheckLevelManagerValues() { m_WatchCompletedDelayTime = GameStatics::m_WatchingDelayTime; }

 private:
  void OnStart() override;

  bool _tilesMoving = true, _won = false;
};

/// Cuts one of the pictures into tiles.
class LevelGenerator : public Component {
 public:
  Ref<Object> instantiateParent;
  Ref<UiRect> center;
  Template tilePrefab;
  Material material;
  Ref<Image> helperImage;
  std::vector<Sprite> randomSprites;

  void SetGameStates();
  void CheckLevelManagerValues();

 private:
  void OnWake() override;
  Ref<UiRect> MakeTile(int row, int column);

  int _mRows = 1, _mColumns = 1;
  std::vector<Ref<UiRect>> _mTiles;  ///< Row by row, from the bottom.
};

/// The pause menu.
class Menu : public Component {
 public:
  Ref<Object> m_CancelPopUp;

  void Pause();
  void Resume(Ref<Object> panel);
  /// From then on the grid is 4 x 4.
  void ReplayCurrentGame();
  void LoadScene(int buildIndex) { Scenes::Load(buildIndex); }
  void ExitGame() { Engine::Quit(); }

 private:
  void OnStart() override { m_CancelPopUp->SetActive(false); }
  void OnUpdate() override;
};

}  // namespace dawdle::picture_swap
