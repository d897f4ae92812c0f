/*
 * Runs the stock of balls, the missions and the score through managers reached by their static
 * instances. A hit becomes StartMission and UpdateMission; the step that reaches a mission's
 * amount pays its points, may start a multiball, and fires `completed`. One timed mission runs at
 * a time, and the flag that ensures this also ends the timer's loop.
 */
#include "games/arcade/pinball_3d/rules.h"

#include "games/arcade/pinball_3d/mechanisms.h"

namespace dawdle::pinball_3d {

void GameManagerPinball::OnWake() {
  instance = this;
  // The table is modelled level, so its slope comes from the z part of gravity.
  Physics::SetGravity({0, -9.48f, 7.5f});
}

void GameManagerPinball::ResetGame() {
  currentBallAmount = startBallAmount;
  UIManager::instance->ShowGameOverPanel(false);
  CreateNewBall();
}

void GameManagerPinball::CreateNewBall() {
  if (activeBallsOnPlayfield > 0) return;
  if (currentBallAmount <= 0) {
    Log::Debug("Game Over");
    return UIManager::instance->ShowGameOverPanel(true);
  }
  Spawn(ballPrefab, Random::Pick(spawnPoint)->position())->Get<RigidBody>()->AddForce({0, 0, -50});
  targetSet1->ResetAllTargets();
  --currentBallAmount;
  ++activeBallsOnPlayfield;
}

Sequence GameManagerPinball::StartMultiBall() {
  for (int i = 0; i < 3; ++i) {
    Spawn(ballPrefab, multiSpawnPoint->position());
    ++activeBallsOnPlayfield;
    co_await Seconds(1);
  }
}

void Mission::ResetMission() {
  if (!resetOnComplete) return;
  currentAmount = 0;
  missionComplete = active = false;
}

void Mission::DeactivateMission() {
  currentAmount = 0;
  active = permanentActive;
  MissionManager::instance->StopTimer();
}

void Mission::UpdateMission() {
  if (!active || missionComplete) return;
  ++currentAmount;
  CheckMissionComplete();
}

void Mission::CheckMissionComplete() {
  if (currentAmount < amountToComplete) return;
  active = false;
  missionComplete = true;
  if (timeToComplete > 0) MissionManager::instance->StopTimer();
  if (canTriggerMultiBall) GameManagerPinball::instance->StartMultiBall();
  ScoreManager::instance->AddScore(score);
  // Cleared before the listeners run, so they see a count of 0 and have to go by the fixed fields.
  ResetMission();
  Log::Debug("Mission Complete");
  MissionManager::instance->completed(*this);
}

Mission& MissionManager::Find(int id) {
  // A missing id gives the index one past the end, where `at` throws.
  return missionList.at(std::ranges::find(missionList, id, &Mission::missionId) - missionList.begin());
}

void MissionManager::StartMission(int id) {
  for (Mission& mission : missionList) {
    if (mission.missionId != id || mission.missionComplete || mission.active) continue;
    const bool timed = mission.timeToComplete > 0;
    if (timed && timeBasedMissionActive) continue;
    if (timed && _timer.running()) {
      // The last mission's timer has a tick to go, and would count on against this one.
      _timer.Stop();
      DeactivateMission(_timedId);
    }
    mission.active = true;
    if (!timed) continue;
    // Set after DeactivateMission above, which clears it, and before Timer, whose loop ends once
    // it is false.
    timeBasedMissionActive = true;
    _timedId = id;
    _timer = Timer(mission.timeToComplete, id);
  }
}

Sequence MissionManager::Timer(float seconds, int id) {
  // Completion clears the flag, but the loop notices only at its next tick, up to a second later.
  while (timeBasedMissionActive && seconds > 0) {
    co_await Seconds(1);
    seconds -= 1;
    Log::Debug("{}", seconds);
  }
  DeactivateMission(id);
}

void MissionManager::DeactivateMission(int id) {
  Find(id).DeactivateMission();
  Log::Debug("Mission has been ended");
}

void MissionManager::ResetAllMissions() {
  for (Mission& mission : missionList) {
    if (mission.active) mission.DeactivateMission();
  }
  StopTimer();
}

void ScoreManager::Write(int total) {
  score = total;
  // Pads to ten digits: 2500 is shown as 0000002500.
  UIManager::instance->UpdateScoreText(fmt::format("{:010}", score));
}

}  // namespace dawdle::pinball_3d
