#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "platform/core/ref.h"

namespace dawdle {

class Component;
struct SequenceState;

/// A timed sequence: a coroutine that runs at once up to its first wait.
///
/// It belongs to the component it is a method of (or that is its first parameter), else to the component whose
/// callback called it, else to the scene. It ends when that component is destroyed or its object hidden.
/// Take parameters by value, and do not write one as a capturing lambda: the captures would not outlive a wait.
class Sequence {
 public:
  struct promise_type {
    promise_type() { Begin(nullptr); }
    template <class First, class... Rest>
    promise_type(First& first, Rest&...) {
      if constexpr (std::is_convertible_v<std::remove_reference_t<First>*, const Component*>) {
        Begin(&first);
      } else {
        Begin(nullptr);
      }
    }
    Sequence get_return_object();
    std::suspend_never initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void();
    void unhandled_exception();
    void Begin(const Component* owner);

    std::shared_ptr<SequenceState> state;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  bool running() const;
  void Stop();

  /// `co_await Other();` goes on when the other sequence has ended.
  bool await_ready() const { return !running(); }
  void await_suspend(Handle waiter) const;
  void await_resume() const {}

 private:
  std::shared_ptr<SequenceState> _state;
};

/// What a sequence can `co_await`; made by the functions below.
class Wait {
 public:
  enum class Kind { Scaled, Real, Step, EndOfFrame, Condition };

  explicit Wait(Kind kind, float seconds = 0, std::function<bool()> condition = {})
      : _kind(kind), _seconds(seconds), _condition(std::move(condition)) {}
  bool await_ready() const { return _condition && _condition(); }
  void await_suspend(Sequence::Handle waiter) const;
  void await_resume() const {}

 private:
  Kind _kind;
  float _seconds;
  std::function<bool()> _condition;
};

/// Timed waits last at least until the next frame.
inline Wait Seconds(float seconds) { return Wait(Wait::Kind::Scaled, seconds); }
inline Wait RealSeconds(float seconds) { return Wait(Wait::Kind::Real, seconds); }
inline Wait NextFrame() { return Wait(Wait::Kind::Real); }
inline Wait NextStep() { return Wait(Wait::Kind::Step); }
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
/// Asked at once, then every frame.
inline Wait Until(std::function<bool()> condition) { return Wait(Wait::Kind::Condition, 0, std::move(condition)); }

}  // namespace dawdle
