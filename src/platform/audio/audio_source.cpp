/*
 * Connects scene components to the mixer: a source holds the ids of its voices, and the mixer does
 * the playing. A source joins the shared list the first time it is enabled and leaves it once its
 * reference is empty. SendSources passes the fields on to the voices, and ReceiveSources brings
 * back positions and forgets voices that have ended.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_frame.h"
#include "platform/core/math.h"
#include "platform/core/per_run.h"

namespace dawdle {
namespace {

/// Every source that has ever been enabled and still exists.
PerRun<std::vector<Ref<AudioSource>>> sources;

}  // namespace

void AudioSource::Play() {
  if (!running()) return;
  // Resuming needs a pause, a voice that still exists and an unchanged clip. The exchange comes
  // first, so the pause is cleared even when the clip was swapped and a new voice starts below.
  if (std::exchange(_paused, false) && _main.id != 0 && clip == _mainClip) return;
  // With nothing playing the id is 0, which matches no voice because the mixer's ids begin at 1.
  AudioFrame::mixer().Stop(_main.id);
  _main.id = AudioFrame::StartVoice(clip);
  _mainClip = clip;
  _position = 0;
}

void AudioSource::Play(AudioClip newClip) {
  clip = std::move(newClip);
  // Clearing the pause first keeps Play from resuming when the new clip equals the paused one.
  _paused = false;
  Play();
}

void AudioSource::PlayFrom(float seconds) {
  if (!running()) return;
  _paused = false;
  AudioFrame::mixer().Stop(_main.id);
  const int from = static_cast<int>(seconds * kSampleRate);
  _main.id = AudioFrame::StartVoice(clip, from);
  _mainClip = clip;
  // Wraps as Mixer::Start does, negative values included: in a clip of 100 samples, -30 becomes 70
  // and 250 becomes 50. An empty clip would divide by zero, so it gives 0.
  _position = clip.sampleCount() > 0 ? (from % clip.sampleCount() + clip.sampleCount()) % clip.sampleCount() : 0;
}

void AudioSource::PlayIfIdle() {
  if (!isPlaying()) Play();
}

void AudioSource::PlayOneShot(const AudioClip& sound, float volumeScale) {
  if (running() && sound) _oneShots.push_back({AudioFrame::StartVoice(sound), volumeScale});
}

void AudioSource::Stop() {
  // Forgetting the ids here makes isPlaying false at once, while the mixer still fades the voices
  // out.
  AudioFrame::mixer().Stop(std::exchange(_main.id, 0));
  for (const Sound& sound : std::exchange(_oneShots, {})) AudioFrame::mixer().Stop(sound.id);
  _position = 0;
  _paused = false;
}

// An idle source stays unpaused. The first operand keeps a second Pause from undoing the first,
// since isPlaying is false during a pause.
void AudioSource::Pause() { _paused = _paused || isPlaying(); }
void AudioSource::Resume() { _paused = false; }

void AudioSource::OnEnable() {
  // Disabling does not unlist a source, so the flag prevents a duplicate entry when it is enabled
  // again.
  if (!std::exchange(_listed, true)) sources->push_back(this);
  if (playOnWake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Send() {
  volume = Clamp01(volume);
  const auto send = [this](const Sound& sound, bool looping) {
    // Muting sends volume 0 rather than a pause, so the sound runs on unheard. The pause flag goes
    // to the one-shots as well.
    AudioFrame::mixer().Set(sound.id, {mute ? 0 : volume * sound.volumeScale, pitch, pan, looping, _paused});
  };
  if (_main.id != 0) send(_main, loop);
  for (const Sound& sound : _oneShots) send(sound, false);
}

void AudioSource::Receive() {
  const Mixer& mixer = AudioFrame::mixer();
  if (_main.id != 0) {
    const auto position = mixer.Position(_main.id);
    _position = position.value_or(0);
    if (!position) _main.id = 0;
  }
  std::erase_if(_oneShots, [&](const Sound& sound) { return !mixer.Position(sound.id); });
}

void AudioFrame::SendSources() {
  std::erase_if(*sources, [](const Ref<AudioSource>& source) { return !source; });
  for (const auto& source : *sources) source->Send();
}

void AudioFrame::ReceiveSources() {
  for (const auto& source : *sources) source->Receive();
}

}  // namespace dawdle
