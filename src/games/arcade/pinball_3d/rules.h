// The stock of balls, the missions and the score.
#pragma once

#include "shell/shell.h"

namespace dawdle::pinball_3d {

class TargetSet;

class GameManagerPinball : public Component {
 public:
  static inline Ref<GameManagerPinball> instance;

  int startBallAmount = 3;
  int currentBallAmount = 0;  ///< Left in the stock.
  int activeBallsOnPlayfield = 0;
  Template ballPrefab;
  std::vector<Ref<Object>> spawnPoint;
  Ref<Object> multiSpawnPoint;
  std::vector<AudioClip> flipperAudioClips, pinAudioClips;
  Ref<TargetSet> targetSet1;

  void ResetGame();
  /// Serves from the stock once the table is empty, or ends the game.
  void CreateNewBall();
  /// Three balls that are not taken from the stock.
  Sequence StartMultiBall();
  void UpdateBallsOnPlayfield(int amount) { activeBallsOnPlayfield += amount; }

 private:
  void OnWake() override;
  void OnStart() override { ResetGame(); }
  void OnDisable() override { Physics::SetGravity({0, -9.48f, 0}); }
};

struct Mission {
  int missionId = 0;
  std::string description;
  bool active = false;
  bool permanentActive = false;  ///< What `active` returns to when it is deactivated.
  bool missionComplete = false;
  bool resetOnComplete = false;
  bool canTriggerMultiBall = false;
  float timeToComplete = 0;  ///< Seconds; 0 for no limit.
  int score = 0;
  int amountToComplete = 0;
  int currentAmount = 0;

  void ResetMission();
  void DeactivateMission();
  void UpdateMission();
  void CheckMissionComplete();
  bool GetMissionActive() const { return active; }
};

class MissionManager : public Component {
 public:
  static inline Ref<MissionManager> instance;

  std::vector<Mission> missionList;
  bool timeBasedMissionActive = false;  ///< Only one timed mission runs at a time.
  Event<const Mission&> completed;

  void StartMission(int id);
  void UpdateMission(int id) { Find(id).UpdateMission(); }
  void DeactivateMission(int id);
  bool CheckIfMissionStarted(int id) { return Find(id).GetMissionActive(); }
  void ResetAllMissions();
  void StopTimer() { timeBasedMissionActive = false; }
  /// The first of that identifier. Throws if there is none.
  Mission& Find(int id);

 private:
  void OnWake() override { instance = this; }
  Sequence Timer(float seconds, int id);

  Sequence _timer;
  int _timedId = 0;
};

class UIManager : public Component {
 public:
  static inline Ref<UIManager> instance;

  Ref<Text> scoreText;
  Ref<Object> gameOverPanel;

  void UpdateScoreText(std::string amount) { scoreText->text = std::move(amount); }
  void ShowGameOverPanel(bool on) { gameOverPanel->SetActive(on); }
  void UpdateBallText(int amount) {}

 private:
  void OnWake() override { instance = this; }
};

class ScoreManager : public Component {
 public:
  static inline Ref<ScoreManager> instance;

  int score = 0;

  void AddScore(int amount) { Write(score + amount); }
  int ReadScore() const { return score; }
  void ResetScore() { Write(0); }

 private:
  void OnWake() override { instance = this; }
  void OnStart() override { Write(score); }
  void Write(int total);
};

}  // namespace dawdle::pinball_3d
