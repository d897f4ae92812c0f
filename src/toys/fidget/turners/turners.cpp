/*
 * Turns pointer input into rotation, movement, sound and vibration for the turning toys. The drag
 * handlers measure a grab offset on press and apply it while dragging, so a press has to come
 * before its drag. In the pedal scene control is split: the drag sets the crank's rotation, and
 * the follower reads that angle back on each update, turns the wheel from it, clicks, and on
 * release pushes both bodies.
 */
#include "toys/fidget/turners/turners.h"

namespace dawdle::turners {
namespace {

bool PointerMoved() { return Input::MouseX() != 0 || Input::MouseY() != 0; }

/// The world point under the pointer on the plane through `point` that faces the camera.
Vec3 PointerOnPlane(Ref<Camera> camera, Vec3 point) {
  return camera->ScreenToPlane(Input::PointerPosition(), point, -camera->object()->forward());
}

}  // namespace

void RayCastCount::DragStep() {
  object()->RotateLocal(kLeft * (Input::MouseX() * rotate_speed));
  if (const auto sound = Get<AudioSource>(); sound && !sound->isPlaying()) {
    // A rolling bead clacks again and again: a new pitch each time keeps the rattle from sounding stamped.
    sound->pitch = Random::Float(0.9f, 1.1f);
    sound->Play();
  }
}

void RayCastCount::OnStep() {
  // Every part carries this component, but a scene needs the held-ray driver only once a step.
  static PerRun<int64_t> drivenFrame{-1};
  // The first component to step in a frame claims it and the rest return. Mouse movement is a
  // per-frame amount, so driving twice in one frame would double the roll. Starting at -1 keeps
  // frame 0 from looking already driven.
  if (!Input::PointerHeld() || *drivenFrame == Time::Frame()) return;
  *drivenFrame = Time::Frame();
  const auto hit = Physics::Pick(Input::PointerPosition(), {.maxDistance = 100});
  // The part hit need not be the one running this step. The component fetched below is used
  // unchecked, so whatever bears this tag must also carry RayCastCount.
  if (!hit || hit->object->tag != kTag) return;
  VibrateMedium();
  hit->object->Get<RayCastCount>()->DragStep();
}

void RotateAroundAxis::OnUpdate() {
  if (InputBlockedOrOverControl() || Input::TouchCount() == 0) return;
  touch = Input::GetTouch(0);
  if (!touch.moved()) return;
  // Multiplied on the left below, so the turn is about the world's up axis however the part is
  // tilted.
  rotationY = AngleAxis(-touch.delta.x * rotateSpeedModifier, kUp);
  object()->SetRotation(rotationY * object()->rotation());
}

void RotateWheel::OnPointerDown() {
  if (InputBlocked()) return;
  kit::PlayTake(object());
  // The tween has to be set up on this object by the scene; the pinwheels preset one of -1440
  // degrees, four turns.
  Tween::RestartAfresh(object());
  VibrateMedium();
}

float PointerAngleAbout(Ref<Camera> camera, Vec3 worldCenter) {
  const Vec2 center(camera->WorldToScreen(worldCenter));
  return AngleOf(Input::PointerPosition() - center);
}

float PartAngle(Ref<Object> part) {
  const Vec3 right = part->right();
  return Degrees(std::atan2(right.y, right.x));
}

void DragRotation::OnUpdate() {
  if (mixingFrame) time += Time::Delta();
}

void DragRotation::OnPointerDown() {
  if (InputBlockedOrOverControl()) return;
  // Keeps the part from jumping to the finger: pressed at 70 degrees with the part at 30, the base
  // is 40, and a drag to 100 then sets the part to 60.
  baseAngle = PointerAngleAbout(Camera::Main(), object()->position()) - PartAngle(object());
}

void DragRotation::OnPointerDrag() {
  if (InputBlockedOrOverControl()) return;
  if (PointerMoved()) {
    VibrateMedium();
    if (const auto gears = Scene::Find("Gears")) kit::PlayTakeIfIdle(gears);
  }
  ang = PointerAngleAbout(Camera::Main(), object()->position()) - baseAngle;
  object()->SetRotation(AngleAxis(ang, kForward));
  mixingFrame = true;
  // These gears turn with the dial and the next pair against it, degree for degree. A scene may
  // lack some of them.
  for (const char* name : {"gear5", "gear7"}) {
    if (const auto gear = Scene::Find(name)) gear->SetLocalRotation(AngleAxis(ang, kForward));
  }
  for (const char* name : {"gear6", "gear8"}) {
    if (const auto gear = Scene::Find(name)) gear->SetLocalRotation(AngleAxis(ang, kBack));
  }
}

void DragRotation::MouseUp() {
  if (InputBlocked()) return;
  if (const auto bubble = Scene::Find("bubble1")) bubble->SetLocalPosition({-1.277f, 0.857f, 0});
}

void DragRotation_geardallom::OnUpdate() {
  if (mixingFrame) time += Time::Delta();
  if (const auto body = Get<RigidBody2D>()) velocity = body->angularVelocity;
}

void DragRotation_geardallom::OnPointerDown() {
  if (InputBlockedOrOverControl()) return;
  if (arrow) arrow->SetActive(false);
  baseAngle = PointerAngleAbout(currentCamera, object()->position()) - PartAngle(object());
  Log::Debug("base angle {}", baseAngle);
}

void DragRotation_geardallom::OnPointerDrag() {
  if (InputBlockedOrOverControl()) return;
  newAngle = PointerAngleAbout(currentCamera, object()->position()) - baseAngle;
  object()->SetRotation(AngleAxis(newAngle, kForward));
  mixingFrame = true;
  Log::Debug("New angle {}", newAngle);
}

void DragRotation_geardallom::OnPointerUp() {
  if (InputBlockedOrOverControl()) return;
  Log::Debug("base angle {}", newAngle);
}

// Both start at the pedal's present angle, so a pedal that begins turned causes no click or
// direction.
void FollowP::OnStart() { curvalue = curDegree = pedal->localEuler().z; }

void FollowP::OnUpdate() {
  if (InputBlockedOrOverControl()) return;
  const Vec3 pointer(Input::PointerPosition(), 0);
  if (Input::PointerDown()) {
    lastPos = pointer;
  } else if (Input::PointerHeld()) {
    delta = pointer - lastPos;
    lastPos = pointer;
  }

  // Angles read back in 0..360, so the turn is measured the short way round, across 0 too.
  nvalue = nDegree = pedal->localEuler().z;
  // From 350 to 10 is +20, not -340. A turn of zero leaves the last direction standing, which the
  // release relies on.
  const float turn = DeltaAngle(curvalue, nvalue);
  if (turn < 0) moveright = true, moveLeft = false;
  if (turn > 0) moveLeft = true, moveright = false;
  curvalue = nvalue;
  // The reference angle moves only on a click, so slow turns add up over frames, while rocking
  // within the threshold stays silent.
  if (std::abs(DeltaAngle(curDegree, nDegree)) >= kClickDegrees) {
    if (!clips.empty()) gearAudioSource->clip = Random::Pick(clips);
    gearAudioSource->Play();
    VibrateMedium();
    curDegree = nDegree;
  }

  // Here offset is a gear ratio: at 2 with direction -1, a pedal at 30 puts the wheel at -60. The
  // angle read wraps at 360, which a whole ratio hides; 1.5 would make the wheel jump half a turn
  // there.
  object()->SetLocalEuler({0, 0, pedal->localEuler().z * direction * offset});

  const auto pedalBody = pedal->Get<RigidBody2D>(), ownBody = Get<RigidBody2D>();
  // Comes after the direction is worked out, so that a turn still coasting in this frame is
  // forgotten too.
  if (Input::PointerDown() && Physics::Pick(Input::PointerPosition(), {.maxDistance = 100})) {
    mouseUp = true;
    pedalBody->Sleep();
    ownBody->Sleep();
    moveLeft = moveright = false;
  }
  if (Input::PointerUp() && mouseUp) {
    // The pointer's movement in the last held frame sets the strength, and the pedal's last turn
    // sets the sign. A press and release without any turn pushes nothing.
    const float m = Length(delta);
    if (moveright) {
      Log::Debug("Move right");
      pedalBody->AddTorque(-m), ownBody->AddTorque(-m);
    } else if (moveLeft) {
      pedalBody->AddTorque(m), ownBody->AddTorque(m);
    }
    mouseUp = false;
  }
}

void FaceMouse::OnUpdate() {
  if (InputBlockedOrOverControl()) return;
  const Vec3 point = PointerOnPlane(Camera::Main(), object()->position());
  const Vec3 toward = point - object()->position();
  // With the pointer right on the centre there is no direction, and the part would snap to zero.
  if (toward.x == 0 && toward.y == 0) return;
  object()->SetRotation(AngleAxis(Degrees(std::atan2(-toward.x, toward.y)), kForward));
}

void FaceMouse::OnEnable() {
  gesture::fingerDown.Listen(this, &FaceMouse::FingerDown);
  gesture::fingerUp.Listen(this, &FaceMouse::FingerUp);
}

void FaceMouse::OnDisable() {
  gesture::fingerDown.Remove(this);
  gesture::fingerUp.Remove(this);
}

void FidgetMovement::OnPointerDown() {
  if (InputBlocked()) return;
  const Ref<Camera> camera = Camera::Main();
  // The depth kept in z holds the part at the same distance from the camera throughout the drag.
  screenPoint = camera->WorldToScreen(object()->position());
  offset = object()->position() - camera->ScreenToWorld(Vec3(Input::PointerPosition(), screenPoint.z));
}

void FidgetMovement::OnPointerDrag() {
  if (InputBlocked()) return;
  object()->SetPosition(Camera::Main()->ScreenToWorld(Vec3(Input::PointerPosition(), screenPoint.z)) + offset);
}

void MotionSound::OnStart() {
  _lastRotation = watched->rotation();
  _lastPosition = watched->position();
  // The loop plays all the time from here on; updates change only its volume and pitch.
  loop->loop = true;
  loop->volume = 0;
  loop->Play();
}

void MotionSound::OnUpdate() {
  // What the scene sets up in its first frame is no motion to hear.
  if (!std::exchange(_primed, true)) {
    _lastRotation = watched->rotation();
    _lastPosition = watched->position();
    return;
  }
  const float dt = std::max(Time::Delta(), 1e-4f);
  // Gives a distance or degrees, so fullSpeed must be in the matching unit per second.
  const float change = moves ? Distance(watched->position(), _lastPosition) : Angle(watched->rotation(), _lastRotation);
  _lastRotation = watched->rotation();
  _lastPosition = watched->position();
  // Up at once, and down gently, so that a jerky drag still sounds like one steady turn.
  const float target = std::min(change / dt / fullSpeed, 1.f);
  // At half of fullSpeed the level is 0.5 and the pitch 1.05; once motion stops, the next frame
  // gives 0.44. The fade goes by frames, not seconds.
  _level = target > _level ? target : Lerp(_level, target, 0.12f);
  loop->volume = _level;
  loop->pitch = 0.8f + 0.5f * _level;
}

}  // namespace dawdle::turners
