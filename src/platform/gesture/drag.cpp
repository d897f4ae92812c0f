/*
 * Moves objects to where fingers put them on a plane in the world. Each frame a mover asks its
 * subclass for a destination, masks the axes, applies the limits and then the collider, and hands
 * the result to a running chase or places the object at once. The chase acts in a later stage and
 * constrains its goal afresh.
 */
#include "platform/gesture/drag.h"

#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace dawdle::gesture {
namespace {

// A running body is moved through physics. A 2D body gets only x and y.
void Place(Object& object, Vec3 position) {
  if (const auto body = object.Get<RigidBody>(); body && body->running()) return body->MovePosition(position);
  if (const auto body = object.Get<RigidBody2D>(); body && body->running()) return body->MovePosition(Vec2(position));
  object.SetPosition(position);
}

Vec3 Allowed(const Object& object, Vec3 position) {
  const auto constraint = object.Get<ConstrainToCollider>();
  return constraint && constraint->running() ? constraint->Constrained(position) : position;
}

}  // namespace

std::optional<Vec3> Mover::OnPlane(Vec2 screenPosition, Vec3 point) const {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  const Ray ray = camera->ScreenPointToRay(screenPosition);
  const Vec3 hit = ray.OnPlane(point, planeNormal == Vec3(0) ? camera->object()->forward() : planeNormal);
  // A hit behind the ray's origin is not under the finger, so it counts as none.
  return glm::dot(hit - ray.origin, ray.direction) > 0 ? std::optional(hit) : std::nullopt;
}

void Mover::Run() {
  const std::vector<Finger> fingers = OwnFingers();
  if (fingers.empty()) return OnDisable();

  if (const auto destination = Destination(fingers)) {
    Vec3 position = glm::mix(object()->position(), *destination, axes);
    if (!limits.empty()) position = glm::clamp(position, limits.min, limits.max);
    position = Allowed(*object(), position);
    const Ref<Chase> chase = Get<Chase>();
    chase && chase->running() ? chase->SetTarget(position, axes) : Place(*object(), position);
  }
  // This must follow Destination, which reads the flag to tell a new drag from one under way.
  if (!std::exchange(_dragging, true)) onGrab();
}

void Mover::OnDisable() {
  // The flag is cleared before the event, so a listener that disables the mover does not raise it
  // twice.
  if (std::exchange(_dragging, false)) onRelease();
}

std::optional<Vec3> DragTranslate::Destination(const std::vector<Finger>& fingers) {
  const Finger& finger = fingers.front();
  // Takes hold afresh when the leading finger changes, so the object does not jump to the new one.
  if (!dragging() || finger.id != _finger) {
    const Ref<Selectable> selectable = Get<Selectable>();
    const Vec3 grip = object()->ToWorld(selectable ? selectable->grip().value_or(Vec3(0)) : Vec3(0));
    const auto grabbedAt = OnPlane(finger.lastPosition, grip);
    // No finger has the id -1, so after a miss the next frame tries again.
    _finger = grabbedAt ? finger.id : -1;
    if (!grabbedAt) return {};
    _grabbedAt = *grabbedAt;
    _startPosition = object()->position();
  }
  const auto point = OnPlane(finger.position, _grabbedAt);
  // Measured from the start of the drag, not frame by frame: at a sensitivity of 2, a finger 3
  // units from its grip puts the object 6 from its start. A finger that strays past the limits and
  // returns finds the object where it was.
  return point ? std::optional(_startPosition + (*point - _grabbedAt) * sensitivity) : std::nullopt;
}

std::optional<Vec3> MultiSet::Destination(const std::vector<Finger>& fingers) {
  Vec2 sum(0);
  for (const Finger& finger : fingers) sum += finger.position;
  // Run never passes an empty list, so the division holds.
  return OnPlane(sum / static_cast<float>(fingers.size()) + screenOffset, object()->position());
}

void Chase::SetTarget(Vec3 target, Vec3 axes) {
  _target = target;
  _axes = axes;
  _chasing = true;
}

void Chase::Run() {
  constexpr float kArrived = 1e-3f;
  if (!_chasing) return;
  const Vec3 position = object()->position();
  // Axes not chased take the present position, which leaves them to other code.
  const Vec3 goal = Allowed(*object(), glm::mix(position, _target, _axes));
  _chasing = Distance(position, goal) > kArrived;
  // The exponent makes the pace independent of frame rate: with a damping of 15 and a frame of
  // 0.02 s, about 74% of the gap remains. Close to the goal it snaps there and the chase ends.
  Place(*object(), _chasing ? Lerp(goal, position, std::exp(-damping * Time::Delta())) : goal);
}

Vec3 ConstrainToCollider::Constrained(Vec3 position) const {
  if (const auto solid = collider.As<Collider>()) return solid->ClosestPoint(position);
  if (const auto flat = collider.As<Collider2D>()) return Vec3(flat->ClosestPoint(Vec2(position)), position.z);
  return position;
}

void ConstrainToCollider::Run() {
  const Vec3 allowed = Constrained(object()->position());
  // Differences this small are left alone, so rounding does not cause a write in each frame.
  if (Distance(allowed, object()->position()) > 1e-4f) object()->SetPosition(allowed);
}

}  // namespace dawdle::gesture
