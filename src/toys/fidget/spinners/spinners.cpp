/*
 * Turns pointer input into torque, angles, sound and vibration for toys that spin or turn. Most of
 * the work is done in per-frame updates, with small flags carrying a press, a fade or a
 * spring-back from one frame to the next. The telephone dial and the roller pass their angle
 * through a shared change check, whose event leads to the vibration and the sound. Their OnStart
 * has to run first, as it subscribes the handler and looks up the components used later.
 */
#include "toys/fidget/spinners/spinners.h"

namespace dawdle::spinners {
namespace {

/// Stores `value` and raises `changed` with it, unless it is the value already stored.
void StoreAngle(float& stored, float value, Event<float>& changed) {
  // An exact comparison, so a dial held still raises nothing. The value is stored before the
  // event, so a listener that reads the angle back gets the new one.
  if (value == stored) return;
  stored = value;
  changed(value);
}

}  // namespace

void FidgetScript::CHangeFidgetButton() {
  if (!FidgetSprites.empty()) obj->Get<MeshRenderer>()->mesh = Random::Pick(FidgetSprites);
}

void FidgetScript::OnUpdate() {
  if (InputBlockedOrOverControl()) return;
  if (Input::PointerDown()) {
    const auto hit = Physics::Pick(Input::PointerPosition());
    if (hit && hit->object->tag == "end") return;
  }
  vel = std::abs(rigidbody->angularVelocity);
  fidgetAS->volume = vel / 1000;
  // Above 200 degrees a second, this asks for a vibration in every frame.
  if (fidgetAS->volume > 0.2f) VibrateMedium();
  if (Input::PointerDown()) {
    // The volume was just set from the speed, so a press on a resting spinner starts the whirr
    // silently and the flick makes it heard.
    fidgetAS->PlayFrom(Random::Float(0, fidgetAS->clip.length()));
    startPosition = Input::PointerPosition();
  }
  if (Input::PointerUp()) {
    endPosition = Input::PointerPosition();
    const auto body = obj->Get<RigidBody2D>();
    // Any movement at all counts as a flick, and its length does not matter. A purely vertical
    // swipe takes the positive torque.
    if (endPosition != startPosition) {
      body->AddTorque(endPosition.x < startPosition.x ? -kFlickTorque : kFlickTorque);
    } else {
      body->angularVelocity = kTapSpeed;
      fidgetAS->Stop();
    }
  }
}

void RotatingBall_Orvek::OnUpdate() {
  if (Loading::IsLoadingOn) return _audioSource->Stop();
  if (Ui::PointerOverControl()) return;
  if (check) VibrateMedium();
  if (Input::PointerHeld()) {
    if (SoundOn() && !_audioSource->isPlaying()) _audioSource->PlayFrom(Random::Float(0, _audioSource->clip.length()));
    check = true;
    _isMouseUp = false;
    // Steps are per frame, not per second: full volume takes 100 frames from silence, and the
    // fade-out below takes 1000.
    _audioSource->volume += 0.01f;
    VibrateMedium();
    ball->AddTorque(113);
    ball->angularDrag = 0.02f;
  }
  if (Input::PointerUp()) {
    check = false;
    _isMouseUp = true;
    ball->angularDrag = 0.5f;
  }
  if (_isMouseUp) {
    _audioSource->volume -= 0.001f;
    // The source is left running at no volume, so the next hold finds it playing and only has to
    // raise it.
    if (_audioSource->volume <= 0) _isMouseUp = false;
  }
}

void remotespinnercontrols::Sound(AudioClip SoundManagerFidget_9Dallom::*clip) {
  if (SoundOn()) SoundManagerFidget_9Dallom::instance->PlaySingle(*SoundManagerFidget_9Dallom::instance.*clip);
}

void remotespinnercontrols::OnUpdate() {
  if (InputBlockedOrOverControl()) return;
  const auto drag = [this] { return Mainobject->Get<gesture::DragTranslate>(); };
  // Any release gives the drag back, wherever the pointer is on the board, since the press that
  // took it away may have ended elsewhere.
  if (Input::PointerUp()) drag()->SetEnabled(true);
  // Every frame rather than only at a press, so that the whirr follows the spinner as it slows and its first kick is
  // heard.
  fidget->Get<AudioSource>()->volume = rigid->angularVelocity.y / 100;
  if (!Input::PointerDown()) return;
  const auto hit = Physics::Pick(Input::PointerPosition(), {.maxDistance = 100});
  if (!hit) return;
  const std::string& tag = hit->collider->object()->tag;
  const auto toggle = [&](Ref<Object> key, bool& isOn) {
    Sound(&SoundManagerFidget_9Dallom::click);
    // The angle is chosen from the old state, before the flip. 337 is the same as -23, so a key
    // tips 18 degrees one way when on and 23 the other when off.
    key->SetLocalEuler(isOn ? Vec3(337, 0, 0) : Vec3(18, 0, 0));
    isOn = !isOn;
    VibrateMedium();
  };
  if (tag == "rotatingbutton") {
    Sound(&SoundManagerFidget_9Dallom::click);
    VibrateMedium();
    drag()->SetEnabled(false);
  } else if (tag == "Onoff") {
    Sound(&SoundManagerFidget_9Dallom::bigbtn);  // A rocker tips over alike either way.
    onoff->SetLocalEuler(on ? Vec3(0, 0, 344) : Vec3(0, 0, 16));
    on = !on;
    VibrateMedium();
  } else if (tag == "b1") {
    toggle(b1, b1On);
  } else if (tag == "b2") {
    toggle(b2, b2On);
  } else if (tag == "shake1" || tag == "shake") {
    VibrateMedium();
    Sound(&SoundManagerFidget_9Dallom::joystick);
    // Restarting lets a press in the middle of a shake begin it afresh.
    for (const Tween& tween : Tween::Presets(tag == "shake1" ? shake1 : shake2)) tween.Restart();
  } else if (tag == "roller") {
    VibrateMedium();
    rigid->AddTorque(object()->up() * kRollerTorque);
    const auto whirr = fidget->Get<AudioSource>();
    whirr->PlayFrom(Random::Float(0, whirr->clip.length()));
  }
}

void DialActivity::AngleValue(float value) { StoreAngle(_angle, value, OnVariableChange); }

void DialActivity::VariableChangeHandler(float) {
  VibrateMedium();
  SoundManagerDialActivity& sounds = *SoundManagerDialActivity::Instance;
  // Only an idle source takes a tick, so the one sounding is always `dialStart`.
  if (sounds.efxSource->isPlaying()) return;
  if (!sounds.dialStartTakes.empty()) sounds.dialStart = Random::Pick(sounds.dialStartTakes);
  sounds.PlaySingle(sounds.dialStart);
}

void DialActivity::OnStart() {
  OnVariableChange.Listen(this, &DialActivity::VariableChangeHandler);
  _selectableDial = Get<gesture::Dial>();
  _selectable = Get<gesture::Selectable>();
}

void DialActivity::OnUpdate() {
  // Only a held wheel feeds the angle in, so the spring-back raises no winding ticks.
  if (_selectable->selected()) AngleValue(_selectableDial->angle());
  if (Input::PointerUp()) {
    _mouseDown = true;
    // Keeps the wheel from being caught on its way back. This runs on any release, but a wheel
    // already at rest is enabled again in the same frame.
    _selectable->SetEnabled(false);
  }
  if (!_mouseDown) return;
  SoundManagerDialActivity& sounds = *SoundManagerDialActivity::Instance;
  // At 60 frames a second a step is about 3.3 degrees, so the wheel could pass zero; the margin
  // catches it and the angle is set to exactly 0. From 90 degrees the return takes about 0.44
  // seconds.
  if (_selectableDial->angle() <= kRestAngle) {
    _mouseDown = false;
    sounds.StopPlaySingle();
    _selectable->SetEnabled(true);
    _selectableDial->SetAngle(0);
  } else {
    _selectableDial->SetAngle(_selectableDial->angle() - kReturnSpeed * Time::Delta());
    if (!sounds.efxSource->isPlaying()) {
      if (!sounds.dialBackwardTakes.empty()) sounds.dialBackward = Random::Pick(sounds.dialBackwardTakes);
      sounds.PlaySingle(sounds.dialBackward);
    }
  }
}

void audioManager::OnTriggerEnter(Ref<Collider> other) {
  if (other->object()->tag != "Finish") return;
  Log::Debug("Agya");
  SoundManagerDialActivity::Instance->PlaySingle(SoundManagerDialActivity::Instance->holdDown);
}

void audioManager::OnTriggerExit(Ref<Collider> other) {
  if (other->object()->tag != "Finish") return;
  Log::Debug("Calagya");
  SoundManagerDialActivity::Instance->PlaySingle(SoundManagerDialActivity::Instance->pickUp);
}

void DownScript::AngleValue(float value) { StoreAngle(angle, value, OnVariableChange); }

void DownScript::VariableChangeHandler(float) {
  VibrateMedium();
  // The ratchet picks up at a new place each time, so that no stroke begins with the same clicks.
  if (rollerSound && !rollerSound->isPlaying()) rollerSound->PlayFrom(Random::Float(0, rollerSound->clip.length()));
  Log::Debug("Value changes");
}

void DownScript::OnStart() {
  rollerSound = Get<AudioSource>();
  // Falls back to a source on an object of that name. With neither, the roller stays silent but
  // still vibrates.
  if (!rollerSound) {
    if (const Ref<Object> named = Scene::Find("rollerSound")) rollerSound = named->Get<AudioSource>();
  }
  OnVariableChange.Listen(this, &DownScript::VariableChangeHandler);
}

void DownScript::OnPointerDrag() {
  if (InputBlockedOrOverControl()) return;
  // Every dial writes to the same stored angle, so the change check fits an object with one dial.
  for (const Ref<gesture::Dial>& dial : object()->GetAll<gesture::Dial>()) AngleValue(dial->angle());
}

void DownScript::OnPointerUp() {
  if (Ui::PointerOverControl() || !rollerSound) return;
  rollerSound->loop = false;
  rollerSound->Stop();
}

void SoundGear::OnUpdate() {
  if (!Input::PointerHeld()) return;
  const auto sound = Get<AudioSource>();
  // Coming back within the limit arms the sound again. Moving z from 12 to 14 plays it, 15 adds
  // nothing, and a return to 12 stops it.
  if (std::abs(object()->localPosition().z) <= kFree) {
    isScreenTapped = false;
    if (sound->isPlaying()) sound->Stop();
  } else if (!isScreenTapped) {
    if (!sound->isPlaying()) {
      sound->Play();
      VibrateMedium();
    }
    isScreenTapped = true;
  }
}

void FidgetRotate::OnPointerDown() {
  mousePosition = Vec3(Input::PointerPosition(), 0);
  Log::Debug("({:.1f}, {:.1f}, {:.1f})", mousePosition.x, mousePosition.y, mousePosition.z);
}

void FidgetRotate::OnPointerUp() {
  Log::Debug("{}", mousePosition.x < Input::PointerPosition().x ? "Forward force add" : "backward force add");
}

}  // namespace dawdle::spinners
