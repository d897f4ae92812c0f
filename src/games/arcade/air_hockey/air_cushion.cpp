#include "games/arcade/air_hockey/air_cushion.h"

#include "games/arcade/air_hockey/rink.h"

namespace dawdle::air_hockey {

namespace {

constexpr float kRailZone = 2 * kDiskRadius;  ///< Where the computer cannot get behind the puck.

}  // namespace

void AirCushion::OnStep() {
  if (!Get<Collider>()->enabled()) return;  // It lies in a goal.
  const auto body = Get<RigidBody>();
  const Vec3 position = object()->position();
  body->velocity = ClampLength(body->velocity, topSpeed);
  const bool byRail = std::abs(position.x) > kHalfWidth - kRailZone || position.z > kHalfLength - kRailZone;
  if (position.z > 0 && byRail && Length(body->velocity) < idleSpeed) {
    // Slantwise, so that it also works its way round a paddle that stands in front of it.
    body->AddForce(Vec3(std::copysign(drift, position.x), 0, -drift), ForceMode::Acceleration);
  }

  // A finger can press harder than a rail can hold, so the puck's centre is never let past one.
  const bool beforeGoal = std::abs(position.x) < kGoalHalfWidth;
  const Vec3 reach(kHalfWidth, 0, kHalfLength + (beforeGoal ? kGoalDepth : 0));
  if (glm::clamp(position, -reach, reach) != position) {
    const Vec3 inside = reach - Vec3(kDiskRadius, 0, kDiskRadius);
    object()->SetPosition(glm::clamp(position, -inside, inside));
  }
}

}  // namespace dawdle::air_hockey
