// The toys driven by loudness: the user blows or speaks into the microphone, or a clip plays, and the toy reacts.
#pragma once

#include "shell/shell.h"

namespace dawdle::microphone {

/// Captures the first microphone into a looping clip and measures the mean absolute sample of a short window.
class AudioLoudnessDetection : public Component {
 public:
  static constexpr float kClipSeconds = 20;

  int sampleWindow = 64;  ///< Samples averaged.

  /// At the capture's current position; 0 on any failure.
  float GetLoudnessFromMicrophone();
  /// The mean absolute value of the `sampleWindow` samples of `clip` that end just before `clipPosition`; 0 while
  /// fewer than that lie before it.
  float GetLoudnessFromAudioClip(int clipPosition, const AudioClip& clip) const;
  void MicroPhoneToAudioClip();

 private:
  void OnWake() override { MicroPhoneToAudioClip(); }
  void Failed(std::string_view message);

  AudioClip microphoneClip;
  bool _failureLogged = false;
};

/// A shutter that empties as the user blows; a blow strong enough by itself completes it, shows the reward and resets
/// the toy after about two seconds.
class FillValueFromMicrophone : public Component {
 public:
  Ref<Slider> slider;
  Ref<Text> value;
  Ref<Image> shutter;
  Ref<Object> iceCreamFbx;
  Ref<Object> confetti;
  Ref<Object> uiTransition;
  Ref<AudioLoudnessDetection> detector;
  float loudnessSensitivity = 0.2f;  ///< Taken from the slider when the toy starts.
  float threshold = 0.1f;            ///< The least raw loudness that counts.

  /// Shows the slider's value and makes it the sensitivity.
  void OnValueChange();
  bool completed() const { return stop; }

 private:
  void OnStart() override { OnValueChange(); }
  void OnUpdate() override;
  /// The steps of a frame, whose failures are logged.
  void Listen();
  Sequence Reset();

  float incrementValue = 0;  ///< The last scaled loudness.
  float temp = 1;            ///< The full level.
  float invert = 0;          ///< The level left in this frame.
  /// The smoothed level that the shutter shows. It starts full, as the shutter does, so that the first breath lowers
  /// it by a quarter of the way rather than to a quarter.
  float invert2 = 1;
  bool stop = false;  ///< Completed; waits for its reset.
};

/// Scales its object between two sizes with the loudness of the microphone, or with that of a playing clip.
class ScaleWithLoudness : public Component {
 public:
  Vec3 minScale{1}, maxScale{2};
  Ref<AudioLoudnessDetection> detector;
  float loudnessSensitivity = 100;
  float threshold = 0.1f;  ///< Of the scaled loudness.

 protected:
  virtual float RawLoudness() = 0;

 private:
  void OnUpdate() override;
};

class ScaleFromMicrophone : public ScaleWithLoudness {
 public:
  Ref<Slider> slider;
  Ref<Text> value;

  /// Shows the slider's value and makes it the sensitivity. Not called at the start: until the slider first moves the
  /// sensitivity is the scene's.
  void OnValueChange();

 private:
  float RawLoudness() override { return detector->GetLoudnessFromMicrophone(); }
};

class ScaleFromAudioClip : public ScaleWithLoudness {
 public:
  Ref<AudioSource> source;

 private:
  float RawLoudness() override { return detector->GetLoudnessFromAudioClip(source->samplePosition(), source->clip); }
};

}  // namespace dawdle::microphone
