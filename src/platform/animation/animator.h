#pragma once

#include <map>

#include "platform/animation/keyframes.h"
#include "platform/core/event.h"

namespace dawdle {

/// Named states, of which one plays at a time. Disable it to hold it where it is.
class Animator : public AnimationPlayer {
 public:
  /// With the name of a state that has played to its end.
  Event<const std::string&> ended;

  /// Adds a state. The reference lasts as long as the animator.
  Animation& State(const std::string& name, float seconds);
  /// A state that is a function of normalised time, 0..1.
  Animation& State(const std::string& name, float seconds, std::function<void(float)> pose);
  /// Plays this state now, and again with all flags cleared whenever the object is shown anew.
  void SetDefault(const std::string& state);
  /// The trigger plays `state`; with `from`, only while that state is the current one. The first rule that fits wins.
  void OnTrigger(std::string trigger, std::string state, float fadeSeconds = 0, std::string from = "");
  /// `whenSet` plays when the flag becomes true and `whenCleared` when it becomes false. Either may be empty.
  void OnFlag(std::string flag, std::string whenSet, std::string whenCleared, float fadeSeconds = 0);

  /// Starts a state at a normalised time, even if it is playing. With `speed` 0 that seeks. Throws for an unknown name.
  void Play(const std::string& state, float normalizedTime = 0);
  /// Blends into a state from how its objects are now.
  void CrossFade(const std::string& state, float seconds);
  void Stop() { Halt(); }
  /// Acts at once. A trigger without a rule plays the state of its own name.
  void SetTrigger(const std::string& trigger);
  void SetFlag(const std::string& flag, bool value);

  bool flag(const std::string& name) const { return _flags.contains(name) && _flags.at(name); }
  /// The last one played; empty before the first.
  const std::string& state() const { return _state; }

 private:
  struct TriggerRule {
    std::string trigger, state, from;
    float fade;
  };
  struct FlagRule {
    std::string flag, whenSet, whenCleared;
    float fade;
  };

  void Enter(const std::string& state, float normalizedTime, float fadeSeconds);
  void OnDisable() override;
  void OnEnded() override;

  std::map<std::string, Animation> _states;
  std::map<std::string, bool> _flags;
  std::vector<TriggerRule> _triggerRules;
  std::vector<FlagRule> _flagRules;
  std::string _state, _default;
};

/// One scripted passage over several objects: `timeline->tracks.Position(...).Shown(...).At(...)`.
class Timeline : public AnimationPlayer {
 public:
  Animation tracks;
  bool playOnEnable = true;  ///< From the start, each time.
  /// It reached its end, or `Stop` was called while it played.
  Event<> stopped;

  explicit Timeline(float seconds) : tracks(seconds) {}

  void Play(float fromSeconds = 0) { Begin(tracks, fromSeconds); }
  void Stop();

 private:
  void OnEnable() override;
  void OnEnded() override { stopped(); }
};

}  // namespace dawdle
