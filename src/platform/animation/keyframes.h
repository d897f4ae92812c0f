#pragma once

#include <string>
#include <vector>

#include "platform/animation/channel.h"
#include "platform/animation/curve.h"
#include "platform/animation/owned_call.h"

namespace dawdle {

/// Keyframed tracks and events: one state of an `Animator`, or a `Timeline`. All times are seconds from its start, and
/// transforms are local. A track whose target is gone is skipped.
///
///   animator->State("Hop", 0.4f).Position(frog, {{0, {0, 0, 0}}, {0.2f, {0, 1, 0}, Ease::OutQuad}, {0.4f, {0, 0, 0}}})
///       .At(0.4f, [splash] { splash->Play(); }).Then("Idle");
class Animation {
 public:
  explicit Animation(float seconds) : _length(std::max(seconds, 1e-4f)) {}

  Animation& Position(Ref<Object> object, const Curve<Vec3>& keys);
  /// Euler angles, which may run beyond 360.
  Animation& Rotation(Ref<Object> object, const Curve<Vec3>& degrees);
  Animation& Scale(Ref<Object> object, const Curve<Vec3>& keys);
  /// The same on all three axes.
  Animation& Size(Ref<Object> object, const Curve<float>& keys);
  Animation& BlendWeight(Ref<Object> object, int shape, const Curve<float>& keys) {
    return Track(Channel::BlendWeight(object, shape), keys);
  }
  /// These two take what `Tween::Color` and `Tween::Fade` take.
  template <class T>
  Animation& Color(Ref<T> target, const Curve<dawdle::Color>& keys) {
    return Track(Channel::ColorOf(target), keys);
  }
  template <class T>
  Animation& Fade(Ref<T> target, const Curve<float>& keys) {
    return Track(Channel::AlphaOf(target), keys);
  }
  template <class T>
  Animation& Track(Channel channel, const Curve<T>& keys) {
    _tracks.push_back({std::move(channel), [keys](float time) { return Channel::Pack(keys(time)); }});
    return *this;
  }
  /// The object is shown from one time until another, and hidden otherwise.
  Animation& Shown(Ref<Object> object, float from, float until = kInfinity);
  /// Calls `pose` with the normalised time, 0..1, whenever the animation is shown. It is not cross-faded.
  Animation& Pose(std::function<void(float)> pose);
  /// An event, in each pass that plays through `time`. Seeking skips it.
  Animation& At(float time, std::function<void()> call);
  Animation& Loop();
  /// The state that an `Animator` goes on to at the end.
  Animation& Then(std::string state, float fadeSeconds = 0);

  float length() const { return _length; }

 private:
  friend class AnimationPlayer;
  friend class Animator;

  struct Keyed {
    Channel channel;
    std::function<Vec4(float)> sample;
  };
  struct Cue {
    float time;
    OwnedCall call;
  };

  float _length;
  bool _loops = false;
  std::string _next;
  float _nextFade = 0;
  std::vector<Keyed> _tracks;
  std::vector<std::function<void(float)>> _poses;
  std::vector<Cue> _cues;  ///< In order of time.
};

/// What `Animator` and `Timeline` share. It writes its tracks only while its time moves, so once it has ended, is
/// disabled or is at speed 0, other code may move the same objects.
class AnimationPlayer : public Component {
 public:
  float speed = 1;  ///< Negative runs back to the start, without events.
  bool unscaled = false;

  /// It has an animation and has not reached the end.
  bool playing() const { return _playing; }
  /// Seconds into the current pass.
  float time() const { return _time; }
  float normalizedTime() const { return _animation ? _time / _animation->length() : 0; }

  /// For the frame loop.
  static void AdvanceAll();

 protected:
  AnimationPlayer();
  /// Shows `animation` at `time`, blending in from how things are now over `fadeSeconds`.
  void Begin(const Animation& animation, float time, float fadeSeconds = 0);
  void Halt() { _playing = false, ++_interruptions; }
  void OnEnable() override;

 private:
  virtual void OnEnded() = 0;
  void Advance(float seconds);
  void Show();
  /// False if an event changed what is playing.
  bool FireCues(float until);

  const Animation* _animation = nullptr;
  float _time = 0;
  size_t _nextCue = 0;
  std::vector<Vec4> _fadeFrom;
  float _fade = 0, _fadeLength = 0;
  int _interruptions = 0;
  bool _playing = false;
};

}  // namespace dawdle
