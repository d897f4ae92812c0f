/*
 * Mixes voices in two steps. Plan, under the lock, records where each audible voice is and how its
 * gain changes, then moves the voices on; Render later sums those records without touching the
 * mixer. Stop merely marks a voice, and the next Plan fades it out and removes it. The limiter
 * works separately on a finished stereo stream and carries its delay and gain from call to call.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace dawdle {
namespace {

constexpr int kGainRampFrames = 384;  // 8 ms
constexpr double kEdgeSamples = 24;   // Long enough not to click, short enough to leave an attack sharp.
constexpr int kMostVoices = 64;
constexpr std::array<float, 2> kSilent{};

/// Like std::clamp, but a NaN comes out as `low` instead of poisoning the mix.
float Within(float value, float low, float high) { return value > low ? std::min(value, high) : low; }

// The centre plays both sides in full, and panning turns the far side down: volume 0.8 with pan
// 0.5 gives 0.4 left and 0.8 right.
std::array<float, 2> StereoGain(const VoiceSettings& settings) {
  return {settings.volume * std::min(1.0f, 1 - settings.pan), settings.volume * std::min(1.0f, 1 + settings.pan)};
}

void AddStretch(const MixBlock::Stretch& stretch, int frames, std::span<float> out) {
  const auto samples = stretch.clip.samples();
  const int count = static_cast<int>(samples.size());
  // A block shorter than the ramp shortens it, so the last frame always reaches toGain, where the
  // voice's next stretch begins.
  const float rampStep = 1.0f / static_cast<float>(std::min(frames, kGainRampFrames));
  double position = stretch.position;
  for (int frame = 0; frame < frames; ++frame, position += stretch.step) {
    if (position >= count) {
      if (!stretch.loop) return;
      position = std::fmod(position, count);
    }
    const int index = static_cast<int>(position);
    // The last sample of a loop blends into the first one, so the seam is smooth; without a loop
    // it blends with itself.
    const float next = samples[index + 1 < count ? index + 1 : stretch.loop ? 0 : index];
    float value = samples[index] + (next - samples[index]) * static_cast<float>(position - index);
    const double edge = std::min(position, count - position);
    // Fades both ends of an unlooped clip: 6 samples from an end the factor is 0.25. The distance
    // is in clip samples, so at pitch 2 the fade lasts 12 frames.
    if (!stretch.loop && edge < kEdgeSamples) value *= static_cast<float>(edge / kEdgeSamples);
    const float ramp = std::min(1.0f, static_cast<float>(frame + 1) * rampStep);
    for (int side = 0; side < 2; ++side) {
      out[2 * frame + side] +=
          value * (stretch.fromGain[side] + (stretch.toGain[side] - stretch.fromGain[side]) * ramp);
    }
  }
}

}  // namespace

bool MixBlock::isReady() const {
  return std::ranges::all_of(stretches, [](const Stretch& stretch) { return stretch.clip.isReady(); });
}

void MixBlock::Render(std::span<float> out) const {
  std::ranges::fill(out, 0.0f);
  for (const Stretch& stretch : stretches) AddStretch(stretch, frames, out);
}

int Mixer::Start(const AudioClip& clip, int fromSample) {
  const std::scoped_lock lock(_mutex);
  // In an avalanche of sounds the oldest one that would end anyway makes room.
  if (std::ranges::count(_voices, false, &Voice::ending) >= kMostVoices) {
    // Voices are appended and erased in order, so the first match is the oldest. If all of them
    // loop, none gives way and the number goes past the limit.
    const auto oldest = std::ranges::find_if(_voices, [](const Voice& v) { return !v.ending && !v.settings.loop; });
    if (oldest != _voices.end()) oldest->ending = true;
  }
  // An empty clip gets an id but no voice: Position reports it as ended at once, and Plan never
  // takes a remainder by a length of 0.
  if (const int count = clip.sampleCount(); count > 0) {
    // Its gain ramps up from 0 as any voice's does, so a start inside the clip does not click.
    const int from = (fromSample % count + count) % count;
    _voices.push_back({.id = _lastId + 1, .clip = clip, .position = static_cast<double>(from)});
  }
  return ++_lastId;
}

void Mixer::Set(int id, VoiceSettings settings) {
  settings.volume = Within(settings.volume, 0, 1);
  settings.pitch = Within(settings.pitch, 0, 4);
  settings.pan = Within(settings.pan, -1, 1);
  const std::scoped_lock lock(_mutex);
  if (const auto voice = std::ranges::find(_voices, id, &Voice::id); voice != _voices.end()) voice->settings = settings;
}

void Mixer::Stop(int id) {
  const std::scoped_lock lock(_mutex);
  if (const auto voice = std::ranges::find(_voices, id, &Voice::id); voice != _voices.end()) voice->ending = true;
}

std::optional<int> Mixer::Position(int id) const {
  const std::scoped_lock lock(_mutex);
  const auto voice = std::ranges::find(_voices, id, &Voice::id);
  if (voice == _voices.end() || voice->ending) return std::nullopt;
  return static_cast<int>(voice->position);
}

void Mixer::SetMaster(bool muted, bool paused) {
  const std::scoped_lock lock(_mutex);
  _muted = muted;
  _paused = paused;
}

void Mixer::Plan(int frames, bool skipUnready, MixBlock& block) {
  block.frames = frames;
  block.stretches.clear();
  const std::scoped_lock lock(_mutex);
  for (Voice& voice : _voices) {
    const VoiceSettings& settings = voice.settings;
    // A held voice keeps its place. A muted, ending or unready one is silent too but still moves
    // on.
    const bool held = _paused || settings.paused || settings.pitch == 0;
    const bool silent = held || _muted || voice.ending || (skipUnready && !voice.clip.isReady());
    const auto target = silent ? kSilent : StereoGain(settings);
    // An unlooped clip at its very start skips the gain ramp, because the edge fade in AddStretch
    // already begins at 0. Both together would dull the attack.
    if (voice.position == 0 && !settings.loop) voice.gain = target;
    // A voice going silent still needs a stretch to fade out in; it is left out when both gains
    // are 0.
    if (voice.gain != kSilent || target != kSilent) {
      // Must come before the position moves, as the stretch starts at the old one. For a pause the
      // fade plays on past the held place, and resuming returns to it.
      block.stretches.push_back({voice.clip, voice.position, settings.pitch, settings.loop, voice.gain, target});
    }
    voice.gain = target;
    if (held) continue;
    // At pitch 1.5 a block of 512 frames uses up 768 samples.
    voice.position += static_cast<double>(settings.pitch) * frames;
    if (settings.loop) voice.position = std::fmod(voice.position, voice.clip.sampleCount());
  }
  // Ending voices can go now: their fade is already in the block, which has its own clip handle.
  std::erase_if(_voices, [](const Voice& voice) { return voice.ending || voice.position >= voice.clip.sampleCount(); });
}

// The gain follows the incoming peak while the output lags 64 frames behind, so the level is down
// when the peak comes out. Each frame closes 6/64 of the gap, which leaves about 0.2% of it after
// 64 frames.
void Limiter::Process(std::span<float> stereo) {
  constexpr float kAttack = 6.0f / kLookAhead;
  constexpr float kRelease = 1 / (0.12f * kSampleRate);
  constexpr int kHoldFrames = kSampleRate / 50;  // A whole period of the lowest sounds, so that they do not buzz.
  for (size_t i = 0; i < stereo.size(); i += 2) {
    const float peak = std::max(std::abs(stereo[i]), std::abs(stereo[i + 1]));
    if (peak * _target >= ceiling) {
      // A peak of 1.78 under a ceiling of 0.89 gives a target of 0.5. Later peaks are measured
      // with that target applied, so only one at or over the ceiling even then sets it anew.
      _target = ceiling / peak;
      _hold = kHoldFrames;
    } else if (_hold > 0) {
      --_hold;
    } else {
      _target += (1 - _target) * kRelease;
    }
    _gain += (_target - _gain) * kAttack;
    for (int side = 0; side < 2; ++side) {
      // One swap stores the new sample and takes out the one written 64 frames ago. The cursor
      // must move once per frame, after both sides.
      std::swap(stereo[i + side], _delay[2 * _cursor + side]);
      stereo[i + side] = std::clamp(stereo[i + side] * _gain, -1.0f, 1.0f);
    }
    _cursor = (_cursor + 1) % kLookAhead;
  }
}

}  // namespace dawdle
