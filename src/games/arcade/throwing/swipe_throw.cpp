/*
 * Brings a projectile to its waiting place and turns a finger's swipe into a force on it. BringIn
 * creates one behind the spot and Slide moves it up in steps; FollowFinger then notes where a
 * swipe starts, and Launch, given its end, frees the body and pushes it. MakeThrowable must have
 * added that body first.
 */
#include "games/arcade/throwing/swipe_throw.h"

namespace dawdle::throwing {

void Spawner::ShowHintOnce(int& shown) {
  // The caller keeps `shown`: at 0 the hint appears, and later calls find 1 and hide it.
  indicator->SetActive(shown == 0);
  shown = 1;
}

void Spawner::DismissHintOnPress() {
  if (check || !Input::PointerDown()) return;
  indicator->SetActive(false);
  check = true;
}

Ref<Object> Spawner::BringIn(std::vector<float> steps) {
  const Ref<Object> projectile = dawdle::Spawn(ball, object()->position() + kBack * 1.5f);
  Slide(projectile, std::move(steps));
  return projectile;
}

Sequence Spawner::Slide(Ref<Object> projectile, std::vector<float> steps) {
  for (const float behind : steps) {
    co_await Seconds(0.01f);
    projectile->SetPosition(object()->position() + kBack * behind);
  }
}

std::optional<Touch> SwipeThrow::FollowFinger() {
  if (Input::TouchCount() == 0) return {};
  const Touch touch = Input::GetTouch(0);
  const bool blocked = InputBlockedOrOverControl();
  if (touch.began()) {
    startPos = touch.position;
    _sawStart = !blocked;
  }
  // A swipe that began on a button, or before this projectile came, has no start to measure from.
  const bool counts = _sawStart && !blocked;
  // Cleared after `counts` is taken, so that the lift of the finger still counts.
  if (touch.ended()) _sawStart = false;
  return counts ? std::optional(touch) : std::nullopt;
}

bool SwipeThrow::Launch(Vec2 end) {
  endPos = end;
  direction = startPos - endPos;
  if (startPos == endPos || !isSwiped) return false;
  const auto body = Get<RigidBody>();
  body->isKinematic = false;
  // With 0.78, 840 and a `time` of 1, a swipe of 100 pixels straight up gives 78 upwards and 840
  // forwards.
  body->AddForce(Vec3(-direction * throwForceInXandY, throwForceInZ / time));
  isSwiped = false;
  VibrateMedium();
  return true;
}

Ref<SpriteRenderer> SwipeThrow::SpawnSplash() const {
  const auto splash = Spawn(Random::Pick(sprites), SplashPos)->Get<SpriteRenderer>();
  splash->color = Splashcolor.at(i);
  return splash;
}

kit::StageParts ThrowingStage(Scene& scene, kit::Backdrop backdrop) {
  return kit::Stage(scene, {.backdrop = backdrop,
                            .width = 6,
                            .ground = kit::Ground::None,
                            .fieldOfView = 41.7f,
                            .light = Normalized(Vec3(0.3f, -0.5f, 1))});
}

void MakeThrowable(Ref<SwipeThrow> swipe) {
  swipe->throwForceInXandY = 0.78f;
  swipe->throwForceInZ = 840;
  const auto body = swipe->object()->Add<RigidBody>();
  // Kinematic until Launch, so it waits without falling.
  body->isKinematic = true;
  body->continuous = true;
}

}  // namespace dawdle::throwing
