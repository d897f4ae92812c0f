// A hollow tower of coloured blocks, cleared in chains against the clock.
#pragma once

#include "shell/shell.h"

namespace dawdle::block_tower {

/// Runs the whole game. Its object is what turns, with the camera on it; the blocks stay where they are.
class BlockManager : public Component {
 public:
  Template block, invader;
  std::vector<Color> blockColors;      ///< At least two.
  std::vector<std::string> blockTags;  ///< Their names.
  float cubeAlpha = 1, bgAlpha = 0.4f, selAlpha = 0.5f;
  Ref<Text> scoreDisplay, levelTimer, highScoreInfoText, highScoreText, scoreText;
  Ref<Object> gameOverDialogue, confettiParticles, Loading;
  /// The object's eight sources, in the order they were added.
  Ref<AudioSource> blockClear, blockPop, invaderHit, blockSel1, blockSel2, blockSel3, blockSel4, blockSel5;

  std::vector<Ref<Object>> blocks, invaders;
  std::vector<Ref<Object>> dotstring;  ///< The chain under the finger.
  int cubeSide = 0;                    ///< 1 to 4.
  bool cubeRotation = false;
  int score = 0;
  float countdown = 100;
  bool paused = false;  ///< The game is over.

  bool IsBlockInSide(Ref<Object> candidate) const;
  void RemoveBlock(Ref<Object> gone);
  bool IsPointerOverUIObject() const { return Ui::PointerOverControl(); }
  /// Every second restart goes by way of an interstitial.
  void RestartLevel();
  /// Drops an invader beside the tower.
  void NewInvader();
  void RemoveInvader(Ref<Object> gone);

 private:
  void OnEnable() override { Physics::SetGravity({0, -50, 0}); }
  void OnDisable() override { Physics::SetGravity({0, -9.81f, 0}); }
  void OnStart() override;
  void OnUpdate() override;

  void InitBlocks();
  void DropBlock(float x, float y, float z, Color color, const std::string& blockTag);
  void DropRandomBlock(float x, float y, float z);
  float FreeRefillHeight(Vec3 column) const;
  Color RandColor();
  static void SetAlpha(Ref<Object> obj, float alpha) { kit::MaterialOf(obj).color.a = alpha; }

  void BeginGesture(const Touch& touch);
  void Swipe(const Touch& touch);
  void Trace(const Touch& touch);
  Ref<Object> GetSelectorTouch(Ref<Object> cursor, Vec3 hDirection) const;
  bool AnyNeighbour(Ref<Object> selection, const std::function<bool(Ref<Object>)>& test) const;
  bool InChain(Ref<Object> candidate) const { return std::ranges::count(dotstring, candidate) > 0; }
  bool IsDotString(Ref<Object> selection) const;
  bool IsDot(Ref<Object> selection) const;
  void NewDots(Ref<Object> selection);
  bool DotsAhoy();
  bool ClearBlocks(const std::vector<Ref<Object>>& matches);

  Sequence MoveCube(int startSide, int newSide, float rotateTime);
  void UpdateCubeSide();
  void InitCube() { UpdateCubeSide(); }
  static float GetAngleForCubeSide(int side) { return side >= 1 && side <= 4 ? (side - 1) * 90.f : -1; }

  void UpdateCountDown();
  void TogglePause();
  Sequence RestartAfterInterstitial();
  void OnInterstitialAdComplete(const std::string& status);

  static Vec2 SetInvaderCoords(float x, float z);
  void DropInvader(float x, float y, float z);

  /// The outer ring of the footprint, as (x, z).
  static constexpr std::array<Vec2, 20> _blockCoords{{{3, -2},  {3, -1},  {3, 0},   {3, 1},  {3, 2},  {3, 3},  {2, 3},
                                                      {1, 3},   {0, 3},   {-1, 3},  {-2, 3}, {-2, 2}, {-2, 1}, {-2, 0},
                                                      {-2, -1}, {-2, -2}, {-1, -2}, {0, -2}, {1, -2}, {2, -2}}};

  int lastColorIndex = 0;
  std::string _currentBlockTag;
  Touch _firstTouch;
  bool _touchStart = false;
  Ref<Object> _touchBlock;
  Ref<Object> blnk;  ///< What a probe finds where there is nothing.
};

class BlockPuzzle : public Component {
 public:
  std::string blockColor;
  /// Has the manager remove this block a moment later.
  Sequence nukeBlock();
};

/// Lands beside the tower, climbs it, and is knocked off by a falling block.
class Invader : public Component {
 public:
  bool land = false, climb = false, hit = false;
  void nukeMe() { manager->RemoveInvader(object()); }

 private:
  void OnWake() override { manager = Scene::FindWithTag("manager")->Get<BlockManager>(); }
  void OnStart() override { invaderLand = Get<AudioSource>(); }
  void OnStep() override;
  void OnCollisionEnter(const Collision& collision) override;

  Ref<BlockManager> manager;
  Ref<AudioSource> invaderLand;
};

}  // namespace dawdle::block_tower
