#pragma once

#include "platform/audio/audio_clip.h"

namespace dawdle {

/// Capture from the first microphone. Holding Space blows into it, so it works on a machine without one too.
class Microphone {
 public:
  /// Returns a clip of `seconds` that is written round and round. Capture ends with the scene; a second call while it
  /// runs returns the same clip.
  static AudioClip Start(float seconds = 20);
  static void Stop();
  static bool isCapturing();
  /// The sample of the clip that will be written next.
  static int position();
  /// Whether a real microphone exists; if not, a scene should tell the user about Space.
  static bool HasDevice();

  /// From now on the capture has this mean absolute value, 0..1; 0 ends the simulation.
  static void Simulate(float loudness);

 private:
  friend struct AudioFrame;
  static void Capture(int sampleCount);
};

}  // namespace dawdle
