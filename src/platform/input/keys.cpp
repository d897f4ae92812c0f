/*
 * Gathers key changes, typed text and wheel notches as they are fed in, and publishes them once in
 * each Input phase, so that the queries give steady answers until the next one.
 */
#include <bitset>
#include <vector>

#include "platform/core/per_run.h"
#include "platform/input/feed.h"
#include "platform/scene/frame.h"

namespace dawdle {
namespace {

using KeySet = std::bitset<256>;

struct State {
  std::vector<std::pair<Key, bool>> queue;
  KeySet held, changed;
  std::string typed, typedNext;
  float wheel = 0, wheelNext = 0;
};

PerRun<State> state;

// The mask keeps the index inside the bitset.
size_t Slot(Key key) { return static_cast<size_t>(key) & 255; }

// Arrow keys, from 128 up, pass at the second test and never reach isalnum.
bool Seen(Key key) { return Engine::options().debugKeys || Slot(key) > 127 || !std::isalnum(static_cast<int>(key)); }

void ReadKeys() {
  State& s = *state;
  s.changed.reset();
  // A key changes once a frame; what it does after that waits.
  std::erase_if(s.queue, [&](const std::pair<Key, bool>& event) {
    const size_t slot = Slot(event.first);
    if (s.changed[slot]) return false;
    // A repeated press finds the key already held, so it is used up without counting as a change.
    s.changed[slot] = s.held[slot] != event.second;
    s.held[slot] = event.second;
    return true;
  });
  // Taking the text and leaving an empty string shows each piece for one frame only.
  s.typed = std::exchange(s.typedNext, {});
  s.wheel = std::exchange(s.wheelNext, 0);
}

const Hook kRead(Phase::Input, ReadKeys);

}  // namespace

void feed::SetKey(Key key, bool down) { state->queue.emplace_back(key, down); }
void feed::Type(std::string_view text) { state->typedNext += text; }
void feed::Wheel(float notches) { state->wheelNext += notches; }

bool Input::KeyHeld(Key key) { return Seen(key) && state->held[Slot(key)]; }
// Held and changed means pressed in this frame; KeyUp is changed but not held.
bool Input::KeyDown(Key key) { return KeyHeld(key) && state->changed[Slot(key)]; }
bool Input::KeyUp(Key key) { return Seen(key) && !state->held[Slot(key)] && state->changed[Slot(key)]; }
const std::string& Input::TypedText() { return state->typed; }
float Input::Wheel() { return state->wheel; }

}  // namespace dawdle
