#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace dawdle {

/// Plays one clip at a time, and any number of one-shots over it. All of them stop, without a click, when the source is
/// disabled, hidden or destroyed. The fields may be changed at any time and are heard in the same frame.
class AudioSource : public BuiltIn {
 public:
  AudioSource() = default;
  explicit AudioSource(AudioClip initialClip) : clip(std::move(initialClip)) {}

  AudioClip clip;    ///< Takes effect at the next Play.
  float volume = 1;  ///< Brought back into 0..1 every frame.
  float pitch = 1;   ///< Playback speed, 0..4.
  float pan = 0;     ///< -1 left .. 1 right.
  bool loop = false;
  bool mute = false;
  bool playOnWake = false;  ///< Plays each time the source becomes active.

  /// Starts `clip` from its beginning, cutting what was playing; after Pause it carries on instead. Does nothing on a
  /// hidden or disabled source.
  void Play();
  /// Sets `clip` and plays it from its beginning.
  void Play(AudioClip newClip);
  /// Plays unless something is still playing.
  void PlayIfIdle();
  /// Starts `clip` `seconds` in, wrapped into its length, cutting what was playing: a loop that restarts at a new
  /// place each time does not begin the same way every time.
  void PlayFrom(float seconds);
  /// Plays `sound` over whatever else is playing, at `volumeScale` times the source's volume.
  void PlayOneShot(const AudioClip& sound, float volumeScale = 1);
  /// Stops the one-shots too.
  void Stop();
  void Pause();
  void Resume();

  /// One-shots count; a paused source is not playing. Changes by itself only between frames.
  bool isPlaying() const { return !_paused && (_main.id != 0 || !_oneShots.empty()); }
  /// The place in the clip that is playing; 0 when stopped.
  int samplePosition() const { return _position; }
  float time() const { return static_cast<float>(_position) / kSampleRate; }

 private:
  friend struct AudioFrame;
  struct Sound {
    int id = 0;
    float volumeScale = 1;
  };

  void OnEnable() override;
  void OnDisable() override;
  /// Hands the fields to the mixer.
  void Send();
  /// Learns from the mixer what has ended.
  void Receive();

  Sound _main;
  AudioClip _mainClip;
  std::vector<Sound> _oneShots;
  int _position = 0;
  bool _paused = false;
  bool _listed = false;
};

}  // namespace dawdle
