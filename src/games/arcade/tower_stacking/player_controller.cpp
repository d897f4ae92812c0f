/*
 * Drives the crane, the sinking rig, the rocking tower and the camera and clouds around them. A
 * change to the Playing state resets the shared run values and hangs the first block; after that,
 * OnUpdate acts on flags such as IsCreateCube, CountCoroutine and Swinging. The crane's heights
 * are worked out from stored rest positions rather than added up, so OnStart must record those
 * before the first swing. The follow camera keeps its distance to the rig, and sinks when the rig
 * does.
 */
#include "games/arcade/tower_stacking/player_controller.h"

#include "games/arcade/tower_stacking/cube_controller.h"
#include "games/arcade/tower_stacking/skins.h"
#include "games/arcade/tower_stacking/sound_manager.h"

namespace dawdle::tower_stacking {
namespace {

void SetY(Ref<Object> object, float y) { object->Move(kUp * (y - object->position().y)); }

}  // namespace

void PlayerController::OnEnable() {
  GameManager::GameStateChanged.Listen(this, [this](GameState state, GameState) {
    if (state == GameState::Playing) BeginGame();
  });
}

void PlayerController::OnStart() {
  _mainCamera = Camera::Main()->object();
  bottomPosition = _mainCamera->position();
  clinchScale = Clinch->localScale();
  oriHookRotate = hook->rotation();
  oriRopeRotate = rope->rotation();
  oriClinchRotate = Clinch->rotation();
  OriginRopePosition = rope->position();
  OriginHookPosition = hook->position();
  OriCubeOnTopPosition = cubeOnTop->position();
  // Speed and radius are copied once, so changing the game's settings later does not reach a crane
  // that has started.
  _speed = Game().craneSwingingSpeed;
  _circleHeight = _circleWidth = Game().craneSwingingRadius;
  CountCoroutine = 0;  // Steps owed to the last tower are not owed to this one.
}

void PlayerController::BeginGame() {
  CanDrop = true;
  cubeOnTop->Move(kUp * (3 * *Height));
  cubeOnTop->SetActive(true);
  const Vec3 from = object()->position();
  object()->SetPosition({from.x, 0, from.y});
  _swing = 0;
  RootPosXCube = 0;
  LastPosXCube = 0;
  Life = Game().life;
  IsFirstCube = true;
  Swinging = false;
  IsCreateCube = false;

  _character = HangBlock();
  _character->SetLocalScale(Game().localScale);
  // RockTower writes the block's whole rotation, so the yaw it was spawned with is kept to be put
  // back.
  _characterYaw = _character->euler().y;
  // Measured after the scale is set, since WorldHeight includes it. The sinking steps and the
  // cloud heights count in this unit.
  Height = WorldHeight(_character);
}

// Spawns a block of the current skin below the hook and hands it the one set of slings, which
// moves from block to block. Their local position and scale are reset because a new parent would
// otherwise carry over the old offset and size.
Ref<Object> PlayerController::HangBlock() {
  const Ref<Object> block = Spawn(CharacterManager::Instance->current());
  block->SetPosition(hook->position() + kDown * (0.5f + WorldHeight(hook) / 2));
  Clinch->SetParent(block, false);
  Clinch->SetLocalPosition({});
  Clinch->SetLocalScale(clinchScale);
  block->Get<CubeController>()->SetEnabled(true);
  block->Get<RigidBody>()->freeze = Freeze::Rotation;
  return block;
}

void PlayerController::CreateNewCube() {
  breakCount = 0;
  Clinch->SetActive(true);
  IsFirstCube = false;
  const Ref<Object> block = HangBlock();
  cubeBoundX = MeshExtents(block).x;
  // The block starts with full height but no width or depth. cubeBoundX does not suffer, as it
  // comes from the unscaled mesh.
  block->SetLocalScale({0, Game().localScale.y, 0});
  IsCreateCube = false;
}

void PlayerController::OnUpdate() {
  // One sinking sequence runs at a time. Steps added meanwhile are picked up by its own loop, and
  // the flag is raised again when it ends.
  if (_startCoroutine && *CountCoroutine > 0) {
    _startCoroutine = false;
    MoveCamera();
  }
  _swing = Clamp(_swing, Game().minSwaying, Game().maxSwaying);
  if (Game().gameState() != GameState::Prepare) {
    _swing = CalculateSwing();
    // The state test stops Die from being called again once the game has left Playing.
    if (*Life <= 0 && Game().gameState() == GameState::Playing) Die();
    SwingCrane();
    if (*IsCreateCube) CreateNewCube();
  }
  if (*Swinging && _character) RockTower();  // The flag is still set when the scene after a game opens.
  if (die) PanCamera();
}

// The first two blocks give the least sway. With increaseSwayingPoint at 1, two blocks are spared,
// so a CubeNumber of 5 gives 3 times the ratio, held between the two limits. The point value must
// not be zero.
float PlayerController::CalculateSwing() const {
  const GameManager& game = Game();
  if (CubeNumber < 3) return game.minSwaying;
  const int spared = 2 / game.increaseSwayingPoint;
  return Clamp(game.increaseSwayingRatio * (CubeNumber - spared), game.minSwaying, game.maxSwaying);
}

void PlayerController::SwingCrane() {
  _timeCounter += Time::Delta() * _speed;
  // Sine and cosine of one counter are a quarter turn apart, so the crane is at its middle height
  // when its swing is widest.
  const float bob = std::sin(_timeCounter) * _circleHeight, swing = std::cos(_timeCounter) * _circleWidth;
  SetY(cubeOnTop, OriCubeOnTopPosition->y + bob);
  rope->Get<RigidBody>()->centerOfMass = kUp;
  hook->SetRotation(oriHookRotate);
  Clinch->SetRotation(oriClinchRotate);
  SetY(rope, OriginRopePosition->y + bob);
  const Quat lean = rope->localRotation();
  rope->SetLocalEuler({lean.x, lean.y, 3 * (oriRopeRotate.z + swing)});
}

void PlayerController::RockTower() {
  _timeCounterSwing += Time::Delta();
  // The top's offset from the foot, in block widths. An offset of half a block gives 0.5; with a
  // _swing of 1 and a tiltValue of 2, the widest angle is 3 * 1 * (1 + 0.5 * 2) = 6 degrees.
  // cubeBoundX is a divisor and is set when the second block is hung, so Swinging must not be set
  // during a game before then.
  const float lean = std::abs(*RootPosXCube - *LastPosXCube) / (2 * Game().localScale.x * cubeBoundX);
  const float angle = 3 * std::cos(_timeCounterSwing) * *_swing * (1 + lean * Game().tiltValue);
  _character->SetEuler({0, _characterYaw, angle});
}

void PlayerController::PanCamera() {
  const Vec3 target = moveDown ? bottomPosition : topPosition;
  _mainCamera->SetPosition(SmoothDamp(_mainCamera->position(), target, velocity, Game().cameraSpeed, Time::Delta()));
  // Smoothing slows down as it nears its target, so the turn comes within one unit of height
  // instead of at an exact match.
  if (std::abs(_mainCamera->position().y - target.y) < 1) moveDown = !moveDown;
}

Sequence PlayerController::MoveCamera() {
  constexpr float kSeconds = 0.1f;
  do {
    const Vec3 start = object()->position();
    for (float elapsed = 0; elapsed < kSeconds;) {
      elapsed += Time::Delta();
      object()->SetPosition(Lerp(start, start + kDown * *Height, elapsed / kSeconds));
      co_await NextFrame();
    }
  } while (--*CountCoroutine >= 1);
  _startCoroutine = true;
}

void PlayerController::RaiseRestPositions(float distance) {
  // The three move together to keep the crane's parts the same distance apart. SwingCrane shows
  // the new height of the rope and the top block on its next run.
  for (auto* rest : {&OriginHookPosition, &OriCubeOnTopPosition, &OriginRopePosition}) (*rest)->y += distance;
}

void PlayerController::Die() {
  // OnUpdate looks at this flag right after Die, so clearing it keeps a new block off the hook of
  // a lost game.
  IsCreateCube = false;
  PlayerDied();
  topPosition = _mainCamera->position();
}

void PlayerController::LostLife() {
  Guarded(this, [] {
    Play(&SoundManager::wrong);
    PlayerLostLife();
  });
}

void PlayerController::AddCoin(Vec3 position) {
  const Ref<Object> label = Spawn(addCoin);
  // The amount is written into the prefab's first child, so the order of its children matters.
  if (const auto text = label->child(0)->Get<Text>()) text->Show("+{}", Game().earnCoin);
  FloatAway(label, position);
}

// The label is on a canvas, so it faces the camera and is put where the camera shows its place in the world.
Sequence PlayerController::FloatAway(Ref<Object> label, Vec3 position) {
  constexpr float kSeconds = 1.5f, kRise = 5;
  for (float elapsed = 0; elapsed < kSeconds; elapsed += Time::Delta()) {
    // Projected anew each frame, so the label keeps to its place in the world while the camera
    // moves. Halfway, at 0.75 s, it has risen 2.5 units and is half faded.
    const Vec2 pixels = _mainCamera->Get<Camera>()->WorldToScreen(position + kUp * (kRise * elapsed / kSeconds));
    label->SetPosition({std::min(pixels.x, Screen::kWidth - 120.f), pixels.y, 0});
    label->Get<CanvasGroup>()->alpha = 1 - elapsed / kSeconds;
    co_await NextFrame();
  }
  Destroy(label);
}

void PlayerController::CreatePerfectEffect(Vec3 position, Ref<Object> parent) {
  perfectEffect->object()->SetParent(parent, false);
  perfectEffect->object()->SetLocalPosition(position);
  perfectEffect->Play();
}

void PlayerController::CreateScoreEffect(Vec3 position, Ref<Object> starsize) {
  // The size must be set before playing, so that the new particles take it.
  scoreEffect->settings.size = starsize->worldScale().x;
  scoreEffect->PlayAt(position);
}

void PlayerController::CreateCloud() {
  // Random::Int leaves out its upper bound: this makes one or two clouds, and the shape index
  // below stays within 0 to 2.
  for (int count = Random::Int(1, 3); count > 0; --count) {
    const int x = Random::Int(-21, 21);
    const Template& shape = clouds.at(Random::Int(0, 3));
    const float speed = Random::Float(Game().cloudSpeedMin, Game().cloudSpeedMax);
    const bool leftward = Random::Int(0, 2) == 1;
    const Vec3 rig = object()->position();
    const Ref<Object> cloud = Spawn(shape, Vec3(x, rig.y + 8 * *Height, rig.z), Euler(0, leftward ? 180 : 0, 0));
    cloud->SetLocalScale(static_cast<float>(Random::Int(Game().cloudSizeMin, Game().cloudSizeMax)));
    const auto body = cloud->Add<RigidBody>();
    body->useGravity = false;
    body->velocity = (leftward ? kLeft : kRight) * speed;
  }
}

void CameraController::OnUpdate() {
  if (!GameManager::Instance || Game().gameState() != GameState::Playing) return;
  const Vec3 here = object()->position(), rig = playerTransform->position();
  // The distance is taken on the first update in play, after BeginGame has placed the rig. Until
  // then it is zero, and FixPosition would put the camera on the rig itself.
  if (std::exchange(firstPlay, false)) originalDistance = here - rig;
  object()->SetPosition(SmoothDamp(here, rig + originalDistance, velocity, smoothTime, Time::Delta()));
}

void CameraController::PlayerLostLife() {
  if (*PlayerController::Life > 0) ShakeCamera();
}

Sequence CameraController::ShakeCamera() {
  const Vec3 originalPos = object()->position();
  // The factor slows the countdown: 0.1 s at 0.3 per second lasts about a third of a second. Each
  // jolt starts from the original place, so the jolts do not add up.
  for (float left = shakeDuration; left > 0; left -= Time::Delta() * decreaseFactor) {
    object()->SetPosition(originalPos + Random::InSphere() * shakeAmount);
    co_await NextFrame();
  }
  object()->SetPosition(originalPos);
}

void CloudController::OnUpdate() {
  if (*PlayerController::Life > 0) return;
  Get<RigidBody>()->velocity = {};
  const float above = object()->position().y - Game().playerController->object()->position().y;
  // Clouds more than three block heights above the rig are removed; lower ones stay where they
  // stopped.
  if (above > 3 * *PlayerController::Height) Destroy(object());
}

}  // namespace dawdle::tower_stacking
