// The rules of the music toys.
#pragma once

#include "shell/shell.h"

namespace dawdle::music {

/// Sinks and sounds the keys, tagged "button", under up to nine fingers.
class PianoController : public Component {
 public:
  static constexpr float PressedOffset = 0.0902757f;

 private:
  void OnUpdate() override;
  void Press(int finger, Ref<Object> key);
  void Raise(int finger);

  std::array<Ref<Object>, 9> _heldKeys;  ///< By finger.
};

class PianoKeyInfo : public Component {
 public:
  int keyIndex = 0;
};

/// The head of a mallet: sounds the bars named "1" to "8" as it meets them.
class colliding : public Component {
 public:
  Ref<ParticleSystem> parti;

 private:
  void OnTriggerEnter(Ref<Collider> other) override;

  double _lastNote = -1;  ///< When the mallet last struck a bar.
};

/// The clips of the eight bars, lowest first.
std::array<AudioClip*, 8> NotesOf(SoundManagerXylophone& sounds);

/// Sounds the bar, tagged "Bee", that the pointer is held on.
class Xylo : public Component {
 public:
  Ref<ParticleSystem> Soundpart;
  Ref<Object> wrapParticle;

  void PlayParticle();

 private:
  void OnStep() override;
};

/// Replays its object's tween when pressed.
class InstrumentObject : public Component {
  void OnPointerDown() override { Tween::RestartAfresh(object()); }
};

/// Replays the tool's tween and sound while the device is jolted.
class ShakerActivity : public Component {
 public:
  Ref<Text> gyroData;
  Ref<Object> toolItem;

  static bool IsJolted();
  void SelectItem(Ref<Image> item);

 private:
  void OnUpdate() override;
};

/// Replays the tween and the sound of whatever is pressed.
class JoyPadController : public Component {
  void OnUpdate() override;
};

/// Only logs presses.
class Chimes : public Component {
  void OnUpdate() override;
};

/// Does nothing.
class MemoryToysController : public Component {};

/// Sets the volume of its object's source, which it stops behind a loading overlay.
class SoundActivity : public Component {
 public:
  void SetSoundFromSlider(Ref<Slider> slider);

 private:
  void OnUpdate() override;
};

}  // namespace dawdle::music
