#include "toys/fidget/boxes/rotate_object.h"

namespace dawdle::boxes {
namespace {

constexpr float kDegreesToRadians = 0.017453292f;

}  // namespace

void AxisRotator::TurnLocal(Ref<Object> part, Vec3 axis, float degrees) {
  part->SetLocalRotation(part->localRotation() * AngleAxis(degrees, axis));
}

bool AxisRotator::Blocked(int guards) {
  return ((guards & Loading) && InputBlocked()) || ((guards & OverControl) && Ui::PointerOverControl());
}

void AxisRotator::OnPointerDrag() {
  const Rules how = rules();
  if (Blocked(how.dragGuards) || !Acts()) return;
  if (how.pulse == Pulse::First) VibrateMedium();
  if (!Turn()) return;
  if (const auto source = Get<AudioSource>(); source && !source->isPlaying()) {
    // A loop such as a ratchet picks up at a new place each time, so that no turn begins with the same teeth.
    source->loop ? source->PlayFrom(Random::Float(0, source->clip.length())) : source->Play();
    OnSoundStarted();
  }
  if (how.pulse == Pulse::AfterSound) VibrateMedium();
}

void AxisRotator::OnPointerUp() {
  const Rules how = rules();
  if (!how.releases || Blocked(how.releaseGuards)) return;
  if (const auto source = Get<AudioSource>(); source && source->isPlaying()) source->Stop();
}

bool rotate_object::Turn() {
  // In degrees, like every other knob here: a radian factor on top made it turn 57 times too slowly to notice.
  TurnLocal(object(), kDown, Input::MouseX() * ROTATE_SPEED);
  return true;
}

Vec2 rotate_object1::TurnFor(std::string_view scene, float mouseX, float mouseY) const {
  // A rightward drag spins the near face right, an upward one tips it up. Each box used to have its own signs, and
  // some of them turned the box against the finger.
  const float tip = mouseY * rotate_speed * kDegreesToRadians, spin = -mouseX * rotate_speed * kDegreesToRadians;
  return {scene == "Main Box" ? 0 : tip, spin};
}

bool rotate_object1::Turn() {
  if (!_rest) {
    _rest = chk->localRotation();
    // The viewer's right, level: in the rig's own space when it carries the camera, else in the box's surroundings.
    const Ref<Camera> camera = Camera::Main();
    const Vec3 right = camera ? camera->object()->right() : kRight;
    _tipAxis = swingsView ? chk->DirectionToLocal(right) : right;
    _tipAxis.y = 0;
    _tipAxis = Length(_tipAxis) > 0.01f ? glm::normalize(_tipAxis) : kRight;
  }
  Vec2 turn = TurnFor(Scene::Active().name(), Input::MouseX(), Input::MouseY());
  if (swingsView) turn = -turn;
  _tip = std::clamp(_tip + turn.x, -tiltLimit, tiltLimit);
  _spin = std::fmod(_spin + turn.y, 360.f);
  // Spun about the upright and tipped about the viewer's right, so that it never rolls sideways.
  const Quat spin = AngleAxis(_spin, kUp), tip = AngleAxis(_tip, _tipAxis);
  chk->SetLocalRotation(swingsView ? spin * *_rest * tip : tip * spin * *_rest);
  return false;
}

bool rotate_object2::Turn() {
  const float angle = Input::MouseY() * rotate_speed;
  if (Input::MouseX() != 0 || Input::MouseY() != 0) VibrateMedium();
  object()->RotateWorld(kRight, angle);
  if (Second) TurnLocal(Second, kUp, -kSecondRatio * angle);
  if (Third) Third->RotateWorld(kRight, -angle);
  if (NewGear && Scene::Active().name() == "Main Box 6") TurnLocal(NewGear, kForward, -kSecondRatio * angle);
  return true;
}

bool rotate_object3::Turn() {
  TurnLocal(object(), kLeft, Input::MouseX() * RotateSpeed);
  return true;
}

bool rotate_object4::Turn() {
  TurnLocal(object(), kUp, Input::MouseX() * rotate_speed);
  return true;
}

bool rotate_object5::Turn() {
  TurnLocal(object(), kLeft, Input::MouseX() * rotate_speed);
  return true;
}

bool rotate_object6::Acts() const { return Scene::Active().name() == "Main Box 14"; }

bool rotate_object6::Turn() {
  TurnLocal(object(), kUp, Input::MouseX() * rotate_speed);
  return true;
}

}  // namespace dawdle::boxes
