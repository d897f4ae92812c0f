#pragma once

#include "shell/shell.h"

namespace dawdle::air_hockey {

/// On the puck, and in charge of the match: goals, score, countdown and pause.
class DiskController : public Component {
 public:
  int p1Score = 0;        ///< The player's, in blue.
  int p2Score = 0;        ///< The computer's, in red.
  bool gameOver = false;  ///< By goals; running out of time does not set it.
  bool gamePaused = false;
  bool isGoal = false;  ///< From a goal until play restarts.
  float timeLeft = 0;   ///< Seconds.

  Template collisionParticles;
  Ref<Object> p1, p2;
  Ref<Text> p1ScoreText, p2ScoreText, timeText, gameOverText, timeUpText;
  Ref<Object> goalCanvas, gameOverCanvas, pauseMenuCanvas;

  void PauseMenu();
  void UnPauseMenu();
  /// Shows the scores, and ends the match if a side has five goals.
  void setScoreText();
  /// Sparks and a knock, if what the puck or a paddle ran into is a wall.
  void StrikeWall(const Collision& collision) const;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

  void ShowTime();
  void EndByGoals(const char* verdict);
  void EndByTime();
  void ScoreGoal(bool p1Scored);
  Sequence ResetPos(bool p1Scored);
};

}  // namespace dawdle::air_hockey
