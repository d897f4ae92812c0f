/*
 * Racks the pool balls, slows them by cloth friction and takes them through a pocket to the tray.
 * LockZPosition follows one ball: a pocket's trigger clears ballActive and frees its z axis, and
 * timed calls then move an object ball to the tray, one at a time. SpawnBallsScript waits until no
 * active ball moves before it closes the shot. Positive z points down through the table, so a drop
 * is a positive z speed and the cloth touches a ball at +z.
 */
#include "games/arcade/pool/balls.h"

#include "games/arcade/pool/cue.h"

namespace dawdle::pool {
namespace {

constexpr double kTrayGap = 2;
/// How loud all the knocks of one frame may be together: a break strikes a dozen pairs at once, and both balls
/// of a pair, or two balls at a cushion, would sound together.
constexpr float kKnocksPerFrame = 1;

float Squared(Vec3 v) { return glm::dot(v, v); }
float AxisSum(Vec3 v) { return std::abs(v.x) + std::abs(v.y) + std::abs(v.z); }

/// Which of the `count` places still free a ball takes. The last four are kept for balls 9, 1, 15 and 8.
int ChoosePlace(int number, int count) {
  // These indices hold only if balls are placed from 1 upwards. Ball 1 finds 15 places and takes
  // index 12; by ball 8 eight are left, and index 7 is {2, 1}, the middle of the third row.
  if (number == 1) return count - 3;
  if (number == 8) return count - 1;
  if (number == 9) return count - 2;
  return Random::Int(0, count - (number < 10 ? 4 : 1));
}

}  // namespace

void LockZPosition::OnWake() {
  rigid = Get<RigidBody>();
  // Play indexes these by Sound, so the sources have to be attached in that order.
  audioSources = object()->GetAll<AudioSource>();
}

void LockZPosition::OnUpdate() {
  // minVelocity is compared with the square of the speed, minAngularVelocity with the plain rate.
  const bool resting = Squared(rigid->velocity) < minVelocity && Length(rigid->angularVelocity) < minAngularVelocity;
  if (ballActive && resting) {
    rigid->Sleep();
    _ballInMovement = false;
  }
  if (!rigid->sleeping() && (rigid->velocity != Vec3(0) || rigid->angularVelocity != Vec3(0))) _ballInMovement = true;
  if (ballMoved && !audioDisabled && resting) {
    audioSources.at(kRolling)->Stop();
    audioDisabled = true;
  }
}

void LockZPosition::Play(Sound sound, float volume) {
  if (!SoundOn()) return;
  volume = Clamp01(volume);
  if (sound == kClick || sound == kCushion) {
    // Static, so all balls share one allowance: of three knocks at 0.5 in a frame two are heard
    // and the third, cut to 0, is dropped.
    static int64_t frame = -1;
    static float spent = 0;
    if (frame != Time::Frame()) {
      frame = Time::Frame();
      spent = 0;
    }
    volume = std::min(volume, kKnocksPerFrame - spent);
    if (volume < 0.02f) return;
    spent += volume;
  }
  audioSources.at(sound)->volume = volume;
  audioSources.at(sound)->Play();
}

void LockZPosition::OnCollisionEnter(const Collision& collision) {
  if (collision.object->tag == "bumper") {
    Play(kCushion, AxisSum(rigid->velocity) * 0.125f);
    auto& touched = Game().ballTouchBeforeStrike;
    const std::string& tag = object()->tag;
    if (tag != "WhiteBall" && std::ranges::find(touched, tag) == touched.end()) touched.push_back(tag);
  } else if (IsBall(collision.object)) {
    if (ballActive) {
      Play(kClick, std::min(AxisSum(rigid->velocity), AxisSum(collision.body->velocity)) / 10);
    } else if (!std::exchange(ballInactivePlayedAudio, true)) {
      Play(kClick, 0.6f);
    }
  }
}

void LockZPosition::OnTriggerEnter(Ref<Collider> other) {
  // `poted` keeps a second pocket trigger from counting the ball twice.
  if (poted || other->object()->tag.find("Pot") == std::string::npos) return;
  Play(kPocket, 0.6f);  // It often drops straight after a cushion, whose knock still rings.
  if (object()->tag == "WhiteBall") {
    Game().wasFault = true;
    Game().faultMessage = StaticStrings::potedCueBall;
    DisableWhiteBall();
  } else {
    ++Game().numberOfBallPoted;
    poted = true;
    DisableBall();
  }
}

void LockZPosition::Drop() {
  ballActive = false;
  // Freeing z also ends ClothFriction's hold, which acts only while that axis is frozen.
  rigid->freeze = Freeze::None;
  rigid->velocity.z = 5;
}

void LockZPosition::DisableWhiteBall() {
  Drop();
  After("DeActiveWhite", 1, [this] { DeActiveWhite(); });
}

void LockZPosition::DisableBall() {
  Get<SphereCollider>()->friction = material.friction;
  Get<SphereCollider>()->bounce = material.bounce;
  Drop();
  After("DisableMeshRenderer", 1, [this] { DisableMeshRenderer(); });
  After("ShowMessage", 3.5f, [this] { ShowMessage(); });
}

// The wait is tested again each time, because another ball may have set messageTime meanwhile. If
// one goes at 10 s, two others wait until 12; the first of them resets the time and the second
// waits 2 s more.
Sequence LockZPosition::ShowMessage() {
  while (Time::Now() - Game().messageTime <= kTrayGap) co_await Seconds(kTrayGap - (Time::Now() - Game().messageTime));
  MovePosition();
  Game().messageTime = Time::Now();
}

void LockZPosition::MovePosition() {
  Play(kRolling, 0.6f);
  rigid->Sleep();
  Get<MeshRenderer>()->SetEnabled(true);
  object()->SetPosition(kTrayEntry);
  After("SetBallMoved", 1, [this] { SetBallMoved(); });
}

void SpawnBallsScript::Enlist(int number, Ref<Object> ball, std::string tag) {
  ball->name = ball->tag = std::move(tag);
  ball->Get<RigidBody>()->maxSpin = kMaxSpin;
  balls.at(number) = ball;
  enabledScripts.at(number) = ball->Get<LockZPosition>();
}

void SpawnBallsScript::OnStart() {
  cueControllerScript = whiteBall->Get<CueController>();
  Screen::KeepAwake(true);
  Enlist(0, whiteBall, "WhiteBall");
  Game().whiteBall = whiteBall;

  struct Slot {
    int row, column;
  };
  std::vector<Slot> free{{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 2}, {3, 0}, {3, 1}, {3, 2},
                         {3, 3}, {4, 1}, {4, 2}, {4, 3}, {4, 0}, {4, 4}, {2, 1}};
  for (int number = 1; number <= kBallCount; ++number) {
    const Ref<Object> ball = Spawn(ballTemplate, object());
    kit::MaterialOf(ball).texture = texturesArray.at(number - 1);
    Enlist(number, ball, fmt::format("Ball{}", number));
    const int index = ChoosePlace(number, static_cast<int>(free.size()));
    const auto [row, column] = free.at(index);
    free.erase(free.begin() + index);
    // In ball radii, neighbours in a row are 2 apart and those in adjoining rows about 2.06 (the
    // root of 1.8 * 1.8 + 1), so no two overlap at the start.
    ball->Move(Vec3(1.8f * row, row - 2 * column, 0) * RadiusOf(ball));
  }
  Game().balls = balls;
}

void SpawnBallsScript::OnUpdate() {
  if (UIHovar::isPanelOpen) return;
  updateCount = (updateCount + 1) % 10;
  CueController& cue = *cueControllerScript;
  // The balls are looked at on every tenth update, and only while dataSent is set.
  if (updateCount != 0 || !cue.dataSent) return;
  const auto moving = [](Ref<LockZPosition> ball) {
    return ball->ballActive &&
           std::max(Squared(ball->rigid->velocity), Squared(ball->rigid->angularVelocity)) >= 1e-10f;
  };
  if (std::ranges::any_of(enabledScripts, moving)) return;

  cue.ballsInMovement = cue.dataSent = cue.shotMyTurnDone = false;
  MoveOver(cue.cue, whiteBall->position());
  After("showLines", 0.1f, [this] { showLines(); });
  cue.setTurnOffline(true);
}

void ClothFriction::OnStep() {
  constexpr float kSlideBraking = 8, kRollBraking = 0.45f;  // Units a second, each second.
  constexpr float kTwistBraking = 22;                       // Radians a second, each second.
  constexpr Vec3 kFoot{0, 0, kBallRadius};

  RigidBody& body = *Get<RigidBody>();
  if (!Has(body.freeze, Freeze::PositionZ) || body.sleeping()) return;
  // A solid ball stops slipping once it has lost 2/7 of the slip from its speed.
  const Vec3 slip = body.velocity + glm::cross(body.angularVelocity, kFoot);
  const Vec3 grip = -ClampLength(slip * (2 / 7.f), kSlideBraking * Time::kStep);
  // The 2.5 comes from a solid ball's inertia, 2/5 of mass times radius squared. A ball sliding at
  // 7 without spin loses 2 in all and gains a spin of 5 / radius, which matches its remaining
  // speed of 5.
  const Vec3 spin = body.angularVelocity + glm::cross(kFoot, grip) * (2.5f / (kBallRadius * kBallRadius));
  body.velocity = MoveTowards(body.velocity + grip, Vec3(0), kRollBraking * Time::kStep);
  // Rolling spin slows by the braking over the radius, in step with the speed, so a rolling ball
  // stays free of slip. Twist about z dies away separately.
  body.angularVelocity = {MoveTowards(Vec2(spin), Vec2(0), kRollBraking / kBallRadius * Time::kStep),
                          MoveTowards(spin.z, 0.f, kTwistBraking * Time::kStep)};
}

void PocketFunnel::OnTriggerStay(Ref<Collider> other) {
  const Ref<RigidBody> ball = other->body();
  // Draws the ball in at 12 times its offset, 6 for an offset of 0.5, and lets it sink but not
  // rise.
  ball->velocity = {Vec2(object()->position() - ball->object()->position()) * 12, std::max(ball->velocity.z, 0.f)};
}

void DontGoThroughtThings::OnStart() {
  radius = RadiusOf(object());
  const Vec3 extents = Get<Collider>()->bounds().extents();
  minimumExtent = std::min({extents.x, extents.y, extents.z});
  partialExtent = minimumExtent * (1 - skinWidth);
  sqrMinimumExtent = minimumExtent * minimumExtent;
  previousPosition = object()->position();
}

void DontGoThroughtThings::OnStep() {
  const Vec3 moved = object()->position() - previousPosition;
  // A ball without speed was put where it is, and may well have been lifted over a cushion.
  if (Squared(moved) > sqrMinimumExtent && Get<RigidBody>()->velocity != Vec3(0)) {
    // A step longer than the smallest half extent could have crossed a cushion, so the path is
    // swept and the ball set back to the first hit.
    const Ray path{previousPosition, Normalized(moved)};
    const auto hit = Physics::SphereCast(path, radius, {Length(moved), layerMask, false});
    if (hit && hit->object->tag != object()->tag) object()->SetPosition(path.At(hit->distance));
  }
  // Read after any correction, so the next sweep starts from where the ball was put.
  previousPosition = object()->position();
}

void FakeShadowController::OnStart() {
  shadow = Spawn(shadowTemplate);
  table = Scene::Find("Table");
}

void FakeShadowController::OnEnable() {
  // The first enabling can come before OnStart has made the shadow.
  if (shadow) shadow->SetActive(true);
}

void FakeShadowController::OnUpdate() {
  if (UIHovar::isPanelOpen) return;
  if (!Get<LockZPosition>()->ballActive) {
    shadow->SetActive(false);
    return SetEnabled(false);
  }
  const Vec3 ball = object()->position();
  // Shifts the shadow away from the table's centre, and by its z part towards the cloth.
  shadow->SetPosition(ball + Vec3(Vec2(Normalized(ball - table->position())), 1) * 0.04f);
}

}  // namespace dawdle::pool
