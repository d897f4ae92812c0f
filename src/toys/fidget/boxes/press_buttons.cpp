/*
 * Answers presses on the toys with tweens, sounds and vibration. Some components get the pointer
 * callbacks of their own object; others poll the input, cast a ray from the screen point and
 * choose an action by the tag or name of what it hits. Movements with a wait in them are
 * coroutines that the handlers start without awaiting, so a handler returns while the part is
 * still moving. Object names, tags, child order and rest scales set up by a scene are part of the
 * contract, as the code here compares with them or writes them as absolute values.
 */
#include "toys/fidget/boxes/press_buttons.h"

#include "kit/sound/varied_source.h"

namespace dawdle::boxes {
namespace {

// The hold is counted from the start of the way down, not from its end. A part sinks for 0.1 s,
// rests for about 0.05 s and rises for 0.1 s, some 0.25 s in all.
constexpr float kCycleTween = 0.1f, kCycleHold = 0.15f;

using LocalAxisTween = Tween (*)(Tween::Target, float, float);

/// The press cycle: down, a moment held, and back up, each way at an even pace.
Sequence Cycle(Ref<Object> part, LocalAxisTween axis, float down, float up) {
  axis(part, down, kCycleTween).Ease(Ease::Linear);
  co_await Seconds(kCycleHold);
  // Not awaited, so a caller resumes about 0.15 s after the press, while the part is still rising.
  axis(part, up, kCycleTween).Ease(Ease::Linear);
}

// Stays silent when the scene has no object of that name.
void PlayOn(std::string_view name) {
  if (const auto holder = Scene::Find(name)) kit::PlayTake(holder);
}

/// One of the takes of the object's own source, if it has one.
void PlayOwn(Ref<Object> object) {
  if (object->Get<AudioSource>()) kit::PlayTake(object);
}

/// `clip`, or one of the takes on the source's object, if it has any.
void SetClipAndPlay(Ref<AudioSource> source, const AudioClip& clip) {
  const Ref<kit::Takes> takes = source->object()->Get<kit::Takes>();
  source->clip = takes && !takes->clips.empty() ? Random::Pick(takes->clips) : clip;
  source->Play();
}

// Tests only the one hit that Pick returns. A tagged object behind an untagged one is not looked
// for.
std::optional<RayHit> PickTagged(std::string_view tag, float maxDistance) {
  const auto hit = Physics::Pick(Input::PointerPosition(), {.maxDistance = maxDistance});
  return hit && hit->object->tag == tag ? hit : std::nullopt;
}

// The holder must have a box collider, as the result of Get is used unchecked.
void EnableBox(Ref<Object> holder, bool enabled) { holder->Get<BoxCollider>()->SetEnabled(enabled); }

}  // namespace

void BumpScript::OnPointerDown() {
  Tween::ScaleZ(object(), 0.1f, 0.2f);
  SetClipAndPlay(Playablesound, Playsound);
  VibrateMedium();
}

// An absolute scale, not the one found at the press, so the part must be built with z scale 0.67.
void BumpScript::OnPointerUp() { Tween::ScaleZ(object(), 0.67f, 0.2f); }

void BumpScript1::OnUpdate() {
  // Comes before the checks below, so that a release restores the cells even while input is
  // blocked or the pointer is over a control.
  if (Input::PointerUp()) RestoreChildren();
  if (!Input::PointerHeld() || InputBlockedOrOverControl()) return;
  const auto hit = PickTagged("Bee", 100);
  if (!hit) return;
  Tween::ScaleZ(hit->object, 0.01f, 0.1f);
  // This runs on each frame of a hold, so a new take waits until the last has ended.
  if (Get<AudioSource>()) kit::PlayTakeIfIdle(object());
  VibrateHeavy();
}

void BumpScript1::OnPointerUp() { Tween::ScaleZ(object(), kRestScale, 0.1f); }

Sequence BumpScript1::RestoreChildren() {
  // A copy, because the children may change during the waits. A cell that has gone by its turn is
  // skipped. The first two children are left alone, and the rest rise one after another: with 30
  // children, 28 cells start over about 0.28 s.
  const std::vector<Ref<Object>> cells = object()->children();
  for (size_t i = 2; i < cells.size(); ++i) {
    if (cells[i]) Tween::ScaleZ(cells[i], kRestScale, 0.1f);
    co_await Seconds(0.01f);
  }
}

void BumpScript4::OnPointerDown() {
  if (InputBlockedOrOverControl()) return;
  VibrateMedium();
  if (object()->name == "pCube12") {
    Tween::ScaleY(object(), 0.16f, 0.1f);
  } else {
    Tween::ScaleZ(object(), object()->name == "pSphere1" ? 0.16f : 0.1f, 0.1f);
  }
  PlayOwn(object());
}

// The scales restored here must equal those the parts are built with, as with the gear box's ball
// at 0.6075707. Renaming a part changes both its axis and its rest scale.
void BumpScript4::OnPointerUp() {
  if (InputBlockedOrOverControl()) return;
  if (object()->name == "pCube12") {
    Tween::ScaleY(object(), 1, 0.1f);
  } else {
    Tween::ScaleZ(object(), object()->name == "pSphere1" ? 0.6075707f : 0.4936804f, 0.1f);
  }
}

void ButtonScript::OnPointerDown() {
  if (InputBlocked()) return;
  Tween::ScaleZ(object(), valueDown, 0.2f);
  VibrateHeavy();
  SetClipAndPlay(Playablesound, Playsound);
  VibrateMedium();
}

void ButtonScript::OnPointerUp() {
  if (!InputBlocked()) Tween::ScaleZ(object(), valueUp, 0.2f);
}

void BUttonPress::OnPointerDown() {
  if (InputBlockedOrOverControl()) return;
  // Replays the preset tween, whose start callback may make a sound too: the gear box's bell
  // sounds its "Spring" child that way, through `ClickAni`.
  Tween::Restart(object());
  PlayOwn(object());
  VibrateHeavy();
}

void ButtonPressOne::OnPointerDown() {
  VibrateMedium();
  // The flag is read before it flips, so from false the presses give -20, +20, -20. The turn is
  // set at once, without a tween, and replaces any other local rotation.
  object()->SetLocalEuler({0, 0, onOffCheck ? 20.f : -20.f});
  onOffCheck = !onOffCheck;
  PlayOwn(object());
}

void ButtonPressOne1::OnPointerDown() {
  if (InputBlockedOrOverControl()) return;
  VibrateHeavy();
  // Press turns every state but 1 into 0, so without this check a stuck value such as 3 would be
  // reset. A stuck key still vibrates.
  if (onoffcheck >= 0 && onoffcheck <= 2) Press();
}

Sequence ButtonPressOne1::Press() {
  // Taken before the wait, so the next state follows from the state at the press. From 1, the
  // presses go silent, "Cal2", then "Cal" for good.
  const int state = onoffcheck;
  if (state == 0) {
    PlayOn(Scene::Active().name() == "Main Box 10" ? fmt::format("Cal{}", Random::Int(0, 3)) : "Cal");
  } else if (state == 2) {
    PlayOn("Cal2");
  }
  co_await Cycle(object(), &Tween::LocalY, buttondownval, buttonupval);
  onoffcheck = state == 1 ? 2 : 0;
}

void ButtonPressOne2::OnPointerDown() { Press(); }

Sequence ButtonPressOne2::Press() {
  PlayOn("Cal1");
  co_await Cycle(object(), &Tween::LocalY, buttondownval, buttonupval);
  onoffcheck = true;
}

void KorvelButtonPress::OnPointerDown() {
  if (InputBlockedOrOverControl()) return;
  VibrateMedium();
  Press();
}

Sequence KorvelButtonPress::Press() {
  // The source is optional; without one the key moves silently. The takes come from the source's
  // object, which need not be the key.
  if (audioSource) kit::PlayTake(audioSource->object());
  co_await Cycle(object(), &Tween::LocalZ, buttondownval, buttonupval);
  onOffCheck = true;
}

void ButtonDown::OnPointerDown() {
  if (!SoundClick->isPlaying()) kit::PlayTake(SoundClick->object());
}

void PlaySoundFX::OnPointerDown() {
  kit::PlayTake(DownSound->object());
  VibrateHeavy();
}

void Anicontroller::ClickAni() { SetClipAndPlay(AClip, ClipSmall); }

void Anicontroller::OnStart() {
  AClip = Get<AudioSource>();
  // Gives the source a clip even if it was built with none, as the gear box's spring is.
  AClip->clip = ClipSmall;
}

bool RayCastController::Uncovered(Vec2 screenPoint) const {
  const Ray ray = Camera::Main()->ScreenPointToRay(screenPoint);
  const std::vector<RayHit> hits = Physics::RaycastAll(ray, {.maxDistance = 1e8f});
  const auto own = std::ranges::find(hits, object(), &RayHit::object);
  if (own == hits.end()) return false;
  // Only hits listed before its own are compared, which relies on RaycastAll giving the nearest
  // first. With its own hit at 5.00, one at 4.995 is tolerated and one at 4.98 covers the button.
  return std::none_of(hits.begin(), own, [&](const RayHit& hit) { return hit.distance < own->distance - 0.01f; });
}

void RayCastController::OnUpdate() {
  // The ray through all colliders is cast last, so only on the frame of a press that is not over a
  // control.
  if (!Input::PointerDown() || Ui::PointerOverControl() || !Uncovered(Input::PointerPosition())) return;
  PlayOwn(object());
  Tween::RestartAfresh(object());
  VibrateMedium();
}

void RayCastCount1::OnStep() {
  if (!Input::PointerHeld() || InputBlocked()) return;
  const auto hit = PickTagged("Bee", 100);
  if (!hit) return;
  if (!Playablesound->isPlaying()) SetClipAndPlay(Playablesound, Playsound);
  VibrateMedium();
  Tween::ScaleZ(hit->object, 0.1f, 0.2f);
  // The way back is queued along with the squash, 0.1 s later, so no release handler is needed.
  Tween::ScaleZ(hit->object, 0.67f, 0.2f).Delay(0.1f);
}

void ButtonOnOffActivity::OnSliderValueChanges() {
  // Only a full slide counts as on: at 0.9 the switch is still off.
  if (slider->value() >= 1) {
    Tween::Restart(li8, "In");
    Tween::LocalY(button, kOnY, 0.25f).Ease(Ease::OutBack);
    kit::PlayTake(sound);
    VibrateHeavy();
    // The fan's hum picks up at a new place in its loop each time it is switched on.
    if (const auto hum = Get<AudioSource>(); SoundOn()) hum->PlayFrom(Random::Float(0, hum->clip.length()));
  } else {
    Get<AudioSource>()->Stop();
    Tween::Restart(li8, "Out");
    Tween::LocalY(button, kOffY, 0.25f).Ease(Ease::OutBack);
    kit::PlayTake(sound);
    VibrateHeavy();
  }
}

void ButtonPressing::RedButtonFun() {
  // The two colliders hold the rocker's state. Each press disables the half just hit and enables
  // the other, so presses have to alternate; a scene should start with just one enabled.
  EnableBox(onButton, false);
  EnableBox(offButton, true);
  VibrateMedium();
  RedButton->SetEuler({0, 0, -10});
  kit::PlayTake(redButtonAudioSource->object());
}

void ButtonPressing::OffButtonPressed() {
  EnableBox(onButton, true);
  EnableBox(offButton, false);
  VibrateMedium();
  RedButton->SetEuler({0, 0, 10});
  kit::PlayTake(redButtonAudioSource->object());
}

void ButtonPressing::OnUpdate() {
  if (InputBlockedOrOverControl()) return;
  if (Input::PointerDown()) {
    const auto hit = Physics::Pick(Input::PointerPosition());
    if (!hit) return;
    const std::string& tag = hit->object->tag;
    if (tag == "button") {
      buttonCheck = true;
      // Remembered so that the release lets up this key even when the finger has slid off it.
      simpleButton = hit->object;
      simpleButton->Get<MeshRenderer>()->SetBlendWeight(0, 100);
      PlayOwn(simpleButton);
      VibrateMedium();
    } else if (tag == "OffButton") {
      OffButtonPressed();
    } else if (tag == "OnButton") {
      RedButtonFun();
    } else if (tag == "box") {
      PressBigButton(hit->object);
    }
  } else if (Input::PointerUp() && buttonCheck) {
    if (simpleButton) simpleButton->Get<MeshRenderer>()->SetBlendWeight(0, 0);
    buttonCheck = false;
  }
}

Sequence ButtonPressing::PressBigButton(Ref<Object> button) {
  // Moves to a whole local position, so the button must stand at x 0 and z 0 under its parent, or
  // it would jump sideways.
  Tween::LocalMove(button, kBigButtonDown, kCycleTween).Ease(Ease::Linear);
  VibrateMedium();
  kit::PlayTake(bigButtonAudioSource->object());
  co_await Seconds(kCycleHold);
  Tween::LocalMove(button, kBigButtonUp, kCycleTween).Ease(Ease::Linear);
}

void BoxActivity::OnButtonPressed() {
  EnableBox(offButton, true);
  EnableBox(onButton, false);
  VibrateHeavy();
  kit::PlayTake(onOffButtonAudioSource->object());
  onOffButton->SetLocalEuler({0, 0, -10});
}

void BoxActivity::OffButtonPressed() {
  EnableBox(onButton, true);
  EnableBox(offButton, false);
  VibrateHeavy();
  kit::PlayTake(onOffButtonAudioSource->object());
  onOffButton->SetLocalEuler({0, 0, 10});
}

void BoxActivity::UpperButtonClicked(Ref<Object> hit) {
  kit::PlayTake(roundButtonAudioSource->object());
  VibrateHeavy();
  Tween::Restart(hit);
}

// At most one action follows a press, chosen by the tag of the object hit. The tag "button" means
// a sliding button here, but a soft key in ButtonPressing.
void BoxActivity::OnUpdate() {
  if (InputBlocked() || !Input::PointerDown() || !mainCamera) return;
  const auto hit = Physics::Raycast(mainCamera->ScreenPointToRay(Input::PointerPosition()));
  if (!hit) return;
  const std::string& tag = hit->object->tag;
  if (tag == "button") {
    Slide(hit->object);
  } else if (tag == "Circle") {
    UpperButtonClicked(hit->object);
  } else if (tag == "OffButton") {
    OffButtonPressed();
  } else if (tag == "OnButton") {
    OnButtonPressed();
  }
}

Sequence BoxActivity::Slide(Ref<Object> button) {
  VibrateMedium();
  // Only y and z are kept from here, and the slide changes neither, so a second press in mid-slide
  // still ends at `kSlideOut`. The click comes with the return, not with the press.
  const Vec3 rest = button->localPosition();
  Tween::LocalMove(button, Vec3(kSlideIn, rest.y, rest.z), kCycleTween).Ease(Ease::Linear);
  co_await Seconds(kCycleHold);
  Tween::LocalMove(button, Vec3(kSlideOut, rest.y, rest.z), kCycleTween).Ease(Ease::Linear);
  kit::PlayTake(buttonAudioSource->object());
}

void BoxActivity1::OnStart() {
  if (!ButtonsMaterialColos.empty()) {
    // Picked once, before the loop, so that all the renderers match.
    const Color color = Random::Pick(ButtonsMaterialColos);
    for (const auto& renderer : Buttons) renderer->material.color = color;
  }
  if (!BackColos.empty()) {
    const Color color = Random::Pick(BackColos);
    for (const auto& renderer : Back) renderer->material.color = color;
  }
  mainCamera = Camera::Main();
}

void BoxActivity1::OnUpdate() {
  if (InputBlockedOrOverControl() || !Input::PointerDown() || !mainCamera) return;
  const auto hit = Physics::Raycast(mainCamera->ScreenPointToRay(Input::PointerPosition()), {.maxDistance = 100});
  if (hit) Press(hit->object->name);
}

Sequence BoxActivity1::Press(std::string name) {
  // The length is checked first, so that reading `name[6]` stays in range. "button3" gives `c[2]`;
  // "button9" and "button12" are ignored.
  if (name.size() != 7 || !name.starts_with("button") || name[6] < '1' || name[6] > '8') co_return;
  const Ref<Object> key = c[name[6] - '1'];
  VibrateMedium();
  const Vec3 rest = key->localPosition();
  Tween::LocalMove(key, Vec3(rest.x, buttondownval, rest.z), kCycleTween).Ease(Ease::Linear);
  co_await Seconds(kCycleHold);
  Tween::LocalMove(key, Vec3(rest.x, buttonupval, rest.z), kCycleTween).Ease(Ease::Linear);
  kit::PlayTake(btsound);
}

void korvelEnabler::click(int i) {
  // An index outside the models would leave none shown: then the shown one stays. Every other model is hidden, not
  // only the first two, so that a third model chosen earlier does not stay beside the new one.
  if (i < 0 || i >= std::ssize(objects)) return;
  // Hides the chosen model as well, so this has to come before it is shown.
  for (const Ref<Object>& model : objects) model->SetActive(false);
  objects[i]->SetActive(true);
}

void korvelEnabler::OnStart() {
  // Hides nothing, so the other models must start inactive.
  if (!objects.empty()) objects.front()->SetActive(true);
}

void MaterialChanges::OnStart() {
  if (TextureNumber.empty()) return;
  // Used as an index, so the upper bound must be exclusive. One pick serves all renderers, and
  // `Apply` lets a subclass change only how the colour is set.
  X = Random::Int(0, static_cast<int>(TextureNumber.size()));
  for (const auto& renderer : Mat) Apply(renderer->material, TextureNumber[X]);
}

}  // namespace dawdle::boxes
