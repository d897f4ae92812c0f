#pragma once

#include <string>

#include "platform/audio/audio_clip.h"

namespace dawdle {

struct SoundOptions {
  float volume = 1;  ///< 0..1.
  float pitch = 1;   ///< Playback speed, 0..4.
  float pan = 0;     ///< -1 left .. 1 right.
};

/// The mix as a whole. Sound runs on real time: the time scale does not touch it.
class Audio {
 public:
  enum class PauseReason { Background, Advert };

  /// Plays a clip to its end with no source, even across a scene load.
  static void Play(const AudioClip& clip, SoundOptions options = {});

  /// Silences everything, present and future; sounds keep running unheard. Lasts across scenes.
  static void SetMuted(bool muted);
  static bool isMuted();
  /// Holds every sound where it is for as long as any reason stands. The engine sees to Background itself.
  static void SetPaused(PauseReason reason, bool paused);
  static bool isPaused();

  /// The level, 0.1 to 0.89 (-1 dB, the default), that the limiter holds the whole mix under; anything else restores
  /// the default. For a scene whose sounds pile up, so that together they stay as loud as one of them. Lasts until set
  /// again.
  static void SetCeiling(float ceiling);
  static float ceiling();

  /// How many sounds have been started in this run, heard or not.
  static int soundsStarted();
  /// The loudest sample of the mix since the last call, 0..1.
  static float TakePeak();
  /// Keeps the mix from now on, if no device plays it. A recording carries on when the engine is restarted.
  static void StartRecording();
  /// Ends the recording and writes it as a 16-bit stereo WAV file. False if that failed.
  static bool SaveRecording(const std::string& path);
};

}  // namespace dawdle
