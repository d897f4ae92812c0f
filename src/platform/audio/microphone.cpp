/*
 * Fills a clip as a ring with what the microphone hears plus generated noise standing for a blow.
 * Start creates the clip and tries to open a device, Capture adds samples for a stretch of time,
 * and Stop resets everything. The shared capture state counts as running exactly while it holds a
 * clip, so capture works without a device too.
 */
#include "platform/audio/microphone.h"

#include <SDL.h>

#include "platform/audio/audio_frame.h"
#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/scene/frame.h"

namespace dawdle {
namespace {

constexpr float kBlowLoudness = 0.6f;
constexpr float kBlowRiseSeconds = 0.8f;
constexpr float kBlowFallSeconds = 0.15f;

struct CaptureState {
  AudioClip clip;
  SDL_AudioDeviceID device = 0;
  int position = 0;
  float blow = 0;
  Dice dice;
} capture;

// Kept apart from the capture state, so a simulated loudness survives Stop and may be set before
// Start.
PerRun<float> simulated;

SDL_AudioDeviceID OpenDevice() {
  if (!Microphone::HasDevice()) return 0;
  const SDL_AudioSpec wanted{.freq = kSampleRate, .format = AUDIO_F32SYS, .channels = 1, .samples = 512};
  // The null callback selects SDL's queue, which Heard empties. Allowing no format changes makes
  // SDL convert to mono floats at kSampleRate, so the queued bytes can be read as samples.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 1, &wanted, nullptr, 0);
  if (device == 0) {
    Log::Warning("No microphone: {}", SDL_GetError());
  } else {
    // SDL opens a device paused; without this the queue would stay empty.
    SDL_PauseAudioDevice(device, 0);
  }
  return device;
}

/// What the device has heard since the last frame, or a frame of silence without one.
std::vector<float> Heard(int sampleCount) {
  // A device that has been lost reports itself as stopped. Silence of the asked length then keeps
  // the ring moving, so the noise is still written.
  if (capture.device == 0 || SDL_GetAudioDeviceStatus(capture.device) == SDL_AUDIO_STOPPED) {
    return std::vector<float>(sampleCount);
  }
  std::vector<float> heard(SDL_GetQueuedAudioSize(capture.device) / sizeof(float));
  // Dequeuing returns the bytes really delivered, and the vector shrinks to that if it was less
  // than announced.
  heard.resize(SDL_DequeueAudio(capture.device, heard.data(), heard.size() * sizeof(float)) / sizeof(float));
  return heard;
}

const Hook kClose(Phase::SceneLeft, Microphone::Stop);

// Nothing is listened to in the background.
const Hook kFocus(Phase::Focus, [] {
  if (capture.device != 0) SDL_PauseAudioDevice(capture.device, Engine::focused() ? 0 : 1);
});

}  // namespace

AudioClip Microphone::Start(float seconds) {
  if (!capture.clip) {
    // The minimum of 0.1 s also covers zero and negative lengths, so the ring is never empty and
    // Capture can take a remainder by its size.
    capture.clip = AudioClip(std::vector<float>(static_cast<size_t>(std::max(seconds, 0.1f) * kSampleRate)));
    capture.device = OpenDevice();
  }
  return capture.clip;
}

void Microphone::Stop() {
  if (capture.device != 0) SDL_CloseAudioDevice(capture.device);
  capture = CaptureState();
}

bool Microphone::isCapturing() { return static_cast<bool>(capture.clip); }
int Microphone::position() { return capture.position; }
void Microphone::Simulate(float loudness) { simulated = Clamp01(loudness); }

bool Microphone::HasDevice() {
  return !Engine::options().headless && StartAudioSystem() && SDL_GetNumAudioDevices(1) > 0;
}

void Microphone::Capture(int sampleCount) {
  if (!capture.clip) return;
  const bool blowing = Input::KeyHeld(Key::Space);
  const float seconds = static_cast<float>(sampleCount) / kSampleRate;
  // The blow moves linearly: 0.4 s of holding Space brings it from 0 to 0.5, a loudness of 0.3,
  // and letting go then takes 0.075 s to reach 0.
  capture.blow =
      MoveTowards(capture.blow, blowing ? 1.0f : 0.0f, seconds / (blowing ? kBlowRiseSeconds : kBlowFallSeconds));
  // The louder of the two counts, not their sum.
  const float loudness = std::max(*simulated, capture.blow * kBlowLoudness);

  const std::span<float> samples = capture.clip.writableSamples();
  for (const float heard : Heard(sampleCount)) {
    // Only the sign is random, so that a window of any length measures the same loudness.
    const float noise = capture.dice.Int(0, 2) == 0 ? loudness : -loudness;
    samples[capture.position] = Clamp(heard + noise, -1, 1);
    // Advances by the samples heard, which with a real device may differ from sampleCount.
    capture.position = (capture.position + 1) % static_cast<int>(samples.size());
  }
}

void AudioFrame::CaptureMicrophone(int sampleCount) { Microphone::Capture(sampleCount); }

}  // namespace dawdle
