/*
 * Runs coroutines that pause on a `Wait`. Each has a `SequenceState`, shared by the list here, its
 * promise and any `Sequence` handles. A `co_await` writes down what it waits for, the scheduler's
 * resume passes continue those that are ready, and `Sweep` destroys the frames of those that have
 * ended. Stopping just marks the state, so a handle may outlive its frame.
 */
#include "platform/scene/sequence.h"

#include <vector>

#include "platform/core/time.h"
#include "platform/scene/object.h"
#include "platform/scene/scheduler.h"

namespace dawdle {

struct SequenceState {
  Sequence::Handle handle;
  Ref<Component> owner;
  int epoch = 0;  ///< The owner's at the start; a later one means that its sequences were stopped.
  bool ended = false;
  // False while the body runs and once it has finished, which keeps a pass from resuming a
  // coroutine that is not at a wait.
  bool waiting = false;
  Wait::Kind kind{};
  double due = 0;
  int64_t frame = 0;
  std::function<bool()> condition;

  // An id of 0 means there never was an owner. An id whose handle is empty means the owner is
  // destroyed, and the sequence with it.
  bool running() const { return !ended && (owner.id() == 0 || (owner && owner->_sequenceEpoch == epoch)); }
  void Adopt(Ref<Component> component) {
    owner = component;
    if (owner) epoch = owner->_sequenceEpoch;
  }
};

namespace {

// Keeps a wait of a whole number of frames from running one frame over through rounding.
constexpr double kSlack = 1e-5;

std::vector<std::shared_ptr<SequenceState>> sequences;

template <class Ready>
void ResumeThose(Ready ready) {
  // Sequences begun on the way have had their turn.
  for (size_t i = 0, count = sequences.size(); i < count; ++i) {
    // The reference survives growth of the list, since the states live on the heap.
    SequenceState& state = *sequences[i];
    if (!state.waiting || !state.running() || (state.owner && state.owner->paused())) continue;
    Guarded(state.owner, [&] {
      if (!ready(state)) return;
      // Cleared before resuming, because the body may reach its next wait and set it again before
      // `resume` returns.
      state.waiting = false;
      state.handle.resume();
    });
  }
}

}  // namespace

// Runs in the promise's constructor, so the state is there when `get_return_object` fills in the
// handle, before the body begins.
void Sequence::promise_type::Begin(const Component* owner) {
  state = sequences.emplace_back(std::make_shared<SequenceState>());
  state->Adopt(owner ? Ref<Component>(const_cast<Component*>(owner)) : runningOwner.As<Component>());
}

Sequence Sequence::promise_type::get_return_object() {
  state->handle = Handle::from_promise(*this);
  Sequence sequence;
  sequence._state = state;
  return sequence;
}

void Sequence::promise_type::return_void() { state->ended = true; }

void Sequence::promise_type::unhandled_exception() {
  state->ended = true;
  Guarded(state->owner, [] { throw; });
}

bool Sequence::running() const { return _state && _state->running(); }

void Sequence::Stop() {
  // A sequence that stops itself runs on to its next wait and is not resumed after that.
  if (_state) _state->ended = true;
}

void Sequence::await_suspend(Handle waiter) const {
  // The condition holds the other's state, not the `Sequence`, which may be a temporary.
  Until([other = _state] { return !other->running(); }).await_suspend(waiter);
}

void Wait::await_suspend(Sequence::Handle waiter) const {
  SequenceState& state = *waiter.promise().state;
  if (state.owner && !state.owner->object()->activeInHierarchy()) state.ended = true;
  state.waiting = true;
  state.kind = _kind;
  // A wait of 0.5 begun at 10 is due at 10.49999, so a frame at 10.499995 is not too early.
  state.due = (_kind == Kind::Real ? Time::RealNow() : Time::Now()) + _seconds - kSlack;
  state.frame = Time::Frame();
  state.condition = _condition;
}

namespace scheduler {

void ResumeTimed() {
  ResumeThose([](const SequenceState& state) {
    if (state.kind == Wait::Kind::Condition) return state.condition();
    // `NextFrame` is a real wait of zero seconds and so due already; this test is what holds it
    // back.
    if (state.frame == Time::Frame()) return false;
    return (state.kind == Wait::Kind::Scaled && Time::Now() >= state.due) ||
           (state.kind == Wait::Kind::Real && Time::RealNow() >= state.due);
  });
}

void ResumeAfterStep() {
  ResumeThose([](const SequenceState& state) { return state.kind == Wait::Kind::Step; });
}

void ResumeAtEndOfFrame() {
  ResumeThose([](const SequenceState& state) { return state.kind == Wait::Kind::EndOfFrame; });
}

void Sweep() {
  // The list is emptied first, since destroying a frame runs the destructors of its locals, and a
  // sequence begun there must land in the new list.
  for (const auto& state : std::exchange(sequences, {})) {
    if (state->running()) {
      sequences.push_back(state);
    } else {
      state->ended = true;
      state->condition = {};
      // Allowed only on a suspended coroutine, hence the ban on sweeping from inside one.
      state->handle.destroy();
    }
  }
}

void EndUnowned() {
  for (const auto& state : sequences) state->ended |= state->owner.id() == 0;
}

}  // namespace scheduler
}  // namespace dawdle
