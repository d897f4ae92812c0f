/*
 * Keeps a shared list of tweens and writes each one's value to its channel, frame by frame. Create
 * appends to the list, AdvanceAll moves the clocks, PrimeAll shows given start values before
 * layout, and Sweep drops tweens that are no longer alive. Within a tween, Advance moves the clock
 * and Apply turns it into a value through the motion that Plan made. Callbacks run in between and
 * may stop, rewind or restart the tween, so whatever moves the clock from outside raises
 * _interruptions, and Advance returns once it sees a change.
 */
#include "platform/animation/tween_state.h"

#include "platform/core/time.h"
#include "platform/scene/frame.h"

namespace dawdle {
namespace {

/// Six frames of 1/60 s must end a tween of 0.1 s, however they round.
constexpr double kSlack = 1e-5;

std::vector<std::shared_ptr<TweenState>> tweens;

/// A tween whose channel throws would do so in every frame, so it ends.
template <class Call>
void Run(TweenState& tween, Call call) {
  // Starts as true because a throw skips the assignment in the lambda; only a call that returns
  // clears it.
  bool failed = true;
  Guarded(tween.channel.subject.target, [&] { call(), failed = false; });
  if (failed) tween.killed = true;
}

void Sweep() {
  std::erase_if(tweens, [](const auto& tween) { return !tween->alive(); });
}

void AdvanceAll() {
  // Tweens that callbacks add wait for the next frame.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    // Refers to the tween itself, not to its slot in the list, since a callback may add a tween
    // and make the vector reallocate.
    TweenState& tween = *tweens[i];
    if (!tween.playing || !tween.alive()) continue;
    const Ref<Object> object = tween.channel.subject.object;
    if (Engine::scenePaused() && object && !object->kept()) continue;
    Run(tween, [&] { tween.Advance((tween.unscaled ? Time::UnscaledDelta() : Time::Delta()) * tween.speed); });
  }
  Sweep();
}

void PrimeAll() {
  // The size is read anew each time, so tweens added while priming are primed in the same pass.
  for (size_t i = 0; i < tweens.size(); ++i) {
    TweenState& tween = *tweens[i];
    if (tween.playing && tween.alive()) Run(tween, [&] { tween.Prime(); });
  }
}

const Hook kAdvance(Phase::Animation, AdvanceAll, 1);
const Hook kPrime(Phase::Layout, PrimeAll, -100);
const Hook kSweep(Phase::SceneLeft, Sweep);

}  // namespace

std::shared_ptr<TweenState> TweenState::Create(Channel channel, float seconds, Planner plan) {
  if (!channel.subject.target) ThrowEmptyRef(channel.subject.target.id() != 0);
  auto tween = std::make_shared<TweenState>();
  tween->channel = std::move(channel);
  // Never zero, because the clock is divided by the duration.
  tween->duration = std::max(seconds, 1e-6f);
  tween->plan = std::move(plan);
  return tweens.emplace_back(std::move(tween));
}

std::vector<std::shared_ptr<TweenState>> TweenState::Of(const Subject& subject) {
  std::vector<std::shared_ptr<TweenState>> found;
  if (!subject.target) return found;
  for (const auto& tween : tweens) {
    const Subject& own = tween->channel.subject;
    if (tween->alive() && (own.target.id() == subject.target.id() || own.object.id() == subject.target.id())) {
      found.push_back(tween);
    }
  }
  return found;
}

// The end is a case of its own because fmod would give 0 there: with a duration of 2 and 3 passes,
// time 5 gives 0.5 and time 6 gives 1.
float TweenState::progress() const { return _time >= length() ? 1 : std::fmod(_time, duration) / duration; }

void TweenState::Plan() {
  // Rivals go first: stopping a wobble that is under way rewinds it, and only then is the channel
  // read as the rest value.
  if (wobble) SilenceRivals();
  _rest = _written = channel.get();
  _motion = plan(*this, from ? channel.Encode(*from) : _rest);
}

void TweenState::Apply() {
  // At the end the division would name a pass too many. Two yoyo passes of 1 s end at time 2 in
  // pass 1, which is odd, so t turns from 1 to 0 and the tween ends where it began.
  const int pass = _time >= length() ? passes - 1 : static_cast<int>(_time / duration);
  float t = progress();
  if (loop == Loop::Yoyo && pass % 2) t = 1 - t;
  t = pace ? pace(t) : Eased(ease, t);
  // Added after easing, so halfway through the third pass t is 2 plus the eased half.
  if (loop == Loop::Incremental && !wobble) t += pass;
  const Vec4 value = _motion(reversed ? 1 - t : t);
  if (!wobble) return channel.set(value);

  // A value other than the one last written means that something else moved the channel, so the
  // wobble now swings around the new value.
  if (const Vec4 now = channel.get(); now != _written) _rest = now;
  const Quat turned = channel.isRotation ? Channel::Unpack<Quat>(_rest) * Euler(Vec3(value)) : Quat();
  channel.set(channel.isRotation ? Channel::Pack(turned) : _rest + value);
  _written = channel.get();
}

void TweenState::Prime() {
  if (_motion || (!from && !reversed)) return;
  Plan();
  Apply();
}

void TweenState::Advance(float seconds) {
  Prime();
  if (seconds <= 0) return;
  // Taken after Prime and compared after each callback; a difference means that the clock read
  // below is no longer the one this call was moving.
  const int interruptions = _interruptions;
  auto call = [&](const OwnedCall& callback) {
    callback(channel.subject.target);
    return alive() && _interruptions == interruptions;
  };

  if (!_begun) {
    _waited += seconds;
    if (_waited <= delay + kSlack && delay > 0) return;
    // Only the time beyond the delay counts: with a delay of 0.5, a step of 0.02 that brings the
    // wait to 0.51 moves the clock by 0.01.
    seconds = std::min(seconds, _waited - delay);
    _begun = true;
    if (!call(onStart)) return;
    // A wobble plans again even if primed, as its rest value may have changed during the delay.
    if (!_motion || wobble) Plan();
  }

  const double before = _time;
  _time = std::clamp(_time + (backwards ? -seconds : seconds), 0.0, length());
  if (_time < kSlack && backwards) _time = 0;
  if (_time > length() - kSlack && !backwards) _time = length();
  Apply();
  if (!call(onUpdate)) return;

  const bool ended = !backwards && _time >= length();
  // With a duration of 0.5, going from 0.45 to 0.55 raises the floor from 0 to 1. The slack on
  // both sides keeps a boundary that was met a hair early from counting twice. Several boundaries
  // in one step count once, and playing backwards none.
  const bool passed = std::floor((_time + kSlack) / duration) > std::floor((before + kSlack) / duration);
  if ((passed || ended) && !call(onPass)) return;
  if (ended) return Finish();
  if (backwards && _time <= 0) Stop();
}

void TweenState::Finish() {
  _complete = true;
  playing = false;
  // Raised before the callback, so that a Restart or Stop inside onComplete shows as a further
  // change and the ending is skipped.
  const int interruptions = ++_interruptions;
  const Ref<Object> object = channel.subject.object;
  onComplete(channel.subject.target);
  if (_interruptions != interruptions) return;  // The callback started it again.
  killed = killed || !presetId;
  if (ending == Ending::Hide && object) object->SetActive(false);
  if (ending == Ending::Destroy) Destroy(object);
}

// Stops tweens on the same named channel of the object: those of another preset if this one is a
// preset too, and begun wobbles if this one wobbles. Without an object, Of finds nothing.
void TweenState::SilenceRivals() {
  if (channel.name.empty()) return;
  for (const auto& other : Of(channel.subject.object)) {
    if (other.get() == this || !other->playing || other->channel.name != channel.name) continue;
    const bool otherPreset = presetId && other->presetId && presetId != other->presetId;
    if (otherPreset || (wobble && other->wobble && other->_begun)) other->Stop();
  }
}

// Playing back from time 0 has nowhere to go and stops the tween, which kills it unless it is a
// preset. Playing forward does nothing once complete.
void TweenState::Play(bool toStart) {
  if (toStart ? _time <= 0 : _complete) {
    if (toStart) Stop();
    return;
  }
  if (presetId) SilenceRivals();
  backwards = toStart;
  _complete = false;
  playing = true;
}

void TweenState::ResetClock() {
  _time = _waited = 0;
  _begun = _complete = backwards = false;
  ++_interruptions;
}

void TweenState::Restart(bool afresh) {
  const bool returns = wobble || (loop == Loop::Yoyo && passes % 2 == 0);
  // Must be read before ResetClock sets both to zero.
  const bool underWay = _time > 0 && !_complete;
  ResetClock();
  // A tween that would have ended at its start is put back there before the motion is dropped;
  // otherwise the next Plan would take a halfway value as the start.
  if (_motion && (!afresh || (returns && underWay))) Apply();
  if (afresh) _motion = {};
  Play(false);
  Prime();
}

void TweenState::Rewind() {
  ResetClock();
  playing = false;
  if (_motion) Apply();
}

void TweenState::Complete() {
  // An endless tween has no last value to jump to.
  if (passes < 0) return Stop();
  if (_complete) return;
  if (!_motion) Plan();
  // Set here without calling onStart, so a tween completed during its delay skips that callback.
  _begun = true;
  _time = length();
  Apply();
  if (alive()) Finish();
}

void TweenState::Stop() {
  // A wobble returns to its value at time 0 instead of leaving the channel at an offset.
  if (wobble && _begun && !_complete) Rewind();
  playing = false;
  killed = killed || !presetId;
  ++_interruptions;
}

}  // namespace dawdle
