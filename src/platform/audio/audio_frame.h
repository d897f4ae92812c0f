// What the parts of the audio layer ask of each other.
#pragma once

#include "platform/audio/mixer.h"

namespace dawdle {

/// The steps of the audio phase.
struct AudioFrame {
  static Mixer& mixer();
  /// Counts the sound and gives it a voice; 0 for an empty clip.
  static int StartVoice(const AudioClip& clip, int fromSample = 0);

  static void SendSources();
  static void ReceiveSources();
  static void CaptureMicrophone(int sampleCount);
};

/// Brings up SDL's audio for playback or capture. False if there is none.
bool StartAudioSystem();

}  // namespace dawdle
