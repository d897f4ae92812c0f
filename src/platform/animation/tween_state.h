// What a `Tween` is a handle to. For the tween code only.
#pragma once

#include <optional>

#include "platform/animation/owned_call.h"
#include "platform/animation/tween.h"

namespace dawdle {

struct TweenState {
  /// The channel's value at eased time `t`, which passes 1 in incremental loops and overshooting eases.
  using Motion = std::function<Vec4(float t)>;
  /// Makes the motion once the start value is known.
  using Planner = std::function<Motion(const TweenState& tween, Vec4 start)>;
  enum class Ending { Nothing, Hide, Destroy };

  /// A new, playing tween.
  static std::shared_ptr<TweenState> Create(Channel channel, float seconds, Planner plan);
  /// The living tweens of a component, or of an object and its components, oldest first.
  static std::vector<std::shared_ptr<TweenState>> Of(const Subject& subject);

  Channel channel;
  Planner plan;
  float duration = 0;
  float delay = 0;
  float speed = 1;
  int passes = 1;
  Loop loop = Loop::Restart;
  Ease ease = Ease::OutQuad;
  std::function<float(float)> pace;
  std::optional<Vec4> from;
  bool reversed = false;
  bool relative = false;
  bool unscaled = false;
  bool wobble = false;  ///< A punch or shake: an offset from a value that others may change meanwhile.
  std::optional<std::string> presetId;
  Ending ending = Ending::Nothing;
  OwnedCall onStart, onUpdate, onPass, onComplete;

  bool playing = true;
  bool backwards = false;
  bool killed = false;

  bool alive() const { return !killed && channel.subject.target; }
  bool complete() const { return _complete; }
  float progress() const;

  void Advance(float seconds);
  /// Shows a given start value ahead of the first `Advance`.
  void Prime();
  void Play(bool backwards);
  void Restart(bool afresh);
  void Rewind();
  void Complete();
  /// Stops it where it is; only a preset lives on.
  void Stop();

 private:
  double length() const { return passes < 0 ? INFINITY : static_cast<double>(duration) * passes; }
  void Plan();
  void Apply();
  void ResetClock();
  void SilenceRivals();
  void Finish();

  Motion _motion;  ///< Empty until the start value has been read.
  Vec4 _rest{0}, _written{0};
  double _time = 0;
  float _waited = 0;
  int _interruptions = 0;  ///< Tells `Advance` that a callback has moved the clock.
  bool _begun = false;
  bool _complete = false;
};

}  // namespace dawdle
