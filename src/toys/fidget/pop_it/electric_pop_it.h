// The light-up pop-it game: pop exactly the bubbles that glow, before the countdown runs out. Three cleared boards
// make a level; the next level goes on with the time that is left.
#pragma once

#include "shell/shell.h"

namespace dawdle::pop_it {

/// One board. It lights two to five of its bubbles, and tells the controller of every pop.
class ElectricPopit : public Component {
 public:
  static constexpr const char* CorrectPopTag = "correctPop";

  /// Each has blend shape 0 for pushed in, a box collider and the tag "Pop".
  std::vector<Ref<Object>> popObjects;
  Material selectedMaterial, defaultMaterial;

  /// Every bubble out, unlit and pressable again, and a new set lit. Called from the board's turn.
  void ResetPopIt();

 private:
  void OnStart() override { BeginBoard(); }
  void OnUpdate() override;
  void BeginBoard();
  void BlendInn(Ref<Object> bubble);
  void OnLevelComplete();

  float _blendShapeWeight = 0;
  int _correctBlend = 0;       ///< Lit bubbles popped on this board.
  int _correctBlendCount = 0;  ///< Lit bubbles on this board.
};

/// The game: the countdown, the three boards of a level, the level and record, and the panels.
class ElectricPopItController : public Component {
 public:
  static constexpr const char* PrefName = "Electronic Pop";
  static constexpr const char* RecordLevelPrefName = "Electronic Pop Record";
  static constexpr int kFullTimer = 60;
  static constexpr float kStepSeconds = 1.3f;
  static inline Ref<ElectricPopItController> Instance;

  std::vector<AudioClip> popSounds;
  std::vector<Template> popIts;  ///< The boards, one picked at random for each round.
  Ref<Text> levelNumber, recordLevelNumber, levelTimer;
  Ref<Image> progressBar;
  Ref<Object> currentPopIt;
  Ref<Object> levelCompleteParticles;
  Ref<Object> gameplay;  ///< The play panel, with the preset "out"; it also holds the minus-time markers.
  Ref<Object> levelComplete, levelFail;  ///< Each with the preset "active".
  Ref<Object> fade;                      ///< With the presets "fadeOut" and "fadeIn".
  Template negativeTime;
  Ref<Object> targetForNegativeTime;
  Ref<Object> raycastBlock;

  void StartLevel();
  void StartGame();
  void OnContinueButtonPressed();
  void OnRetryLevelButtonPressed();

  void PlayPopSound();
  void OnWrongPopItClicked(Vec2 screenPosition);
  void OnLevelBarComplete();

  int level() const { return _levelNumberCounter; }
  int timer() const { return _levelTimer; }
  int rounds() const { return _roundCounter; }

 private:
  void OnWake() override;
  Sequence GameTimer();
  void ShowLevelCompleteDialogue();
  void ShowTimer() { levelTimer->Show(_levelTimer); }
  /// Stages and bar back to 0, and the level open again.
  void ClearProgress();

  float _fillBarProgress = 0;
  int _levelNumberCounter = 1;
  int _recordLevelNumberCounter = 0;
  int _roundCounter = 0;
  int _levelTimer = kFullTimer;
  bool _isLevelCompleted = false;
  Ref<AudioSource> _audioSource;
};

}  // namespace dawdle::pop_it
