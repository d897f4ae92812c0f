/*
 * Lets a finger lift a soft body and makes its mesh lag behind. Pointer events set the drag state,
 * frame updates turn pointer travel into a clamped position, and letting go hands the body back to
 * gravity. Physics steps advance the sound timers and run a spring for every vertex in world
 * space, so that a carried or falling body is simply a target that moves. The mesh's step also
 * asks the controller for the shake sound.
 */
#include "toys/satisfying/jelly/jelly.h"

namespace dawdle::jelly {
namespace {

constexpr float kShakeSoundSeconds = 3;

}  // namespace

void JellyController::OnMouseDownManually() {
  startDraging = true;
  slidePressedPos = GetCorrectedMousePosition();
  Get<RigidBody>()->useGravity = false;
  // Caught in mid-air, it would otherwise go on sinking away from the finger.
  Get<RigidBody>()->Stop();
  if (!ac->isPlaying()) Sound(pickSounds);
}

void JellyController::OnUpdate() {
  if (Input::PointerHeld() && startDraging) {
    const Vec2 pointer = GetCorrectedMousePosition();
    const Vec2 move = (pointer - std::exchange(slidePressedPos, pointer)) / Screen::kWidth;
    const Vec3 from = target->position();
    target->SetPosition({Clamp(from.x + move.x * moveSpeedCoefX, minX, maxX),
                         Clamp(from.y + move.y * moveSpeedCoefY, minY, maxY), from.z});
  } else if (Input::PointerUp()) {
    startDraging = false;
    ac->Stop();
    Get<RigidBody>()->useGravity = true;
  }
}

void JellyController::OnStep() {
  *timer += Time::Delta();
  if (startDraging) *timer2 += Time::Delta();
}

void JellyController::PlaySkakeSound() {
  // Dragging time adds up over several drags, as letting go does not clear it: two drags of 2
  // seconds are enough to pass the 3.
  if (ac->isPlaying() || !startDraging || *timer2 < kShakeSoundSeconds) return;
  timer2 = 0;
  Sound(ShakeSound);
}

void JellyController::OnCollisionEnter(const Collision& collision) {
  if (collision.object->tag == "Finish") return Sound(collisionSounds);
  if (*timer < timeSinceLastHit) return;
  // Cleared before the check for a playing sound, so a bump that is swallowed there still starts
  // the wait anew.
  timer = 0;
  if (ac->isPlaying()) return;
  Sound(collisionSounds);
  VibrateMedium();
}

void JellyController::Sound(const AudioClip& clip) const {
  if (SoundOn()) ac->Play(clip);
}

void JellyController::Sound(const std::vector<AudioClip>& takes) const {
  if (!takes.empty()) Sound(Random::Pick(takes));
}

void JellyMesh2::JellyVertex::Shake(Vec3 target, float m, float s, float d) {
  Force = (target - position) * s;
  velocity = (velocity + Force / m) * d;
  position += velocity;
  if (Length(Force / m + Force + velocity) < 0.001f) position = target;
  // Left to dwindle, it would end as a denormal number, and those are very slow.
  if (glm::dot(velocity, velocity) < 1e-20f) velocity = Vec3(0);
}

void JellyMesh2::OnStart() {
  renderer = Get<MeshRenderer>();
  originalMesh = renderer->mesh;
  jelly = Get<JellyController>();
  for (const Vec3 rest : originalMesh->positions) jv.push_back({static_cast<int>(jv.size()), object()->ToWorld(rest)});
}

void JellyMesh2::OnStep() {
  const Bounds shown = renderer->bounds();
  const float height = std::max(shown.size().y, 1e-5f);
  const Mat4 toWorld = object()->matrix();
  const glm::mat3 toLocal = glm::inverse(glm::mat3(toWorld));
  vertexArray = originalMesh->positions;
  for (JellyVertex& vertex : jv) {
    Vec3& point = vertexArray[vertex.ID];
    const Vec3 target(toWorld * Vec4(point, 1));
    vertex.Shake(target, mass, stiffness, damping);
    // Only the offset is turned back into local space, so the matrix leaves out translation. The
    // weight is 0 at the bottom and grows by Intensity times the share of the height: with 2, a
    // quarter of the way up gives 0.5, and half way up already 1.
    point += toLocal * (vertex.position - target) * Clamp01((1 - (shown.max.y - target.y) / height) * Intensity);
  }
  jelly->PlaySkakeSound();
  if (vertexArray != renderer->mesh->positions) renderer->EditMesh().positions = vertexArray;
}

}  // namespace dawdle::jelly
