/*
 * Records tracks, poses and timed cues in an `Animation`, and plays one back through
 * `AnimationPlayer`. Players enter a shared list on construction, and a hook on the animation
 * phase advances those that are playing. `Advance` moves the time, shows the values there, then
 * fires the cues passed. Cues may destroy the player or begin another animation, so `alive()` and
 * the `_interruptions` counter are checked before going on.
 */
#include "platform/animation/keyframes.h"

#include "platform/core/time.h"
#include "platform/scene/frame.h"

namespace dawdle {
namespace {

/// Frames that add up to a length must reach it, however they round.
constexpr float kSlack = 1e-4f;

std::vector<Ref<AnimationPlayer>> players;

const Hook kAdvance(Phase::Animation, AnimationPlayer::AdvanceAll);

}  // namespace

Animation& Animation::Position(Ref<Object> object, const Curve<Vec3>& keys) {
  return Track(Channel::Position(object, Channel::Space::Local), keys);
}
Animation& Animation::Rotation(Ref<Object> object, const Curve<Vec3>& degrees) {
  return Track(Channel::Rotation(object, Channel::Space::Local), degrees);
}
Animation& Animation::Scale(Ref<Object> object, const Curve<Vec3>& keys) { return Track(Channel::Scale(object), keys); }
Animation& Animation::Size(Ref<Object> object, const Curve<float>& keys) { return Track(Channel::Scale(object), keys); }

// Both bounds are divided by the length because poses receive normalised time. In a 2 s animation,
// 0.5 until 1 shows the object for t from 0.25 up to, but not including, 0.5.
Animation& Animation::Shown(Ref<Object> object, float from, float until) {
  return Pose([=, length = _length](float t) {
    if (object) object->SetActive(t >= from / length && t < until / length);
  });
}

Animation& Animation::Pose(std::function<void(float)> pose) {
  _poses.push_back(std::move(pose));
  return *this;
}

// The upper bound puts a cue after those already at the same time, so equal times fire in the
// order added. Times past the end are pulled back to it.
Animation& Animation::At(float time, std::function<void()> call) {
  time = Clamp(time, 0, _length);
  _cues.insert(std::ranges::upper_bound(_cues, time, {}, &Cue::time), {time, std::move(call)});
  return *this;
}

Animation& Animation::Loop() {
  _loops = true;
  return *this;
}

Animation& Animation::Then(std::string state, float fadeSeconds) {
  _next = std::move(state);
  _nextFade = fadeSeconds;
  return *this;
}

AnimationPlayer::AnimationPlayer() { players.emplace_back(this); }

// Walks by index with a copied handle and a count taken beforehand: a callback may construct a
// player, which grows the vector and could move its elements. Such a player waits until the next
// frame.
void AnimationPlayer::AdvanceAll() {
  for (size_t i = 0, count = players.size(); i < count; ++i) {
    const Ref<AnimationPlayer> player = players[i];
    if (!player || !player->_playing || !player->running() || player->paused()) continue;
    const float seconds = (player->unscaled ? Time::UnscaledDelta() : Time::Delta()) * player->speed;
    if (seconds != 0) Guarded(player, [&] { player->Advance(seconds); });
  }
  std::erase_if(players, [](Ref<AnimationPlayer> player) { return !player; });
}

// Keeps a pointer, so `animation` must stay in place while it is played. A cue exactly at `time`
// still fires, earlier ones do not.
void AnimationPlayer::Begin(const Animation& animation, float time, float fadeSeconds) {
  _animation = &animation;
  _time = Clamp(time, 0, animation._length);
  _nextCue = std::ranges::lower_bound(animation._cues, _time, {}, &Animation::Cue::time) - animation._cues.begin();
  _playing = true;
  ++_interruptions;

  _fade = 0;
  _fadeLength = fadeSeconds;
  _fadeFrom.clear();
  for (const auto& track : animation._tracks) {
    // A lost target gets a placeholder, which keeps the indices in step with the tracks.
    if (fadeSeconds > 0) _fadeFrom.push_back(track.channel.subject.target ? track.channel.get() : Vec4(0));
  }
  if (running()) Show();
}

void AnimationPlayer::OnEnable() {
  if (_playing) Show();
}

void AnimationPlayer::Show() {
  const Animation& animation = *_animation;
  const float t = normalizedTime();
  for (size_t i = 0; i < animation._tracks.size(); ++i) {
    const auto& [channel, sample] = animation._tracks[i];
    if (!channel.subject.target) continue;
    const Vec4 value = channel.Encode(sample(_time));
    const bool fading = _fade < _fadeLength && i < _fadeFrom.size();
    channel.set(fading ? channel.Mix(_fadeFrom[i], value, SmoothStep(0, _fadeLength, _fade)) : value);
  }
  for (const auto& pose : animation._poses) pose(t);
}

// The slack lets a cue fire when rounding leaves the time a hair short of it. The index moves on
// before the call, so no cue repeats within a pass.
bool AnimationPlayer::FireCues(float until) {
  const int interruptions = _interruptions;
  while (_nextCue < _animation->_cues.size() && _animation->_cues[_nextCue].time <= until + kSlack) {
    _animation->_cues[_nextCue++].call(this);
    if (!alive() || _interruptions != interruptions) return false;
  }
  return true;
}

// A step over the end first shows the end and fires the remaining cues, then wraps. A 0.4 s loop
// going from 0.38 by 0.05 shows 0.4 and continues at 0.03.
void AnimationPlayer::Advance(float seconds) {
  const float length = _animation->_length;
  const float reached = _time + seconds;
  const bool atEnd = seconds > 0 && reached >= length - kSlack;
  const int interruptions = _interruptions;
  _time = atEnd ? length : _animation->_loops ? Repeat(reached, length) : std::max(reached, 0.f);
  _fade += std::abs(seconds);
  Show();
  if (!alive() || _interruptions != interruptions) return;
  if (seconds < 0) {
    _nextCue =
        std::ranges::lower_bound(_animation->_cues, _time, {}, &Animation::Cue::time) - _animation->_cues.begin();
    return;
  }
  if (!FireCues(_time) || !atEnd) return;

  if (_animation->_loops) {
    _time = std::fmod(std::max(reached - length, 0.f), length);
    _nextCue = 0;
  } else if (_fade >= _fadeLength) {
    // Reached only when the fade is over too; until then the last values are shown again each
    // frame. Cleared before `OnEnded`, which may therefore begin another animation.
    _playing = false;
    OnEnded();
  }
}

}  // namespace dawdle
