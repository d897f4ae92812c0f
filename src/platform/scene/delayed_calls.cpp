/*
 * Keeps the components' delayed and repeating calls in one list and runs those that are due.
 * Cancelling only empties an entry's owner, and `RunDelayedCalls` erases such entries after its
 * walk, so indices hold while callbacks run.
 */
#include <deque>

#include "platform/core/time.h"
#include "platform/scene/component.h"
#include "platform/scene/scheduler.h"

namespace dawdle {
namespace {

struct DelayedCall {
  Ref<Component> owner;  ///< Emptied when the call is over.
  std::string name;
  double due;
  float period;
  std::function<void()> call;
};

// A deque, so that a call stays where it is while it adds others.
std::deque<DelayedCall> calls;

}  // namespace

void Component::Every(std::string name, float firstDelay, float period, std::function<void()> call) {
  calls.push_back({this, std::move(name), Time::Now() + firstDelay - 1e-5, period, std::move(call)});
}

void Component::CancelCalls(std::string_view name) {
  for (DelayedCall& call : calls) {
    if (call.owner.id() == id() && (name.empty() || call.name == name)) call.owner = {};
  }
}

bool Component::HasCall(std::string_view name) const {
  return std::ranges::any_of(calls,
                             [&](const DelayedCall& call) { return call.owner.id() == id() && call.name == name; });
}

void scheduler::RunDelayedCalls() {
  // Counted beforehand, so a call added by a callback waits for the next run, even with no delay.
  for (size_t i = 0, count = calls.size(); i < count; ++i) {
    DelayedCall& call = calls[i];
    const Ref<Component> owner = call.owner;
    if (!owner || owner->paused() || Time::Now() < call.due) continue;
    if (call.period > 0) {
      // Counts from the due time, not from now: due at 1.0 with period 0.5 and run at 1.2, it is
      // next due at 1.5.
      call.due += call.period;
    } else {
      call.owner = {};
    }
    Guarded(owner, call.call);
  }
  std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

}  // namespace dawdle
