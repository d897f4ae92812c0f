#include "toys/fidget/drop_toys/pipe_belt.h"

namespace dawdle::drop_toys {
namespace {

constexpr float kHop = 2.2f, kSpread = 1.2f;  ///< World units a second.
constexpr float kTumble = 4;                  ///< Radians a second.

}  // namespace

Sequence PipeCreating::PipeGenerate() {
  while (true) {
    const Vec3 at{Random::Float(-kSpawnHalfWidth, kSpawnHalfWidth), kSpawnY, kSpawnZ};
    const Ref<Object> pipe = Spawn(Random::Pick(pipes), at);
    pipe->name = fmt::format("Pipe {}", ++_made);
    pipe->SetActive(true);
    pipe->SetEuler({90, 0, 0});

    co_await Seconds(kBoardingDelay);
    if (pipe) {
      pipe->SetParent(PipeParent);
      Destroy(pipe, kRide);
    }
    co_await Seconds(10 * Time::Delta());
  }
}

void PipeCreating::OnUpdate() {
  if (!Input::PointerDown() || InputBlockedOrOverControl()) return;
  const auto hit = Physics::Pick(Input::PointerPosition());
  if (hit && hit->object->tag == kPipeTag) Break(hit->object, hit->collider);
}

void PipeCreating::Break(Ref<Object> pipe, Ref<Collider> collider) {
  kit::PlayTake(Sound);
  VibrateMedium();
  const Vec3 middle = Physics::ColliderBounds(*pipe).center();
  if (onBreak) onBreak(middle);
  for (const Ref<Object>& segment : pipe->children()) {
    if (const auto body = segment->Get<RigidBody>()) {
      body->isKinematic = false;
      body->useGravity = true;
      // The joints let go with a little spring, so the pieces hop apart instead of merely settling.
      Vec3 away = Physics::ColliderBounds(*segment).center() - middle;
      away.y = 0;
      body->velocity = kUp * kHop + Normalized(away) * kSpread;
      body->angularVelocity = Random::InSphere() * kTumble;
    }
  }
  collider->SetEnabled(false);  // A pipe breaks once.
}

void ConveyorBelt::OnUpdate() {
  const float step = speed * Time::Delta();
  load->Move({0, 0, -step});
  Vec3 at = ribs->localPosition();
  at.z -= step;
  if (at.z < -ribSpacing) at.z += ribSpacing;
  ribs->SetLocalPosition(at);
}

// Loose pieces on the belt go with it, as they would on rubber.
void ConveyorBelt::OnCollisionStay(const Collision& collision) {
  if (!collision.body || collision.body->isKinematic) return;
  Vec3 velocity = collision.body->velocity;
  velocity.z = Lerp(velocity.z, -speed, 0.2f);
  collision.body->velocity = velocity;
}

}  // namespace dawdle::drop_toys
