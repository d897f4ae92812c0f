/*
 * Reduces a short window of samples to one loudness number per frame and drives toys with it. The
 * shutter toy drops readings under its threshold before scaling by the sensitivity; the resizing
 * toys scale first and compare after. A strong enough blow sets a flag that halts listening, and a
 * timed sequence then puts the toy back and clears it.
 */
#include "toys/fidget/microphone/loudness.h"

namespace dawdle::microphone {
namespace {

/// Shows the slider's value with two decimals and returns it, as the new sensitivity.
float SensitivityFrom(const Ref<Slider>& slider, const Ref<Text>& value) {
  value->Show("{:.2f}", slider->value());
  return slider->value();
}

}  // namespace

void AudioLoudnessDetection::Failed(std::string_view message) {
  // Once: without a microphone every frame would fail alike.
  if (!std::exchange(_failureLogged, true)) Log::Warning("Exception : {}", message);
}

void AudioLoudnessDetection::MicroPhoneToAudioClip() {
  microphoneClip = Microphone::Start(kClipSeconds);
  if (!microphoneClip) Failed("no microphone could be opened");
}

float AudioLoudnessDetection::GetLoudnessFromMicrophone() {
  if (!microphoneClip || !Microphone::isCapturing()) {
    Failed("the microphone is not capturing");
    return 0;
  }
  return GetLoudnessFromAudioClip(Microphone::position(), microphoneClip);
}

float AudioLoudnessDetection::GetLoudnessFromAudioClip(int clipPosition, const AudioClip& clip) const {
  // Keeps the window inside the clip: at 1024 samples, position 1023 gives 0 and position 1024
  // reads samples 0 to 1023.
  if (!clip || sampleWindow <= 0 || clipPosition < sampleWindow || clipPosition > clip.sampleCount()) return 0;
  const std::span<const float> window = clip.samples().subspan(clipPosition - sampleWindow, sampleWindow);
  float total = 0;
  for (const float sample : window) total += std::abs(sample);
  return total / static_cast<float>(sampleWindow);
}

void FillValueFromMicrophone::OnValueChange() { loudnessSensitivity = SensitivityFrom(slider, value); }

void FillValueFromMicrophone::OnUpdate() {
  if (stop) return;
  try {
    Listen();
  } catch (const std::exception& failure) {
    Log::Warning("Exception : {}", failure.what());
  }
}

void FillValueFromMicrophone::Listen() {
  const float raw = detector->GetLoudnessFromMicrophone();
  if (raw < threshold) return;
  incrementValue = raw * loudnessSensitivity;
  // Measured from the full level each time, so weak breaths do not add up. At sensitivity 5, a
  // reading of 0.1 leaves 0.5 and moves a full shutter to 0.875, while 0.25 goes below zero and
  // completes.
  invert = temp - incrementValue;
  invert2 += (invert - invert2) * 0.25f;
  shutter->fillAmount = Clamp01(invert2);
  if (invert > 0) return;
  stop = true;
  shutter->fillAmount = 0;
  iceCreamFbx->SetActive(true);
  confetti->SetActive(true);
  VibrateHeavy();
  Reset();
}

Sequence FillValueFromMicrophone::Reset() {
  co_await Seconds(1.5f);
  uiTransition->SetActive(true);
  co_await Seconds(0.6f);
  iceCreamFbx->SetActive(false);
  shutter->fillAmount = 1;
  stop = false;
  incrementValue = 0, temp = 1, invert = 0, invert2 = 1;
  confetti->SetActive(false);
}

void ScaleWithLoudness::OnUpdate() {
  float loudness = RawLoudness() * loudnessSensitivity;
  // The cut comes after scaling: at sensitivity 100, a reading of 0.0005 becomes 0.05 and counts
  // as silence.
  if (loudness < threshold) loudness = 0;
  object()->SetLocalScale(minScale + (maxScale - minScale) * Clamp01(loudness));
}

void ScaleFromMicrophone::OnValueChange() { loudnessSensitivity = SensitivityFrom(slider, value); }

}  // namespace dawdle::microphone
