/*
 * Takes one storey from the hook to its place on the tower, or off it. OnUpdate carries it with
 * the hook until a tap calls Drop; its first contact goes to JudgeContact, which chooses between
 * the ground, a perfect landing, an off-centre one, a fall and a miss. A landing ends in
 * FixRotation, which fixes the block in place and leads to the request for the next one. A joint
 * that gives way leads to OnJointBreak. `isCollide`, `previous` and `fail` tell these stages
 * apart, while the rig's counters and rest positions are shared between blocks.
 */
#include "games/arcade/tower_stacking/cube_controller.h"

#include "games/arcade/tower_stacking/player_controller.h"
#include "games/arcade/tower_stacking/sound_manager.h"

namespace dawdle::tower_stacking {
namespace {

using Shared = PlayerController;

PlayerController& Rig() { return *Game().playerController; }

}  // namespace

void CubeController::OnWake() {
  cubeRigid = Get<RigidBody>();
  ScaleUp();
}

void CubeController::OnEnable() {
  GameManager::GameStateChanged.Listen(this, [this](GameState state, GameState) {
    if (state == GameState::GameOver) cubeRigid->isKinematic = true;
  });
}

void CubeController::OnStart() {
  if (!*Shared::IsFirstCube) isFirstCube = false;
}

float CubeController::GetBiasDistance(float biasValue) const {
  // Extents are half sizes, hence the 2. For a mesh 1 wide and a scale of 5, a bias of 0.5 gives
  // 2.5 and one of 0.1 gives 0.5.
  return MeshExtents(object()).x * Game().localScale.x * 2 * biasValue;
}

Sequence CubeController::ScaleUp() {
  const Vec3 full = Game().localScale;
  for (float grown = 0; grown < 1;) {
    grown += Time::Delta() / Game().timeScaleUpCube;
    object()->SetLocalScale(Lerp(Vec3(0, full.y, 0), full, grown));
    co_await NextFrame();
  }
  Shared::CanDrop = true;
}

Sequence CubeController::ScaleDown() {
  co_await Tween::Scale(object(), 0.f, Game().timeScaleUpCube).From(Game().localScale).Ease(Ease::Linear);
  Destroy(object());
}

void CubeController::OnUpdate() {
  if (isNewCube) object()->SetPosition(Game().hookTrans->position());
  const Vec3 fastestBreak(reverseForce, -20, -20);
  if (breakFail && Length(cubeRigid->velocity) > Length(fastestBreak)) cubeRigid->velocity = fastestBreak;
  if (!fail) {
    WatchJoint();
  } else if (oldCube) {
    // Rewritten each frame, so that gravity and knocks do not bend the fall. `failForceY` goes
    // along z.
    cubeRigid->velocity = {failForceX, -30, failForceY};
  }

  if (Game().gameState() == GameState::Playing && *Shared::CanDrop) {
    cubeRigid->velocity.y = std::min(cubeRigid->velocity.y, 0.f);
    if (isNewCube && Input::PointerDown() && !InputBlockedOrOverControl()) Drop();
    const auto joint = Get<FixedJoint>();
    if (joint && !joint->connected && !isCollide && !isFirstCube && !previous && !fail) OnJointBreak();
  }
  if ((fail || breakFail) && *Shared::Life <= 0) Destroy(object());
}

void CubeController::WatchJoint() {
  const auto joint = Get<FixedJoint>();
  // The foot of the tower has no joint, so without this height limit the block on it would be
  // broken off by the last check here.
  if (!joint || !oldCube || object()->position().y <= 4 * *Shared::Height) return;
  if (isCollide || isNewCube || previous || hasCollided) return;
  // A mass above 10 marks the foot or a joined block that is off screen; what stands on it cannot
  // break loose.
  joint->breakTorque = oldCube->Get<RigidBody>()->mass > 10 ? kInfinity : breakForce;
  if (!oldCube->Get<FixedJoint>() && !isFirstCube) OnJointBreak();
}

void CubeController::Drop() {
  Rig().Clinch->SetParent({});
  Rig().Clinch->SetActive(false);
  // Almost weightless, it hardly jolts the tower when it arrives; SitOnBlockBelow or Tumble then
  // gives it 10.
  if (!isFirstCube) cubeRigid->mass = 0;
  object()->SetEuler({0, object()->euler().y, 0});
  cubeRigid->velocity = {0, -70, 0};
  previous = true;
  isNewCube = false;
  // Stays false until the next block has grown, so one tap drops one block.
  Shared::CanDrop = false;
}

void CubeController::OnCollisionEnter(const Collision& collision) {
  Play(&SoundManager::drop);
  if (!isNewCube && isCollide) JudgeContact(collision);
  if (collision.object->tag != "Player" && !isFirstCube && fail) Miss();
}

void CubeController::JudgeContact(const Collision& collision) {
  const bool onTower = collision.object->tag == "Player";
  biasDistance = object()->position().x - collision.object->position().x;
  if (onTower) {
    oldCube = collision.object;
    // With a band of 2.5, an offset of 3 gives a margin of 0.2 and a sideways speed of 20 * 0.2 =
    // 4, raised to 8. An offset of 1 lands, with a margin of 0.6 and a speed of 12 kept in case
    // the joint breaks later.
    const float distance = std::abs(biasDistance), fallBand = GetBiasDistance(Game().fallBias);
    if (distance >= fallBand) {
      AimFall(distance / fallBand - 1, 8, 23);
      FallOff();
    } else {
      AimFall(1 - distance / fallBand, 5, 20);
      distance < GetBiasDistance(Game().deviation) ? LandPerfectly() : LandOffCentre();
    }
    ++Rig().CubeNumber;
  }
  if (isFirstCube) {
    LandOnGround(collision.collider->bounds().max.y);
  } else if (!onTower) {
    Miss();
  }
  isCollide = false;
}

void CubeController::AimFall(float margin, float slowest, float fastest) {
  failForceX = Clamp(20 * margin, slowest, fastest) * (biasDistance >= 0 ? 1 : -1);
  failForceY = -Random::Int(19, 25);
}

void CubeController::SitOnBlockBelow() {
  cubeRigid->mass = 10;
  object()->SetParent(oldCube);
  // It arrives fast enough to sink in. Left so, the tower would fall behind the rig, which climbs whole blocks.
  object()->SetLocalPosition({object()->localPosition().x, 2 * MeshExtents(object()).y, 0});
  oriPos = object()->localPosition();
  hasCollided = true;
  const Vec3 at = object()->position();
  Rig().CreateScoreEffect({at.x, oldCube->position().y + 0.001f, at.z}, object());
}

void CubeController::LandOffCentre() {
  Rig().perfectCount = 0;
  SitOnBlockBelow();
  // With a band of 2.5, offsets up to 1.75 settle at once and larger ones tilt first.
  perfect = std::abs(biasDistance) <= 0.7f * GetBiasDistance(Game().fallBias);
  if (perfect) {
    FixRotation();
  } else {
    RotateEffect();
  }
  Play(&SoundManager::score);
  ScoreManager::Instance->AddScore(Game().scoreUp);
  *Shared::LastPosXCube += biasDistance;
}

void CubeController::LandPerfectly() {
  PlayerController& rig = Rig();
  ++rig.perfectCount;
  SitOnBlockBelow();
  oriPos.x = 0;
  object()->SetLocalPosition(oriPos);
  rig.AddCoin(object()->position() + Vec3(1, 1, 0) * *Shared::Height);
  rig.CreatePerfectEffect({0, -0.5f, 0}, object());
  perfect = true;
  FixRotation();
  ScoreManager::Instance->AddScore(Game().scoreUpPerfect);
  // The count is 1 to 7 here, since it is cleared after the seventh, so `musicNote` needs seven
  // entries.
  SoundManager::Instance->PlaySound(SoundManager::Instance->musicNote.at(rig.perfectCount - 1));
  if (rig.perfectCount > 6) {
    Play(&SoundManager::Cheer);
    rig.perfectCount = 0;
  }
  CoinManager::Instance->AddCoins(Game().earnCoin);
}

void CubeController::LandOnGround(float groundY) {
  const Vec3 foot(object()->position().x, groundY, object()->position().z);
  // The origin is at the top, so it goes a block's height above the ground.
  object()->SetPosition(foot + kUp * WorldHeight(object()));
  Rig().CreateScoreEffect(foot + kUp * 0.1f, object());
  cubeRigid->velocity = {};
  FixRotation();
  hasCollided = true;
  Play(&SoundManager::score);
  Shared::RootPosXCube = Shared::LastPosXCube = object()->localPosition().x;
  ++Rig().CubeNumber;
}

void CubeController::FallOff() {
  Rig().perfectCount = 0;
  Tumble(3700, {failForceX, 0, -40});
  // Freed, the block below can rock under the blow until SteadyBlockBelow fixes it again.
  LoosenBlockBelow();
}

void CubeController::Tumble(float downForce, Vec3 velocity) {
  cubeRigid->mass = 10;
  cubeRigid->freeze = Freeze::None;
  cubeRigid->AddForce(kDown * downForce);
  cubeRigid->velocity = velocity;
  cubeRigid->useGravity = true;
  cubeRigid->angularDrag = 6;
  fail = true;
}

bool CubeController::LoosenBlockBelow() {
  // The foot stays fixed, as it has no joint to hold it.
  if (!oldCube || oldCube->Get<CubeController>()->cubeNumber == 1) return false;
  oldCube->Get<RigidBody>()->isKinematic = false;
  return true;
}

void CubeController::SteadyBlockBelow() {
  // A block without a joint is left alone: fixing one that has broken loose would hang it in
  // mid-air.
  if (oldCube && fail && oldCube->Get<FixedJoint>()) oldCube->Get<RigidBody>()->isKinematic = true;
}

void CubeController::Miss() {
  Rig().perfectCount = 0;
  // The life is taken in OnDestroy, where `previous` is still set for a block that was dropped and
  // did not settle.
  Destroy(object());
}

void CubeController::FixRotation() {
  object()->Move(kForward * (Shared::OriCubeOnTopPosition->z - object()->position().z));
  if (oldCube) object()->SetRotation(oldCube->rotation());
  cubeRigid->isKinematic = true;
  if (isFirstCube) {
    cubeNumber = 1;
    cubeRigid->mass = 100;
    Shared::RaiseRestPositions(Shared::Height);
    Shared::IsCreateCube = true;
    return;
  }

  if (!perfect) object()->SetLocalPosition(oriPos);
  cubeRigid->freeze = Freeze::None;
  const auto joint = object()->Add<FixedJoint>();
  joint->connected = oldCube->Get<RigidBody>();
  joint->anchor = {0, -0.5f, 0};
  joint->breakTorque = breakForce;
  Shared::Swinging = true;
  // Only a fresh landing lifts the camera. Once `previous` is cleared, losing the block costs no
  // life.
  if (!hasCollided || !previous) return;
  MoveCameraUp();
  hasCollided = previous = false;
}

Sequence CubeController::RotateEffect() {
  // At 30 frames a second this makes eight steps of one degree, towards the side that overhangs.
  const float angle = biasDistance < 0 ? 1 : -1;
  const Vec3 pivot = object()->position() + kDown * WorldHeight(object());
  for (float elapsed = 0; elapsed < 0.25f; elapsed += Time::Delta()) {
    object()->RotateAround(pivot, kForward, angle);
    co_await NextFrame();
  }
  FixRotation();
}

Sequence CubeController::MoveCameraUp() {
  constexpr float kSeconds = 0.25f;
  for (float elapsed = 0, climbed = 0; elapsed < kSeconds;) {
    elapsed += Time::Delta();
    // Each step is the height due by now less what was already climbed, so the steps add up to one
    // Height at any frame rate. For 6 units and frames of 0.1 s they are 2.4, 2.4 and 1.2.
    const float rise = Clamp01(elapsed / kSeconds) * *Shared::Height - climbed;
    climbed += rise;
    Rig().object()->Move(kUp * rise);
    Shared::RaiseRestPositions(rise);
    co_await NextFrame();
  }
  Shared::IsCreateCube = true;
}

void CubeController::OnJointBreak() {
  object()->SetLocalPosition(oriPos);
  cubeRigid->velocity = {};
  if (!perfect) *Shared::LastPosXCube -= biasDistance;
  reverseForce = biasDistance < 0 ? -20 : 20;
  cubeRigid->isKinematic = false;
  if (breakFail) return;

  Tumble(4000, {reverseForce, 0, -20});
  // The shared effect would be destroyed along with the block, so it is moved out first.
  const Ref<Object> particle = Rig().perfectEffect->object();
  if (particle->IsUnder(object())) particle->SetParent({}, false);
  if (*Shared::breakCount <= 2 && LoosenBlockBelow()) ++*Shared::breakCount;
  breakFail = true;
  ScoreManager::Instance->AddScore(-1);
  --Rig().CubeNumber;
  Shared::RaiseRestPositions(-*Shared::Height);
  ++*Shared::CountCoroutine;
}

void CubeController::OnBecameVisible() {
  const auto joint = Get<FixedJoint>();
  if (!joint) return;
  joint->breakTorque = breakForce;
  cubeRigid->mass = 10;
}

void CubeController::OnBecameInvisible() {
  if (const auto joint = Get<FixedJoint>()) {
    joint->breakTorque = kInfinity;
    // This mass also tells WatchJoint to make the joint of the block above unbreakable.
    cubeRigid->mass = 100;
  } else if (cubeNumber != 1 && !isNewCube && (isCollide || fail)) {
    Destroy(object());  // Never the one on the hook: no other would take its place.
  }
}

void CubeController::OnDestroy() {
  // While the scene is taken down there may be no rig left to report to.
  if (!GameManager::Instance || !Game().playerController || !Rig().running()) return;
  SteadyBlockBelow();  // No end of contact is reported for a block that is gone.
  if (previous && cubeNumber != 1) {
    if (*Shared::Life > 0) {
      --*Shared::Life;
      Rig().LostLife();
    }
    Shared::IsCreateCube = true;
  }
  Rig().perfectCount = 0;
}

}  // namespace dawdle::tower_stacking
