/*
 * Polls input on each update, picks the object under a touch or the pointer, and starts sounds,
 * tweens, particles and vibration; the mallet reacts to trigger contacts and the shaker to
 * acceleration instead. State lasts between updates in two places: the piano's held keys by
 * finger, which Press fills and Raise empties, and the time of the mallet's last note. The scenes
 * supply the tags, colliders, sources and tweens that are looked up here.
 */
#include "toys/fidget/music/instruments.h"

namespace dawdle::music {

void PianoController::OnUpdate() {
  const std::span<const Touch> touches = Input::Touches();
  for (int i = 0; i < std::ssize(touches) && !InputBlocked(); ++i) {
    const Touch& touch = touches[i];
    if (touch.fingerId >= std::ssize(_heldKeys) || (!touch.began() && !touch.moved())) continue;
    const auto hit = Physics::Pick(touch.position, {.maxDistance = 100});
    if (!hit) continue;
    // Ends the whole pass, not just this touch: later touches in the list press nothing in this
    // update. The release pass below still runs.
    if (hit->object->tag != "button") break;
    if (hit->object != _heldKeys[touch.fingerId]) Press(touch.fingerId, hit->object);
  }
  // Apart from the presses, so that nothing that stops those can leave a key down.
  for (int i = 0; i < std::ssize(touches); ++i) {
    if (!touches[i].ended() || touches[i].fingerId >= std::ssize(_heldKeys)) continue;
    Log::Debug("Touch ended: {}", i);
    Log::Debug("finger Id: {}", touches[i].fingerId);
  }
  for (int finger = 0; finger < std::ssize(_heldKeys); ++finger) {
    const auto touch = std::ranges::find(touches, finger, &Touch::fingerId);
    // A key also rises when its finger has dropped out of the list without an ended touch, since
    // the search then returns the end.
    if (!_heldKeys[finger] || (touch != touches.end() && !touch->ended())) continue;
    Raise(finger);
    if (finger == 0) Log::Debug("selectedObject1 : up by click 1");
  }
}

void PianoController::Press(int finger, Ref<Object> key) {
  Log::Debug("selectedObject{} : hit by click {}", finger == 7 ? 18 : finger + 1, finger + 1);
  // A finger that slides from one key to the next lifts the first here, before its slot is
  // overwritten.
  Raise(finger);
  _heldKeys[finger] = key;
  // The move is relative, so one Raise must undo each Press or the key would drift.
  key->SetLocalPosition(key->localPosition() + kDown * PressedOffset);
  if (const auto source = key->Get<AudioSource>()) source->Play();
  VibrateMedium();
}

void PianoController::Raise(int finger) {
  // Emptying the slot in the same step makes a second Raise for this finger do nothing.
  if (const Ref<Object> key = std::exchange(_heldKeys[finger], {})) {
    key->SetLocalPosition(key->localPosition() + kUp * PressedOffset);
  }
}

void colliding::OnTriggerEnter(Ref<Collider> other) {
  parti->Play();
  const std::string& name = other->object()->name;
  if (name.size() != 1 || name[0] < '1' || name[0] > '8') return;
  // A sweep strikes every bar within half a second and their long rings add up, near full scale with all eight: a
  // note that follows close on the last is struck more lightly, as a sweeping mallet is.
  constexpr double kSweepGap = 0.15;
  constexpr float kSweepVolume = 0.6f;
  // Each gap is measured from the note just before: of notes at 0, 0.1 and 0.3 s only the second
  // is softened.
  const bool sweeping = _lastNote >= 0 && Time::Now() - _lastNote < kSweepGap;
  _lastNote = Time::Now();
  SoundManagerXylophone& sounds = *SoundManagerXylophone::instance;
  kit::PlaySound(*NotesOf(sounds)[name[0] - '1'], {.volume = sweeping ? kSweepVolume : 1});
}

std::array<AudioClip*, 8> NotesOf(SoundManagerXylophone& s) {
  return {&s.xylophone1, &s.xylophone2, &s.xylophone3, &s.xylophone4,
          &s.xylophone5, &s.xylophone6, &s.xylophone7, &s.xylophone8};
}

void Xylo::PlayParticle() {
  wrapParticle->SetPosition(object()->position());
  wrapParticle->Get<ParticleSystem>()->Play();
}

void Xylo::OnStep() {
  if (!Input::PointerHeld() || InputBlockedOrOverControl()) return;
  const auto hit = Physics::Pick(Input::PointerPosition(), {.maxDistance = 100});
  if (!hit || hit->object->tag != "Bee") return;
  hit->object->Get<AudioSource>()->PlayIfIdle();
  Soundpart->PlayAt(hit->object->position());
  VibrateMedium();
}

// Compares squared lengths, which spares a root: the threshold is a magnitude of about 2.24.
bool ShakerActivity::IsJolted() { return glm::dot(Input::Acceleration(), Input::Acceleration()) >= 5; }

void ShakerActivity::SelectItem(Ref<Image> item) { toolItem->Get<SpriteRenderer>()->sprite = item->sprite; }

void ShakerActivity::OnUpdate() {
  const Vec3 acceleration = Input::Acceleration();
  gyroData->Show("({:.2f}, {:.2f}, {:.2f})", acceleration.x, acceleration.y, acceleration.z);
  if (!IsJolted()) return;
  Tween::RestartAfresh(toolItem);
  if (const auto source = toolItem->Get<AudioSource>(); source->isPlaying()) source->Play();
  Log::Debug("Shaking");
}

void JoyPadController::OnUpdate() {
  if (!Input::PointerDown()) return;
  const auto hit = Physics::Pick(Input::PointerPosition());
  if (!hit) return;
  Tween::RestartAfresh(hit->object);
  if (const auto source = hit->object->Get<AudioSource>()) source->Play();
}

void Chimes::OnUpdate() {
  if (!Input::PointerDown()) return;
  const Vec3 point = Camera::Main()->WorldToScreen(Vec3(Input::PointerPosition(), 0));
  Log::Debug("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

void SoundActivity::SetSoundFromSlider(Ref<Slider> slider) {
  VibrateMedium();
  Get<AudioSource>()->volume = slider->value();
}

void SoundActivity::OnUpdate() {
  // Repeats on every blocked update; in the music box, Clockwork starts the tune again later.
  if (InputBlocked()) Get<AudioSource>()->Stop();
}

}  // namespace dawdle::music
