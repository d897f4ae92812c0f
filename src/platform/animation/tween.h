#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/channel.h"
#include "platform/animation/ease.h"

namespace dawdle {

enum class Loop {
  Restart,
  Yoyo,         ///< Every second pass runs backwards.
  Incremental,  ///< Each pass adds the change again.
};

enum class Turn {
  Shortest,
  Beyond360,   ///< Each Euler angle runs from its value now (0..360) to the one given, however far that is.
  Added,       ///< Turns by the angles, about the object's own axes.
  AddedOuter,  ///< Turns by the angles, about the world's axes (`Rotate`) or the parent's (`LocalRotate`).
};

struct PathOptions {
  bool local = false;
  bool smooth = true;   ///< A curve through the points rather than straight lines.
  bool closed = false;  ///< Ends where it began.
};

struct TweenState;

/// Changes one property over time: `Tween::LocalY(button, -0.1f, 0.1f).Ease(Ease::Linear).OnComplete(...)`.
///
/// A tween starts by itself, eases out-quad, reads its start value when its delay ends, goes on while its target is
/// hidden, and ends with its target. Two on one property both write it, the younger last. A `Tween` is a handle: copy,
/// keep or drop it freely; an empty or ended one ignores every call. In a `Sequence`, `co_await` it.
class Tween {
 public:
  using Target = Ref<Object>;
  using Callback = std::function<void()>;

  // What to change. Making one for an empty handle throws. A `Vec2` leaves z alone.

  static Tween Move(Target object, Vec3 to, float seconds);
  static Tween Move(Target object, Vec2 to, float seconds);
  static Tween X(Target object, float to, float seconds);
  static Tween Y(Target object, float to, float seconds);
  static Tween Z(Target object, float to, float seconds);
  static Tween LocalMove(Target object, Vec3 to, float seconds);
  static Tween LocalMove(Target object, Vec2 to, float seconds);
  static Tween LocalX(Target object, float to, float seconds);
  static Tween LocalY(Target object, float to, float seconds);
  static Tween LocalZ(Target object, float to, float seconds);
  static Tween Rotate(Target object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
  static Tween LocalRotate(Target object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
  static Tween Scale(Target object, Vec3 to, float seconds);
  static Tween Scale(Target object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }
  static Tween ScaleY(Target object, float to, float seconds);
  static Tween ScaleZ(Target object, float to, float seconds);
  /// Of the object's `MeshRenderer`, 0..100.
  static Tween BlendWeight(Target object, int shape, float to, float seconds) {
    return To(Channel::BlendWeight(object, shape), Vec4(to), seconds);
  }

  /// Of any component with a `color` or a `material`, or of an object that shows a sprite, mesh, image or text.
  template <class T>
  static Tween Color(Ref<T> target, dawdle::Color to, float seconds) {
    return To(Channel::ColorOf(target), Channel::Pack(to), seconds);
  }
  /// The same, or a canvas group.
  template <class T>
  static Tween Fade(Ref<T> target, float alpha, float seconds) {
    return To(Channel::AlphaOf(target), Vec4(alpha), seconds);
  }
  /// `Tween::Field(bar, &Image::fillAmount, 1, 0.5f)`.
  template <class T, class Base, class V>
  static Tween Field(Ref<T> component, V Base::*field, std::type_identity_t<V> to, float seconds) {
    return To(Channel::Field(component, field), Channel::Pack(to), seconds);
  }
  /// Hands each value to `set`, for as long as `owner` (usually `this`) lives.
  static Tween Value(Subject owner, float from, float to, float seconds, std::function<void(float)> set);
  static Tween To(Channel channel, Vec4 to, float seconds);

  // These ease linearly unless told otherwise.

  /// Hops of `height` along +y on the way to a point.
  static Tween Jump(Target object, Vec3 to, float height, float seconds, int hops = 1);
  static Tween LocalJump(Target object, Vec3 to, float height, float seconds, int hops = 1);
  /// From where it is through each point, at an even speed.
  static Tween Path(Target object, std::vector<Vec3> points, float seconds, PathOptions options = {});
  /// Swings out by a local `amount` and dies away; `elasticity` (0..1) is how far it swings to the other side.
  /// Punches and shakes always leave the object as they found it: a new one replaces the last on that property.
  static Tween PunchPosition(Target object, Vec3 amount, float seconds, int swings = 4, float elasticity = 1);
  static Tween PunchRotation(Target object, Vec3 degrees, float seconds, int swings = 4, float elasticity = 1);
  static Tween PunchScale(Target object, Vec3 amount, float seconds, int swings = 4, float elasticity = 1);
  /// Random jolts of up to `amount` on each local axis, dying away.
  static Tween ShakePosition(Target object, Vec3 amount, float seconds, float joltsPerSecond = 25);
  static Tween ShakeRotation(Target object, Vec3 degrees, float seconds, float joltsPerSecond = 25);

  // How. Chain these straight after making the tween.

  Tween Ease(dawdle::Ease ease) const;
  /// Any pacing from 0..1 to about 0..1, such as a `Curve<float>`.
  Tween Ease(std::function<float(float)> pace) const;
  Tween Delay(float seconds) const;
  static constexpr int kForever = -1;
  /// `passes` in all: there and back is 2.
  Tween Loops(int passes, Loop loop = Loop::Restart) const;
  /// The value given is a change, not a destination.
  Tween Relative() const;
  /// Starts from this value, which shows in this frame's picture even if there is a delay.
  Tween From(float value) const { return StartAt(Vec4(value)); }
  Tween From(Vec3 value) const { return StartAt(Vec4(value, 0)); }
  Tween From(std::same_as<dawdle::Color> auto value) const { return StartAt(Channel::Pack(value)); }
  /// Runs the other way round: from the value given to the one it has now.
  Tween From() const;
  /// Runs in real time, so also at time scale 0.
  Tween Unscaled() const;
  /// 2 runs twice as fast. May be changed at any time.
  Tween Speed(float factor) const;

  // A callback is dropped once the component whose code set it is destroyed, so it may capture `this`.

  /// When the delay ends.
  Tween OnStart(Callback call) const;
  Tween OnUpdate(Callback call) const;
  /// At the end of each pass, the last included.
  Tween OnPass(Callback call) const;
  Tween OnComplete(Callback call) const;
  /// Hides or destroys the target's object on completion.
  Tween ThenHide() const;
  Tween ThenDestroy() const;

  /// Sets the tween up in the scene instead of starting it: it stays on its target's object, to be played any number
  /// of times by the calls below. Add `.Play()` to start it as well. Its start value is `From`, else what it finds
  /// when first played. Playing it stops the object's presets with another `id` on the same property.
  Tween Preset(std::string id = "") const;

  // An object's presets: those with that `id`, or all. Each returns false if there is none.

  /// From the start value it had the first time.
  static bool Restart(Target object, std::string_view id = {});
  /// With start and end taken from how the object is now. One that ends where it began is rewound first.
  static bool RestartAfresh(Target object, std::string_view id = {});
  /// Both go on from where the tween is.
  static bool PlayForwards(Target object, std::string_view id = {});
  static bool PlayBackwards(Target object, std::string_view id = {});
  static bool Rewind(Target object, std::string_view id = {});
  static std::vector<Tween> Presets(Target object, std::string_view id = {});

  // All tweens of a component, or of an object and its components.

  /// Stops them where they are, or at their ends with `complete`. Presets stay to be played again.
  static void Kill(Subject subject, bool complete = false);
  static void Pause(Subject subject);
  static bool IsTweening(Subject subject);

  // This tween.

  bool playing() const;
  /// 0..1 within the current pass, before easing.
  float progress() const;
  /// Goes on in the direction it had.
  Tween Play() const;
  void Pause() const;
  void Restart() const;
  void RestartAfresh() const;
  void PlayForwards() const;
  void PlayBackwards() const;
  /// Jumps to the start and waits there.
  void Rewind() const;
  /// Jumps to the end and calls `OnComplete`. An endless one just stops.
  void Complete() const;
  /// Ends it for good, without `OnComplete`; a preset too.
  void Kill() const;

  Wait operator co_await() const;

  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

 private:
  Tween StartAt(Vec4 value) const;
  template <class Change>
  Tween With(Change change) const;

  std::shared_ptr<TweenState> _state;
};

/// Plays its object's presets while it is enabled and shown, and pauses them when it is not.
class TweenController : public Component {
 public:
  /// With `restart` they begin again each time; else they go on from where they stopped, unless that was their end.
  explicit TweenController(bool restart = false) : _restart(restart) {}

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool _restart;
};

}  // namespace dawdle
