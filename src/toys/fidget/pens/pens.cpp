/*
 * Turns presses on the pens and pencils into movement, sound and vibration. The tap components
 * cast a ray from the pointer in their update, pick an action by the hit object's tag or name, and
 * start a tween and a sound for it, so a scene's names and tags must match the strings here.
 * Two-way parts keep a flag that selects the next stop and flips at the tap, so the scene must
 * place such a part where its flag's first value says it is. EightButtonTaps only routes taps;
 * PenActicity1 does the moving and holds the flags, which the scene's lamp reads back.
 */
#include "toys/fidget/pens/pens.h"

#include "kit/sound/synth.h"

namespace dawdle::pens {

// Layers a faint first contact with a louder landing 5 to 10 ms later, and starts both rings at
// the landing. Size divides the frequencies, so a larger rocker sounds lower: at 1.15 the main
// strike centres near 3300 / 1.15 = 2870. Each take draws its own variations.
std::vector<AudioClip> RockerTakes(int count, float size) {
  using namespace kit::synth;
  std::vector<AudioClip> takes;
  for (int take = 0; take < count; ++take) {
    takes.push_back(EffectClip(fmt::format("pen rocker {} {}", size, take), 0.09f, [size](Chance& dice) {
      // Drawn once and shared, so the landing layers stay together and the two rings keep their
      // ratio.
      const float land = dice.Float(0.005f, 0.01f), barrel = dice.Near(1900 / size, 0.1f);
      Signal sound(0.09f);
      return sound.Add(Struck(dice, {Body::Plastic, dice.Near(5200 / size), 0.012f, 0.95f}), 0.3f)
          .Add(Struck(dice, {Body::Plastic, dice.Near(3300 / size), 0.022f, 0.9f}), 1, land)
          .Add(Struck(dice, {Body::Plastic, dice.Near(760 / size), 0.035f, 0.6f}), 0.3f, land)
          .Ring(barrel, 0.05f, 0.3f, land)
          .Ring(barrel * 2.76f, 0.025f, 0.12f, land)
          .Normalize();
    }));
  }
  return takes;
}
namespace {

constexpr float kPressSeconds = 0.1f, kHoldSeconds = 0.15f, kSlideSeconds = 0.5f, kTipSeconds = 0.1f;

/// Repeated clicks differ, as real ones do: the scene gives each source several takes.
void PlaySourceOf(Ref<Object> holder) { kit::PlayTake(holder); }
void PlaySourceOf(Ref<AudioSource> source) { kit::PlayTake(source->object()); }

/// The object under a new press, through `camera`, or empty.
Ref<Object> PressedObject(Ref<Camera> camera, float maxDistance = kInfinity) {
  // Only the frame in which the press begins counts, so holding the pointer down does not repeat
  // an action.
  if (!Input::PointerDown() || !camera) return {};
  const auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()), {.maxDistance = maxDistance});
  return hit ? hit->object : Ref<Object>();
}

/// The local position with one coordinate replaced.
Vec3 WithAxis(Vec3 position, int axis, float value) {
  position[axis] = value;
  return position;
}

Tween SlideTo(Ref<Object> part, float y) { return Tween::LocalY(part, y, kSlideSeconds); }

/// Down to `down` along one local axis, a moment held, and back to `up`, each way at an even pace.
Sequence PressCycle(Ref<Object> button, int axis, float down, float up) {
  // Read once, so both moves keep the other two coordinates as they were at the press.
  const Vec3 rest = button->localPosition();
  Tween::LocalMove(button, WithAxis(rest, axis, down), kPressSeconds).Ease(Ease::Linear);
  // This wait starts together with the downward move: 0.1 s of it is travel, which leaves 0.05 s
  // at the bottom. The cycle ends as the return starts, so a sound its caller plays afterwards
  // falls on the upstroke.
  co_await Seconds(kHoldSeconds);
  Tween::LocalMove(button, WithAxis(rest, axis, up), kPressSeconds).Ease(Ease::Linear);
}

}  // namespace

void Pen1Script::OnUpdate() {
  if (Loading::IsLoadingOn) return;
  const Ref<Object> part = PressedObject(Camera::Main(), 1000);
  if (!part) return;
  if (part->tag == "Click") {
    VibrateMedium();
    Tween::Restart(part);
    Play(clickbtn, clickbtnTakes);
  } else if (part->tag == "Switch") {
    // The flag still describes the position before this tap, so the target is chosen first and the
    // flag flipped after.
    Tween::LocalRotate(part, {isclicked ? 0 : kRockerDegrees, 0, 0}, kTravelSeconds).Ease(Ease::Linear);
    isclicked = !isclicked;
    VibrateMedium();
    Play(switchbtn, switchbtnTakes);
  } else if (part->tag == "PenTop") {
    Tween::LocalY(part, isPenTop ? kCapUp : kCapDown, kTravelSeconds).Ease(Ease::Linear);
    isPenTop = !isPenTop;
    VibrateMedium();
    Play(pentopclick, pentopclickTakes);
  }
}

void Pen1Script::Play(const AudioClip& clip, const std::vector<AudioClip>& takes) {
  const auto source = Get<AudioSource>();
  // Without takes the single clip is used, and nothing is picked from an empty list.
  source->clip = takes.empty() ? clip : Random::Pick(takes);
  source->Play();
}

void PenActicity::OnUpdate() {
  if (InputBlockedOrOverControl()) return;
  const Ref<Object> part = PressedObject(mainCamera);
  if (!part) return;
  const std::string& name = part->name;
  if (name == "UpperHeadButton" || name == "MidButton") {
    UpperButton(part);
  } else if (name == "Blue Button" || name == "Green Button" || name == "Red Button" || name == "Pink Button") {
    // ButtonPressedTween takes the button's current y as its rest height. A second press in
    // mid-travel would make a lower point the new rest, so the collider stays off until the cycle
    // is over.
    part->Get<Collider>()->SetEnabled(false);
    ButtonPressedTween(part);
  } else if (name == "SmallButton") {
    SmallButtonPressesTween(part);
  } else if (name == "Light_switch") {
    OnOffButton(part);
  } else if (name == "LeftGogsButton") {
    LeftGogsButton(part);
  } else if (name == "RightGogsButton") {
    RightGogsButton(part);
  }
}

void PenActicity::UpperButton(Ref<Object> button) {
  PlaySourceOf(roundButtonAudioSource);
  VibrateHeavy();
  Tween::Restart(button);
}

void PenActicity::OnOffButton(Ref<Object> lever) {
  VibrateHeavy();
  PlaySourceOf(onOffButtonAudioSource);
  lever->SetLocalEuler({onOffButtonCheck ? kSwitchDegrees : -kSwitchDegrees, 0, 0});
  onOffButtonCheck = !onOffButtonCheck;
}

void PenActicity::LeftGogsButton(Ref<Object> slide) {
  PlaySourceOf(upDownButtonAudioSource);
  SlideTo(slide, leftGogsButtonDownCheck ? kLeftSlideUp : kSlideDown);
  leftGogsButtonDownCheck = !leftGogsButtonDownCheck;
}

void PenActicity::RightGogsButton(Ref<Object> slide) {
  PlaySourceOf(upDownButtonAudioSource);
  SlideTo(slide, rightGogsButtonDownCheck ? kRightSlideUp : kSlideDown);
  rightGogsButtonDownCheck = !rightGogsButtonDownCheck;
}

Sequence PenActicity::ButtonPressedTween(Ref<Object> button) {
  co_await PressCycle(button, 1, buttonDownOffset, button->localPosition().y);
  PlaySourceOf(buttonAudioSource);
  VibrateMedium();
  // Outlasts the 0.1 s return, so the button is at rest when it can be hit again, about 0.3 s
  // after the press.
  co_await Seconds(kHoldSeconds);
  button->Get<Collider>()->SetEnabled(true);
}

Sequence PenActicity::SmallButtonPressesTween(Ref<Object> button) {
  co_await PressCycle(button, 2, buttonDownOffset, button->localPosition().z);
  PlaySourceOf(buttonAudioSource);
  VibrateMedium();
}

void PenActicity1::OnStart() {
  // An index of -1 marks an empty list and leaves the scene's colours alone.
  const int button = ButtonsMaterialColos.empty() ? -1 : Random::Int(0, ButtonsMaterialColos.size());
  const int back = BackColos.empty() ? -1 : Random::Int(0, BackColos.size());
  if (Back && back >= 0) kit::MaterialOf(Back).color = BackColos[back];
  if (button >= 0) {
    // One draw colours all the buttons alike. KeyShade saves a key's colour when it first leaves
    // its rest, so a later recolouring during a press would be undone.
    for (const Ref<Object>& wearer : Buttons) kit::MaterialOf(wearer).color = ButtonsMaterialColos[button];
  }
}

Ref<Object> PenActicity1::ButtonNamed(std::string_view name) const {
  const std::array buttons{c1, c2, c3, c4, c5, c6, c7, c8};
  for (int i = 0; i < 8; ++i) {
    if (name == fmt::format("button{}", i + 1)) return buttons[i];
  }
  return {};
}

Sequence PenActicity1::ButtonPress(std::string name) {
  VibrateHeavy();
  const Ref<Object> button = ButtonNamed(name);
  if (!button) co_return;
  // The scene sets keys 7 and 8 in turned sockets, where their travel is along y; the face keys
  // travel along the pen's z.
  const bool sideways = button == c7 || button == c8;
  // Returns to the fixed up stop, not to the height at the tap, so tapping again in mid-travel
  // cannot shift the rest position. In the scene a key goes from -0.84 to -0.76.
  co_await PressCycle(button, sideways ? 1 : 2, buttondownval, buttonupval);
  PlaySourceOf(btsound);
}

Sequence PenActicity1::ButtonPress1(std::string name) {
  const Ref<Object> button = ButtonNamed(name);
  if (!button) co_return;
  const bool z = button == c1 || button == c2 || button == c3 || button == c4;
  const bool slide = button == c5 || button == c6;
  co_await PressCycle(button, z ? 2 : 1, slide ? kSlideDown : buttondownval, buttonupval);
  PlaySourceOf(btsound);
}

Sequence PenActicity1::UperButtonFun() {
  PlaySourceOf(upersound);
  // Replays the punch that the scene stored on the head as a preset.
  Tween::Restart(uperbt);
  co_await Seconds(0.1f);
}

void PenActicity1::OnOffButton() {
  PlaySourceOf(onoffsound);
  // A true flag goes with the negative tilt, and is also what lights the scene's lamp.
  onoff->SetLocalEuler({onoffcheck ? PenActicity::kSwitchDegrees : -PenActicity::kSwitchDegrees, 0, 0});
  onoffcheck = !onoffcheck;
}

void PenActicity1::Updown() {
  PlaySourceOf(updownsound);
  // The flag flips at the tap, not on arrival, so a second tap within the half-second slide sends
  // it back.
  SlideTo(c5, updonwcheck ? kUpperSlideUp : kSlideDown);
  updonwcheck = !updonwcheck;
}

void PenActicity1::Updown1() {
  PlaySourceOf(updownsound);
  SlideTo(c6, updonwcheck1 ? kLowerSlideUp : kSlideDown);
  updonwcheck1 = !updonwcheck1;
}

void EightButtonTaps::OnUpdate() {
  if (InputBlockedOrOverControl()) return;
  const Ref<Object> part = PressedObject(Camera::Main());
  if (!part) return;
  if (part->name == switchName) {
    VibrateMedium();
    pen->OnOffButton();
  } else if (part->name == headName) {
    VibrateMedium();
    pen->UperButtonFun();
  } else if (part->name == upperSlideName) {
    VibrateMedium();
    pen->Updown();
  } else if (part->name == lowerSlideName) {
    VibrateMedium();
    pen->Updown1();
  } else if (part->name.starts_with("button")) {
    // The scene names the slides button5 and button6, which also fit this prefix, so the slide
    // tests must come first.
    pen->ButtonPress(part->name);
  }
}

void IndicatorLamp::OnLateUpdate() {
  // An unset condition counts as off.
  const bool on = lit && lit();
  if (_shown == on) return;
  _shown = on;
  kit::MaterialOf(object()) = on ? kit::Glow(color) : kit::Plastic(color.Darker(0.35f));
}

void Pencil::OnUpdate() {
  if (InputBlockedOrOverControl()) return;
  const Ref<Object> part = PressedObject(mainCamera);
  if (!part) return;
  Log::Debug("Hitting: {}", part->name);
  // Every model's body has this same name, so the test cannot tell models apart; ModelActivator
  // keeps one active at a time.
  if (part->name == "Pencil") PencilButton();
}

void Pencil::PencilButton() {
  // True means the sleeve is in. The scene starts it at kTipOut, so the first tap, with the flag
  // false, draws it in.
  Tween::LocalMove(Tip, pencilCheck ? kTipOut : kTipIn, kTipSeconds);
  if (SoundOn()) PlaySourceOf(Sound);
  if (pencilCheck) VibrateMedium();
  pencilCheck = !pencilCheck;
}

void Orvek_PencilModelHandler::ModelActivator(int index) {
  // A bad index keeps the current model showing.
  if (index < 0 || index >= static_cast<int>(pencils.size())) return;
  for (const Ref<Object>& pencil : pencils) pencil->SetActive(false);
  pencils[index]->SetActive(true);
}

}  // namespace dawdle::pens
