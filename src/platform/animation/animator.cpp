/*
 * Picks which animation plays, while the base class does the playing. Triggers, flags and direct
 * calls all lead to `Enter`, which looks the state up and hands it to `Begin`; `OnEnded` follows a
 * state's link to the next one. `Timeline` uses the same base for a single animation.
 */
#include "platform/animation/animator.h"

#include <stdexcept>

namespace dawdle {

Animation& Animator::State(const std::string& name, float seconds) {
  const auto [entry, isNew] = _states.try_emplace(name, seconds);
  if (!isNew) throw std::logic_error("the animator already has a state \"" + name + "\"");
  return entry->second;
}

Animation& Animator::State(const std::string& name, float seconds, std::function<void(float)> pose) {
  return State(name, seconds).Pose(std::move(pose));
}

void Animator::SetDefault(const std::string& state) {
  // Comes first, so an unknown name throws before the default changes.
  Play(state);
  _default = state;
}

void Animator::OnTrigger(std::string trigger, std::string state, float fadeSeconds, std::string from) {
  _triggerRules.push_back({std::move(trigger), std::move(state), std::move(from), fadeSeconds});
}

void Animator::OnFlag(std::string flag, std::string whenSet, std::string whenCleared, float fadeSeconds) {
  _flagRules.push_back({std::move(flag), std::move(whenSet), std::move(whenCleared), fadeSeconds});
}

void Animator::Enter(const std::string& state, float normalizedTime, float fadeSeconds) {
  const auto entry = _states.find(state);
  // Thrown before anything changes, so the current state stays as it was.
  if (entry == _states.end()) throw std::logic_error("the animator has no state \"" + state + "\"");
  _state = state;
  Begin(entry->second, normalizedTime * entry->second.length(), fadeSeconds);
}

void Animator::Play(const std::string& state, float normalizedTime) { Enter(state, normalizedTime, 0); }
void Animator::CrossFade(const std::string& state, float seconds) { Enter(state, 0, seconds); }

// A trigger whose rules all need another current state does nothing. With one rule for "jump" from
// "idle", setting "jump" during "run" is ignored and does not fall back to a state called "jump".
void Animator::SetTrigger(const std::string& trigger) {
  bool known = false;
  for (const TriggerRule& rule : _triggerRules) {
    if (rule.trigger != trigger) continue;
    if (rule.from.empty() || rule.from == _state) return CrossFade(rule.state, rule.fade);
    known = true;
  }
  if (!known) Play(trigger);
}

void Animator::SetFlag(const std::string& flag, bool value) {
  // A flag not seen before counts as false, so clearing it first plays nothing.
  if (std::exchange(_flags[flag], value) == value) return;
  for (const FlagRule& rule : _flagRules) {
    const std::string& state = value ? rule.whenSet : rule.whenCleared;
    if (rule.flag == flag && !state.empty()) return CrossFade(state, rule.fade);
  }
}

void Animator::OnDisable() {
  // An object that is still active means that only the animator was disabled, which holds the pose
  // and the flags.
  if (_default.empty() || !object() || object()->activeInHierarchy()) return;
  _flags.clear();
  Play(_default);
}

void Animator::OnEnded() {
  // A copy, because the cross-fade changes `_state`. Listeners hear last, so a state they play
  // replaces the linked one.
  const std::string state = _state;
  const Animation& animation = _states.at(state);
  if (!animation._next.empty()) CrossFade(animation._next, animation._nextFade);
  ended(state);
}

void Timeline::Stop() {
  if (!playing()) return;
  // Comes before the event, so a listener can play the timeline again without having it halted.
  Halt();
  stopped();
}

void Timeline::OnEnable() { playOnEnable ? Play() : AnimationPlayer::OnEnable(); }

}  // namespace dawdle
