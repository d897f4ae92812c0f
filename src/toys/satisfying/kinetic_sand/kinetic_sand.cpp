/*
 * Plays a row of levels in which a dragged knife cuts a loaf block by block. The knife's trigger
 * frees the pieces it meets; the block's end piece then advances the level's cut index, which lets
 * the knife slide on along z the next time it is held above the sand. The last cut also frees the
 * block behind it, marks the game as won and, after a pause, has the manager spawn the next level
 * and move the camera there. The manager's static `ins` must be set before the knife is touched,
 * since drags and wins go through it.
 */
#include "toys/satisfying/kinetic_sand/kinetic_sand.h"

#include "kit/sound/varied_source.h"

namespace dawdle::kinetic_sand {
namespace {

using SpongeState = SpongePieces::SpongeState;

/// The knife slides on only while it is held between these heights.
constexpr float kBandBottom = 7, kBandTop = 10;

}  // namespace

void KineticSandLevelManager::OnWake() {
  if (ins) return Destroy(object());
  ins = this;
}

void KineticSandLevelManager::OnStart() {
  currentLvlNum = isTestMode ? lvlNum : 0;
  UpdateLevel();
  UpdateCamPos(false);
}

void KineticSandLevelManager::UpdateLevel() {
  previousLvl = currentLvl;
  const Vec3 own = object()->position();
  currentLvl = Spawn(levelsPrefab.at(currentLvlNum), {posOffset * positionFactor, own.y, own.z}, object()->rotation());
}

void KineticSandLevelManager::UpdateCamPos(bool isLerp) {
  const Vec3 start = camStartPos->position();
  const Vec3 target(kCameraOffset + posOffset * positionFactor, start.y, start.z);
  if (isLerp) {
    Tween::Move(camera, target, 1).Ease(Ease::Linear);
  } else {
    camera->SetPosition(target);
  }
}

void KineticSandLevelManager::MoveToNextLevel() {
  currentLvlNum = (currentLvlNum + 1) % std::ssize(levelsPrefab);
  // Not wrapped, unlike the level number: after the fourth of four levels the first returns, but
  // at x = 300 rather than on top of an old one.
  ++positionFactor;
  UpdateLevel();
  UpdateCamPos(true);
  GameWin = false;
  DisablePreviousEnv();
}

Sequence KineticSandLevelManager::DisablePreviousEnv() {
  // The old level stays for the first half of the camera's move of one second, while it can still
  // be in view.
  co_await Seconds(0.5f);
  Destroy(previousLvl);
}

void KineticSandLogic::UpdateTransform() {
  ++posIndex;
  zPos = tempZPos = knifePos->position().z;
  // With six poses `last` is 5: the first four cuts let the knife slide on, and the fifth frees
  // the end block instead.
  const int last = std::ssize(knifePoses) - 1;
  if (posIndex < last) knifePos->Get<KnifeController>()->updatePos = true;
  if (posIndex == last) FallDownLastPiece();
}

void KineticSandLogic::ChangeKnifePos() {
  zPos += Time::Delta() * speed;
  SetKnifeZ(zPos);
  if (zPos >= knifePoses.at(posIndex)->position().z) knifePos->Get<KnifeController>()->updatePos = false;
}

void KineticSandLogic::SetKnifeZ(float z) { knifePos->SetPosition({Vec2(knifePos->position()), z}); }

void KineticSandLogic::FallDownLastPiece() {
  for (const auto& body : Scene::FindWithTag("end")->GetAllInChildren<RigidBody>()) body->isKinematic = false;
  LevelCompleted();
}

Sequence KineticSandLogic::LevelCompleted() {
  co_await Seconds(0.2f);
  KineticSandLevelManager::ins->GameWin = true;
  co_await Seconds(1);
  // Winning only refuses new drags; one that is still held goes on until this ends it.
  knifePos->Get<KnifeController>()->StopMoving();
  co_await Seconds(1);
  KineticSandLevelManager::ins->MoveToNextLevel();
}

void KnifeController::OnPointerDown() {
  if (!InputBlockedOrOverControl() && !KineticSandLevelManager::ins->GameWin) startDraging = true;
}

void KnifeController::OnUpdate() {
  // A release counts anywhere, or a finger lifted over a control would leave the knife held and sounding.
  if (Input::PointerUp()) {
    StopMoving();
    ac->Pause();
  } else if (Input::PointerHeld() && startDraging && !InputBlockedOrOverControl()) {
    Drag();
  }
}

void KnifeController::Drag() {
  const Vec2 slideReleasedPos = GetCorrectedMousePosition();
  const float moveMagY = (slideReleasedPos.y - slidePressedPos.y) * ySpeed / Screen::kWidth;
  const Vec3 position = object()->position();
  const float targetPosY = Clamp(position.y + 0.3f * moveMagY, minY, maxY);
  object()->SetPosition({position.x, targetPosY, position.z});
  slidePressedPos = slideReleasedPos;
  // Set only after the move: in a drag's first frame the speed is still 0, so the way from the old
  // pointer position to the new one counts for nothing.
  ySpeed = moveSpeedCoefY;

  if (updatePos) {
    if (targetPosY > kBandBottom && targetPosY < kBandTop) {
      sandLogic->ChangeKnifePos();
    } else {
      // Outside the band the knife goes back to where its slide began, so that it does not come
      // down between two cuts.
      sandLogic->ResetPos();
    }
  }
  // Sounds only while cutting deeper than before. Going up again, or holding still, pauses the
  // loop; the next block's start piece sets `delta` back to the top.
  if (targetPosY <= kSandTop && targetPosY < delta) {
    delta = targetPosY;
    // A paused loop carries on; a stopped one starts anywhere, so that no two cuts begin alike.
    if (!ac->isPlaying() && SoundOn()) {
      ac->samplePosition() > 0 ? ac->Play() : ac->PlayFrom(Random::Float(0, ac->clip.length()));
    }
  } else if (ac->isPlaying()) {
    ac->Pause();
  }
}

void KnifeController::StopMoving() {
  startDraging = false;
  ySpeed = 0;
  slidePressedPos = GetCorrectedMousePosition();
}

void KnifeController::OnTriggerEnter(Ref<Collider> other) {
  if (const auto receiver = other->Get<CollisionReceiver>()) {
    receiver->OnCollisionCall();
    VibrateMedium();
  } else if (other->object()->tag == "plane") {
    ac->Stop();
    if (SoundOn()) kit::PlayTake(groundHit_AC->object());
  }
}

void SpongePieces::DisableCollisionReceiverMonoBegaviour() {
  for (const Ref<Object>& piece : collisionReceiver) Destroy(piece->Get<CollisionReceiver>());
}

void SpongePieces::DisablePhysics() {
  for (const Ref<Object>& piece : collisionReceiver) piece->Get<RigidBody>()->isKinematic = true;
}

void CollisionReceiver::OnStart() {
  rb = Get<RigidBody>();
  spongePiece = object()->GetInParent<SpongePieces>();
}

void CollisionReceiver::OnCollisionCall() {
  if (!std::exchange(justOneTime, false)) return;
  rb->isKinematic = false;
  if (isEndPoint) {
    spongePiece->spongeState = SpongeState::Falling;
    spongePiece->DisableCollisionReceiverMonoBegaviour();
    ResetFlag();
  } else if (isStartPoint) {
    logic()->knifePos->Get<KnifeController>()->delta = kSandTop;
  }
}

Sequence CollisionReceiver::ResetFlag() {
  // Runs at once so that the knife can go on, while the pieces get a second to fall before the
  // listed ones are held still.
  logic()->UpdateTransform();
  co_await Seconds(1);
  spongePiece->DisablePhysics();
  flag = true;
  co_await Seconds(1);
  spongePiece->spongeState = SpongeState::Grounded;
}

void CollisionReceiver::OnPointerDrag() {
  if (rb->isKinematic) return;
  const float touchInput = Input::MouseY() / 10;
  switch (spongePiece->spongeState) {
    case SpongeState::Normal:
      return object()->Move(kForward * std::min(touchInput, 0.f));
    case SpongeState::Falling:
      return object()->Move(kForward * (isStartPoint ? touchInput : 0));
    case SpongeState::Grounded:
      return object()->Move(kBack * touchInput);
  }
}

void CollisionReceiver::OnCollisionEnter(const Collision&) {
  const bool falling = spongePiece && spongePiece->spongeState == SpongeState::Falling;
  // The flag is tested last, so bumps before the fall do not use it up.
  if (falling && isStartPoint && std::exchange(flag, false)) hitParticle->Play();
}

}  // namespace dawdle::kinetic_sand
