// The press toys: push buttons, rockers, squashable cells and the managers of the fidget boxes. Each reacts to a press
// with a short tween of the pressed part, a sound and, for most, a pulse. None keeps anything beyond its scene.
#pragma once

#include "shell/components/main_object.h"  // The holder that names a scene's main model.
#include "shell/shell.h"

namespace dawdle::boxes {

/// Squashes its own part along z under the pointer, and lets it back up on release.
class BumpScript : public Component {
 public:
  AudioClip Playsound;
  Ref<AudioSource> Playablesound;  ///< Its own object's, from the first frame.

 private:
  void OnStart() override { Playablesound = Get<AudioSource>(); }
  void OnPointerDown() override;
  void OnPointerUp() override;
};

/// Wipes flat the cells tagged "Bee" under a held finger; on release puts its own children back, from the third on.
class BumpScript1 : public Component {
 public:
  static constexpr float kRestScale = 0.2529049f;

 private:
  void OnUpdate() override;
  void OnPointerUp() override;
  Sequence RestoreChildren();
};

/// Squashes its own part by its name: "pCube12" along y, "pSphere1" and any other along z.
class BumpScript4 : public Component {
  void OnPointerDown() override;
  void OnPointerUp() override;
};

/// Squashes its own part along z to `valueDown` while pressed.
class ButtonScript : public Component {
 public:
  float valueUp = 1, valueDown = 0.5f;  ///< Scale z.
  AudioClip Playsound;
  Ref<AudioSource> Playablesound;  ///< Its own object's, from the first frame.

 private:
  void OnStart() override { Playablesound = Get<AudioSource>(); }
  void OnPointerDown() override;
  void OnPointerUp() override;
};

/// Replays the tween set up on its object.
class BUttonPress : public Component {
  void OnPointerDown() override;
};

/// A rocker that flips between +20 and -20 degrees about z.
class ButtonPressOne : public Component {
 public:
  bool onOffCheck = false;  ///< True turns the next press to +20.

 private:
  void OnPointerDown() override;
};

/// A key that sinks along local y and comes back: see `onoffcheck`.
class ButtonPressOne1 : public Component {
 public:
  float buttonupval = 0, buttondownval = -0.1f;  ///< Local y.
  std::vector<Ref<Object>> obj;                  ///< Not used.
  /// 0 clicks "Cal" and stays; 1 is silent and goes to 2; 2 clicks "Cal2" and goes to 0; any other is stuck.
  int onoffcheck = 0;

 private:
  void OnPointerDown() override;
  Sequence Press();
};

/// A key that sinks along local y, clicking "Cal1".
class ButtonPressOne2 : public Component {
 public:
  float buttonupval = 0, buttondownval = -0.1f;  ///< Local y.
  bool onoffcheck = false;                       ///< Set after the first press.

 private:
  void OnPointerDown() override;
  Sequence Press();
};

/// A key that sinks along local z.
class KorvelButtonPress : public Component {
 public:
  float buttonupval = 0, buttondownval = -0.1f;  ///< Local z.
  bool onOffCheck = false;                       ///< Set after the first press.
  Ref<AudioSource> audioSource;

 private:
  void OnPointerDown() override;
  Sequence Press();
};

/// Clicks, unless it is already clicking.
class ButtonDown : public Component {
 public:
  Ref<AudioSource> SoundClick;

 private:
  void OnPointerDown() override;
};

/// Does nothing.
class ButtonDownNew : public Component {};

class PlaySoundFX : public Component {
 public:
  Ref<AudioSource> DownSound;

 private:
  void OnPointerDown() override;
};

class Anicontroller : public Component {
 public:
  AudioClip ClipSmall;
  Ref<AudioSource> AClip;  ///< Its own object's, from the first frame, which then plays `ClipSmall`.

  void ClickAni();

 private:
  void OnStart() override;
};

/// A button that only answers when nothing else covers it on the way from the camera.
class RayCastController : public Component {
 public:
  /// Whether a ray through that screen point reaches its own collider first, give or take 0.01.
  bool Uncovered(Vec2 screenPoint) const;

 private:
  void OnUpdate() override;
};

/// Squashes the cell tagged "Bee" under a held finger, and lets it spring back.
class RayCastCount1 : public Component {
 public:
  float rotate_speed = 300;  ///< Not used.
  AudioClip Playsound;
  Ref<AudioSource> Playablesound;  ///< Its own object's, from the first frame.

 private:
  void OnStart() override { Playablesound = Get<AudioSource>(); }
  void OnStep() override;
};

/// A slide switch driven by a screen slider: on, it lights `li8` and runs its own sound.
class ButtonOnOffActivity : public Component {
 public:
  Ref<Slider> slider;
  Ref<Object> button;  ///< The knob, which slides along local y.
  Ref<Object> li8;     ///< Carries the presets "In" and "Out".
  Ref<Object> sound;   ///< Its audio source clicks.

  static constexpr float kOnY = -0.78f, kOffY = 0.54f;

  void OnSliderValueChanges();
};

/// The manager of a box with a big button, a red rocker and soft keys.
class ButtonPressing : public Component {
 public:
  Ref<Object> BigButton;  ///< Not used.
  Ref<Object> RedButton;
  Ref<Object> redbtsound, bigbtsound;  ///< Not used.
  Ref<Object> simpleButton;            ///< The soft key held now.
  bool buttonCheck = false;            ///< A soft key is held.
  Ref<Object> offButton, onButton;     ///< Their box colliders are the rocker's halves.
  Ref<AudioSource> redButtonAudioSource, bigButtonAudioSource;

  static constexpr Vec3 kBigButtonDown{0, 2, 0}, kBigButtonUp{0, 4.9f, 0};

  void RedButtonFun();
  void OffButtonPressed();

 private:
  void OnUpdate() override;
  Sequence PressBigButton(Ref<Object> button);
};

/// The manager of a box with slide buttons, round buttons and a rocker.
class BoxActivity : public Component {
 public:
  Ref<Object> onOffButton;
  Ref<Object> onButton, offButton;  ///< Their box colliders are the rocker's halves.
  Ref<AudioSource> buttonAudioSource, roundButtonAudioSource, onOffButtonAudioSource;
  Ref<Camera> mainCamera;  ///< From the first frame.

  static constexpr float kSlideOut = -6, kSlideIn = -5.5f;  ///< Local x of a slide button.

  void OnButtonPressed();
  void OffButtonPressed();
  void UpperButtonClicked(Ref<Object> hit);

 private:
  void OnStart() override { mainCamera = Camera::Main(); }
  void OnUpdate() override;
  Sequence Slide(Ref<Object> button);
};

/// The manager of a box of eight keys "button1" to "button8", in colours picked when it opens.
class BoxActivity1 : public Component {
 public:
  std::array<Ref<Object>, 8> c;  ///< `c1` to `c8`: the parts that sink.
  Ref<Object> btsound;           ///< Its audio source clicks.
  float buttondownval = -0.1f, buttonupval = 0;
  std::vector<Ref<MeshRenderer>> Buttons;  ///< Share one colour.
  std::vector<Color> ButtonsMaterialColos;
  std::vector<Ref<MeshRenderer>> Back;  ///< Share one colour.
  std::vector<Color> BackColos;
  bool onoffcheck = false;  ///< Not used.
  Ref<Camera> mainCamera;   ///< From the first frame.

 private:
  void OnStart() override;
  void OnUpdate() override;
  Sequence Press(std::string name);
};

/// Shows one of its alternative models.
class korvelEnabler : public Component {
 public:
  std::vector<Ref<Object>> objects;

  /// Shows model `i` alone. An index outside the models changes nothing.
  void click(int i);

 private:
  void OnStart() override;
};

/// Gives the renderers of `Mat` one colour, picked at random from `TextureNumber`.
class MaterialChanges : public Component {
 public:
  std::vector<Ref<MeshRenderer>> Mat;
  std::vector<Color> TextureNumber;
  int X = 0;  ///< The index picked.

 private:
  void OnStart() override;
  virtual void Apply(Material& material, Color color) { material.color = color; }
};

/// The same, through the shader colour "_Color".
class MaterialChanges1 : public MaterialChanges {
  void Apply(Material& material, Color color) override { material.Set("_Color", color); }
};

}  // namespace dawdle::boxes
