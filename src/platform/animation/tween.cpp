/*
 * Implements the `Tween` handle, whose settings and controls act on a shared `TweenState`. They
 * pass through `With`, which skips an empty or ended tween and hands back a handle to the same
 * state, so a chain configures one tween rather than copies. Calls for a whole object or component
 * look up its states with `TweenState::Of` and act on each that qualifies. `TweenController` ties
 * an object's presets to its enabling and disabling.
 */
#include "platform/animation/tween.h"

#include "platform/animation/tween_state.h"

namespace dawdle {
namespace {

// The handles are collected before any action runs, so they hold their states throughout. The
// result says that a preset was found, not that the action changed anything.
bool ForPresets(Ref<Object> object, std::string_view id, void (Tween::*action)() const) {
  const std::vector<Tween> presets = Tween::Presets(object, id);
  for (const Tween& preset : presets) (preset.*action)();
  return !presets.empty();
}

}  // namespace

// Applies the change at once. A handle comes back even if nothing was changed, so a chain on an
// empty one runs through.
template <class Change>
Tween Tween::With(Change change) const {
  // The copy keeps the state alive through callbacks that reassign this handle.
  const std::shared_ptr<TweenState> state = _state;
  if (state && state->alive()) change(*state);
  return Tween(state);
}

// clang-format off
Tween Tween::Ease(dawdle::Ease ease) const { return With([&](TweenState& s) { s.ease = ease; }); }
Tween Tween::Ease(std::function<float(float)> pace) const { return With([&](TweenState& s) { s.pace = pace; }); }
// A negative delay counts as none.
Tween Tween::Delay(float seconds) const { return With([&](TweenState& s) { s.delay = std::max(seconds, 0.f); }); }
Tween Tween::Relative() const { return With([](TweenState& s) { s.relative = true; }); }
Tween Tween::StartAt(Vec4 value) const { return With([&](TweenState& s) { s.from = value; }); }
Tween Tween::From() const { return With([](TweenState& s) { s.reversed = true; }); }
Tween Tween::Unscaled() const { return With([](TweenState& s) { s.unscaled = true; }); }
Tween Tween::Speed(float factor) const { return With([&](TweenState& s) { s.speed = factor; }); }

Tween Tween::OnStart(Callback call) const { return With([&](TweenState& s) { s.onStart = call; }); }
Tween Tween::OnUpdate(Callback call) const { return With([&](TweenState& s) { s.onUpdate = call; }); }
Tween Tween::OnPass(Callback call) const { return With([&](TweenState& s) { s.onPass = call; }); }
Tween Tween::OnComplete(Callback call) const { return With([&](TweenState& s) { s.onComplete = call; }); }
Tween Tween::ThenHide() const { return With([](TweenState& s) { s.ending = TweenState::Ending::Hide; }); }
Tween Tween::ThenDestroy() const { return With([](TweenState& s) { s.ending = TweenState::Ending::Destroy; }); }

// Uses the stored direction, so a tween paused while running backwards goes on backwards.
Tween Tween::Play() const { return With([](TweenState& s) { s.Play(s.backwards); }); }
void Tween::Pause() const { With([](TweenState& s) { s.playing = false; }); }
void Tween::Restart() const { With([](TweenState& s) { s.Restart(false); }); }
void Tween::RestartAfresh() const { With([](TweenState& s) { s.Restart(true); }); }
void Tween::PlayForwards() const { With([](TweenState& s) { s.Play(false); }); }
void Tween::PlayBackwards() const { With([](TweenState& s) { s.Play(true); }); }
void Tween::Rewind() const { With([](TweenState& s) { s.Rewind(); }); }
void Tween::Complete() const { With([](TweenState& s) { s.Complete(); }); }
// Marking it killed is what sets this apart from the static `Kill`, which only stops the state and
// so leaves a preset playable.
void Tween::Kill() const { With([](TweenState& s) { s.Stop(), s.killed = true; }); }
// clang-format on

Tween Tween::Loops(int passes, Loop loop) const {
  // Zero passes become one; `kForever` is stored as it is.
  return With([&](TweenState& s) { s.passes = passes == 0 ? 1 : passes, s.loop = loop; });
}

// Having an id at all, even an empty one, is what marks a preset. This also stops the tween, so
// `Play()` has to come after it in the chain: called before, it would be undone.
Tween Tween::Preset(std::string id) const {
  return With([&](TweenState& s) { s.presetId = std::move(id), s.playing = false; });
}

bool Tween::playing() const { return _state && _state->alive() && _state->playing; }
float Tween::progress() const { return _state ? _state->progress() : 0; }

// Waits for playing to stop for whatever reason, so a pause or a kill resumes the waiter as
// completion does. An empty handle does not hold it up.
Wait Tween::operator co_await() const {
  return Until([tween = *this] { return !tween.playing(); });
}

std::vector<Tween> Tween::Presets(Target object, std::string_view id) {
  std::vector<Tween> presets;
  for (const auto& state : TweenState::Of(object)) {
    if (state->presetId && (id.empty() || *state->presetId == id)) presets.emplace_back(state);
  }
  return presets;
}

bool Tween::Restart(Target object, std::string_view id) { return ForPresets(object, id, &Tween::Restart); }
bool Tween::RestartAfresh(Target object, std::string_view id) { return ForPresets(object, id, &Tween::RestartAfresh); }
bool Tween::PlayForwards(Target object, std::string_view id) { return ForPresets(object, id, &Tween::PlayForwards); }
bool Tween::PlayBackwards(Target object, std::string_view id) { return ForPresets(object, id, &Tween::PlayBackwards); }
bool Tween::Rewind(Target object, std::string_view id) { return ForPresets(object, id, &Tween::Rewind); }

// Only a playing tween is completed; with `complete`, a paused one is still just stopped where it
// is.
void Tween::Kill(Subject subject, bool complete) {
  for (const auto& state : TweenState::Of(subject)) {
    if (state->alive()) complete && state->playing ? state->Complete() : state->Stop();
  }
}

void Tween::Pause(Subject subject) {
  for (const auto& state : TweenState::Of(subject)) state->playing = false;
}

bool Tween::IsTweening(Subject subject) {
  return std::ranges::any_of(TweenState::Of(subject), [](const auto& state) { return state->playing; });
}

// Reads as (`_restart` or complete) ? restart : play. A preset paused halfway goes on from there,
// but always forwards, even if it was running backwards.
void TweenController::OnEnable() {
  for (const auto& state : TweenState::Of(object())) {
    if (state->presetId) _restart || state->complete() ? state->Restart(false) : state->Play(false);
  }
}

// Touches presets only; the object's other tweens run on. Pausing keeps their place for
// `OnEnable`.
void TweenController::OnDisable() {
  for (const Tween& preset : Tween::Presets(object())) preset.Pause();
}

}  // namespace dawdle
