#include "platform/audio/audio_output.h"

#include <SDL.h>
#include <dlfcn.h>

#include <atomic>
#include <deque>
#include <set>
#include <utility>

#include "platform/audio/audio_frame.h"
#include "platform/audio/wav_file.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/frame.h"

namespace dawdle {
namespace {

constexpr int kDeviceFrames = 512;
/// A clip up to this long takes a few milliseconds to make, which is better spent at once than heard late.
constexpr float kShortClipSeconds = 2.5f;

/// Outlives a run, so that one recording can span a restart.
std::optional<std::vector<int16_t>> recording;

/// The mixer and where its sum goes. A sound card pulls the sum on its own thread; without one, each frame mixes its
/// own share.
class Output {
 public:
  Output() = default;
  Output(const Output&) = delete;
  ~Output() {
    if (_device != 0) SDL_CloseAudioDevice(_device);
  }

  void OpenDevice() {
    const SDL_AudioSpec wanted{.freq = kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kDeviceFrames,
                               .callback = Fill,
                               .userdata = this};
    if (StartAudioSystem()) _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (_device == 0) return Log::Warning("No sound: {}", SDL_GetError());
    SDL_PauseAudioDevice(_device, 0);
  }

  bool hasDevice() const { return _device != 0; }

  /// Returns how many samples a frame of `seconds` holds.
  int Advance(float seconds) {
    _owed += double{seconds} * kSampleRate;
    const int frames = static_cast<int>(std::lround(_owed));
    _owed -= frames;
    if (_device != 0 && SDL_GetAudioDeviceStatus(_device) == SDL_AUDIO_STOPPED) {
      Log::Warning("No sound: the device was disconnected");
      SDL_CloseAudioDevice(std::exchange(_device, 0));
    }
    if (_device == 0 && frames > 0) {
      // Blocks wait their turn while a clip is being made, so no frame stalls and the result is the same every time.
      mixer.Plan(frames, false, _backlog.emplace_back());
      while (!_backlog.empty() && _backlog.front().isReady()) RenderOldest();
    }
    return frames;
  }

  void Flush() {
    while (!_backlog.empty()) RenderOldest();
  }

  Mixer mixer;
  std::set<Audio::PauseReason> pauses;
  bool muted = false;
  int started = 0;
  std::atomic<float> peak = 0;
  std::atomic<float> ceiling = Limiter::kFullCeiling;

 private:
  static void Fill(void* self, Uint8* stream, int bytes) {
    auto& output = *static_cast<Output*>(self);
    const std::span out(reinterpret_cast<float*>(stream), bytes / sizeof(float));
    output.mixer.Plan(static_cast<int>(out.size() / 2), true, output._deviceBlock);
    output.Render(output._deviceBlock, out);
  }

  void Render(const MixBlock& block, std::span<float> out) {
    block.Render(out);
    // After one empty block the limiter holds nothing but silence.
    if (std::exchange(_idle, block.stretches.empty()) && _idle) return;
    _limiter.ceiling = ceiling;
    _limiter.Process(out);
    float most = 0;
    for (const float sample : out) most = std::max(most, std::abs(sample));
    if (most > peak) peak = most;
  }

  void RenderOldest() {
    _scratch.resize(2 * static_cast<size_t>(_backlog.front().frames));
    Render(_backlog.front(), _scratch);
    _backlog.pop_front();
    if (!recording) return;
    for (const float sample : _scratch) recording->push_back(static_cast<int16_t>(std::lround(sample * INT16_MAX)));
  }

  SDL_AudioDeviceID _device = 0;
  MixBlock _deviceBlock;
  std::deque<MixBlock> _backlog;
  std::vector<float> _scratch;
  Limiter _limiter;
  double _owed = 0;
  bool _idle = true;
};

std::optional<Output> current{std::in_place};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

const Hook kStart(Phase::Startup, [] {
  if (!Engine::options().headless) current->OpenDevice();
});

const Hook kFocus(Phase::Focus, [] { Audio::SetPaused(Audio::PauseReason::Background, !Engine::focused()); });

const Hook kMix(Phase::Audio, [] {
  AudioFrame::SendSources();
  AudioFrame::CaptureMicrophone(current->Advance(Time::UnscaledDelta()));
  AudioFrame::ReceiveSources();
});

const Hook kStop(Phase::Shutdown, [] {
  if (recording) current->Flush();
  current.emplace();
});

}  // namespace

bool StartAudioSystem() {
  // ALSA explains at length, on the terminal, that a machine has no sound card.
  if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
    reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
  }
  return SDL_WasInit(SDL_INIT_AUDIO) != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

Mixer& AudioFrame::mixer() { return current->mixer; }

int AudioFrame::StartVoice(const AudioClip& clip, int fromSample) {
  if (!clip) return 0;
  if (current->hasDevice() && !clip.isReady() && clip.length() <= kShortClipSeconds) clip.samples();
  ++current->started;
  return current->mixer.Start(clip, fromSample);
}

void Audio::Play(const AudioClip& clip, SoundOptions options) {
  // Held back, it would sound long after its cause; and at pitch 0 it would never end.
  if (isPaused() || !(options.pitch > 0)) return;
  current->mixer.Set(AudioFrame::StartVoice(clip), {options.volume, options.pitch, options.pan});
}

void Audio::SetMuted(bool muted) {
  current->muted = muted;
  current->mixer.SetMaster(muted, isPaused());
}

void Audio::SetPaused(PauseReason reason, bool paused) {
  if (paused) {
    current->pauses.insert(reason);
  } else {
    current->pauses.erase(reason);
  }
  current->mixer.SetMaster(isMuted(), isPaused());
}

void Audio::SetCeiling(float ceiling) {
  current->ceiling = ceiling >= 0.1f ? std::min(ceiling, Limiter::kFullCeiling) : Limiter::kFullCeiling;
}

float Audio::ceiling() { return current->ceiling; }

bool Audio::isMuted() { return current->muted; }
bool Audio::isPaused() { return !current->pauses.empty(); }
int Audio::soundsStarted() { return current->started; }

float Audio::TakePeak() {
  current->Flush();
  return current->peak.exchange(0);
}

void Audio::StartRecording() {
  current->Flush();
  recording.emplace();
}

bool Audio::SaveRecording(const std::string& path) {
  current->Flush();
  const auto samples = std::exchange(recording, std::nullopt);
  return samples && WriteWav(path, *samples);
}

}  // namespace dawdle
