#pragma once

#include "shell/shell.h"

namespace dawdle::tic_tac_toe {

/// Three cells in a row, of the nine numbered row by row.
using Line = std::array<int, 3>;
/// In the order in which they are checked.
inline constexpr Line kLines[] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                  {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};

/// Turns, lines and the end of a game for two players on one device.
class TicTacGameController : public Component {
 public:
  static inline Ref<TicTacGameController> Instance;
  static inline bool isClicked = false;  ///< A dimple is on its way in, and no other move is taken.

  std::vector<Ref<Text>> buttonList;  ///< Row by row; each holds "", "X" or "O".
  std::vector<Sprite> emojiSprites;   ///< The first is for a draw.
  std::vector<AudioClip> audioClips;
  Ref<Image> emojiObject;
  std::string playerSide = "X";
  Ref<Object> gameOverPanel, gameplayPanel, restartButton, winParticle, gameEndCollider;
  Ref<Text> gameOverText, displayText;
  Ref<AudioSource> clickSound, winSound, drawSound;
  bool one = false;  ///< A line has been completed.
  int moveCount = 0, draws = 0, x = 0, o = 0;

  bool ended() const { return one || moveCount > 8; }
  const std::string& GetPlayerSide() const { return playerSide; }
  void ChangeSides() { playerSide = playerSide == "X" ? "O" : "X"; }
  void ShowTurn() { displayText->Show("Players {} Turn", playerSide == "X" ? 1 : 2); }
  void EndTurn();
  /// "X", "O" or "draw".
  Sequence GameOver(std::string winningPlayer);
  void SetGameOverText(const std::string& text);
  void SetBoardInteractable(bool interactable);
  void SetGameControllerReferenceOnButtons();
  /// Leaves the dimples and beans as they are; `LoadScene` clears those too.
  void RestartGame();
  void LoadScene() { Scenes::Reload(); }

 private:
  void OnWake() override;
  void OnUpdate() override;
  void BeginGame();

  Ref<Camera> mainCamera;
};

/// One cell's move.
class TicTacGridSpace : public Component {
 public:
  Ref<Button> button;
  Ref<Text> buttonText;
  Ref<Image> raycastHandler;  ///< Stops touches while the dimple moves.
  Ref<Object> blendShape;     ///< Its child 1 is the dimple.
  Material player1Material, player2Material;
  Ref<TicTacGameController> gameController;

  void SetSpace();
};

/// Presses its dimple in, then drops the bean into it.
class BlendShapeManager : public Component {
 public:
  float blendInComValue = 100;
  float blendInSpeed = 0.16f;  ///< Seconds.
  Ease ease = Ease::OutQuad;
  Ref<Object> belowColliderObject, bean;
  Ref<Image> gameEndCollider;
  float blendShapeWeight = 0;

  void OnBlendInShape();

 private:
  void OnStart() override { skinnedMeshRenderer = Get<MeshRenderer>(); }
  void DropBean();

  Ref<MeshRenderer> skinnedMeshRenderer;
};

}  // namespace dawdle::tic_tac_toe
