/*
 * Runs the match from the puck. `OnUpdate` handles the Back key and the countdown, while
 * collisions lead to goals or wall effects. A goal switches the puck's collider off, counts the
 * score and starts `ResetPos`, which waits two real seconds and then puts the pieces back for the
 * next serve. `isGoal` spans that time, and the computer's paddle holds still while it is set.
 */
#include "games/arcade/air_hockey/disk_controller.h"

#include "games/arcade/air_hockey/air_hockey_sound_manager.h"
#include "games/arcade/air_hockey/rink.h"
#include "games/arcade/air_hockey/walls.h"

namespace dawdle::air_hockey {
namespace {

constexpr int kGoalsToWin = 5;
constexpr float kGoalBannerSeconds = 2;
constexpr float kServeZ = 2;

void PlaceAtRest(Ref<Object> piece, Vec3 position) {
  piece->SetPosition(position);
  piece->Get<RigidBody>()->Stop();
  // The chase gets the new place as its target too, or it would pull the paddle back to the old
  // one.
  if (const auto chase = piece->Get<gesture::Chase>()) chase->SetTarget(position);
  // Otherwise the trail would streak across the table from the old place.
  if (const auto trail = piece->Get<TrailRenderer>()) trail->Clear();
}

}  // namespace

void DiskController::OnStart() {
  gameOver = gamePaused = false;
  for (const Ref<Object>& canvas : {gameOverCanvas, pauseMenuCanvas, goalCanvas}) canvas->SetActive(false);
  PlaceAtRest(object(), {});
  p1 = Scene::FindWithTag("P1");
  p2 = Scene::FindWithTag("P2");
  // Zeroed before `setScoreText`, which also ends the match on a high enough score.
  p1Score = p2Score = 0;
  setScoreText();
  ShowTime();
  gameOverText->text = timeUpText->text = "";
}

void DiskController::OnUpdate() {
  if (Input::KeyDown(Key::Back) && !gameOver) gamePaused ? UnPauseMenu() : PauseMenu();
  timeLeft -= Time::Delta();
  ShowTime();
  // The time stays below zero, so this runs again on later updates. It therefore sets plain values
  // and plays no sound.
  if (timeLeft < 0) EndByTime();
}

// The last frame takes the clock a little past zero, which must not read as "-0.0".
void DiskController::ShowTime() { timeText->Show("TIME LEFT: {:.1f}", std::max(timeLeft, 0.0f)); }

void DiskController::PauseMenu() {
  gamePaused = true;
  Time::SetScale(0);
  pauseMenuCanvas->SetActive(true);
}

void DiskController::UnPauseMenu() {
  gamePaused = false;
  RunClock();
  pauseMenuCanvas->SetActive(false);
}

void DiskController::setScoreText() {
  p1ScoreText->Show(p1Score);
  p2ScoreText->Show(p2Score);
  if (p1Score >= kGoalsToWin) {
    EndByGoals("YOU WINS!");
    AirHockeySoundManager::Instance->PlayWinnerHit();
    kit::effects::ScreenConfetti();
  }
  if (p2Score >= kGoalsToWin) {
    EndByGoals("YOU LOSE!");
    AirHockeySoundManager::Instance->PlayLoseHit();
  }
}

void DiskController::EndByGoals(const char* verdict) {
  gameOver = true;
  gameOverCanvas->SetActive(true);
  gameOverText->text = verdict;
}

void DiskController::EndByTime() {
  // The loading overlay on the way to another scene needs the clock.
  if (!InputBlocked()) Time::SetScale(0);
  gameOverCanvas->SetActive(true);
  timeUpText->text = "TIME'S UP!";
  gameOverText->text = p1Score > p2Score ? "BLUE WINS!" : p2Score > p1Score ? "RED WINS!" : "IT'S A DRAW!";
}

void DiskController::OnCollisionEnter(const Collision& collision) {
  const std::string& tag = collision.object->tag;
  if (tag == "P1" || tag == "P2") return;  // The paddles answer for those.
  // A puck in the second goal is the player's point. `StrikeWall` below then does nothing, as the
  // goals have no `Walls`.
  if (tag == "Player1Goal" || tag == "Player2Goal") ScoreGoal(tag == "Player2Goal");
  VibrateMedium();
  StrikeWall(collision);
}

void DiskController::StrikeWall(const Collision& collision) const {
  // The colliders are on the barriers, while `Walls` is on the rail above them.
  const auto wall = collision.object->GetInParent<Walls>();
  if (!wall) return;
  const Ref<Object> sparks = Spawn(collisionParticles, collision.point, FromToRotation(kUp, collision.normal));
  sparks->Get<ParticleSystem>()->settings.colors = {wall->myColor};
  Destroy(sparks, 1);
  AirHockeySoundManager::Instance->PlayWallHit();
}

void DiskController::ScoreGoal(bool p1Scored) {
  goalCanvas->SetActive(true);
  // Stays off until `ResetPos` ends, so that one goal cannot count twice.
  Get<Collider>()->SetEnabled(false);
  RunClock();
  // Returns at its first wait, so the score below changes long before the pieces move.
  ResetPos(p1Scored);
  ++(p1Scored ? p1Score : p2Score);
  setScoreText();
  isGoal = true;
  Get<RigidBody>()->Stop();
  AirHockeySoundManager::Instance->PlayGoalHit();
  AirHockeySoundManager::Instance->PlayGoalUIHit();
  VibrateHeavy();
}

Sequence DiskController::ResetPos(bool p1Scored) {
  co_await RealSeconds(kGoalBannerSeconds);
  // The wait is in real time, so the match may have been paused or run out meanwhile.
  if (!gameOver && !gamePaused && timeLeft >= 0) RunClock();
  goalCanvas->SetActive(false);
  PlaceAtRest(p1, kPlayerHome);
  PlaceAtRest(p2, kComputerHome);
  // The side that conceded gets the puck: after a point for the player it lies at z = 2, in the
  // computer's half.
  PlaceAtRest(object(), {0, 0, p1Scored ? kServeZ : -kServeZ});
  isGoal = false;
  Get<Collider>()->SetEnabled(true);
}

}  // namespace dawdle::air_hockey
