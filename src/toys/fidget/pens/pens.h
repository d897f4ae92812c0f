// The rules of the fidget pens: what each control does when it is touched. The scenes give the models and sounds.
#pragma once

#include "kit/sound/varied_source.h"
#include "shell/shell.h"

namespace dawdle::pens {

/// `count` takes of a pen's little rocker switch: it tips off its detent and lands against the hollow barrel, which
/// rings for a moment. A `size` above 1 is a fatter pen, a little lower.
std::vector<AudioClip> RockerTakes(int count, float size = 1);

/// A clicky pen: a push button tagged "Click", a rocker tagged "Switch" and a cap tagged "PenTop". Its sounds play
/// on the audio source of its own object.
class Pen1Script : public Component {
 public:
  static constexpr float kRockerDegrees = 30;
  static constexpr float kCapDown = 0.0138f, kCapUp = 0.0176626f;  ///< Local y of the cap.
  static constexpr float kTravelSeconds = 0.3f;

  bool isclicked = false;  ///< The rocker is tilted.
  bool isPenTop = false;   ///< The cap is down.
  AudioClip pentopclick, clickbtn, switchbtn;
  /// Further takes of the cap, button and rocker sounds; a press picks one when there are any.
  std::vector<AudioClip> pentopclickTakes, clickbtnTakes, switchbtnTakes;

 private:
  void OnUpdate() override;
  void Play(const AudioClip& clip, const std::vector<AudioClip>& takes);
};

/// A fat pen covered in controls, each known by its object's name.
class PenActicity : public Component {
 public:
  static constexpr float kSlideDown = -1.84f, kLeftSlideUp = -1.65f, kRightSlideUp = -1.67f;  ///< Local y.
  static constexpr float kSwitchDegrees = 15;

  Ref<AudioSource> buttonAudioSource, roundButtonAudioSource, onOffButtonAudioSource, upDownButtonAudioSource;
  float buttonDownOffset = 0;  ///< The pressed coordinate of the push buttons.
  bool leftGogsButtonDownCheck = false, rightGogsButtonDownCheck = false;
  Ref<Camera> mainCamera;  ///< Taken on the first frame.
  bool onOffButtonCheck = false;

  /// The round head buttons: they replay the tween set up on them.
  void UpperButton(Ref<Object> button);
  void OnOffButton(Ref<Object> lever);
  void LeftGogsButton(Ref<Object> slide);
  void RightGogsButton(Ref<Object> slide);
  /// Sinks along local y and back; the button takes no touch until it is up again.
  Sequence ButtonPressedTween(Ref<Object> button);
  /// The same along local z, for the small side button, which may be pressed again at any time.
  Sequence SmallButtonPressesTween(Ref<Object> button);

 private:
  void OnStart() override { mainCamera = Camera::Main(); }
  void OnUpdate() override;
};

/// An eight-button pen in random colours. It has no input of its own: `EightButtonTaps` calls it.
class PenActicity1 : public Component {
 public:
  static constexpr float kSlideDown = -1.84f, kUpperSlideUp = -1.65f, kLowerSlideUp = -1.67f;  ///< Local y.

  Ref<Object> g1, g2, g3;  ///< Unused.
  Ref<Object> onoff;       ///< The light switch.
  Ref<Object> c1, c2, c3, c4, c5, c6, c7, c8;
  Ref<Object> uperbt;  ///< The head button, with a tween set up on it.
  Ref<Object> btsound, onoffsound, upersound, updownsound;
  float buttondownval = 0, buttonupval = 0;  ///< The pressed and released coordinate of a button.
  std::vector<Ref<Object>> Buttons;          ///< What wears the buttons' material; may be empty.
  Ref<Object> Back;                          ///< What wears the body's material; may be empty.
  std::vector<Color> ButtonsMaterialColos, BackColos;
  bool onoffcheck = false, updonwcheck = false, updonwcheck1 = false;

  /// "button1" to "button8", with a heavy pulse: 1 to 6 sink along local z, 7 and 8 along local y.
  Sequence ButtonPress(std::string name);
  /// The same with no pulse: 1 to 4 along local z, 5 to 8 along local y, 5 and 6 down to the slides' low stop.
  Sequence ButtonPress1(std::string name);
  Sequence UperButtonFun();
  void OnOffButton();
  /// Slide `c5` down or back up.
  void Updown();
  /// Slide `c6` down or back up.
  void Updown1();

 private:
  void OnStart() override;
  Ref<Object> ButtonNamed(std::string_view name) const;
};

/// Hands taps on the eight-button pen to its operations, by the name of the object touched.
class EightButtonTaps : public Component {
 public:
  Ref<PenActicity1> pen;
  std::string switchName = "Switch", headName = "HeadButton";
  std::string upperSlideName = "button5", lowerSlideName = "button6";  ///< These slide rather than click.

 private:
  void OnUpdate() override;
};

/// A little lamp that glows while a switch is on.
class IndicatorLamp : public Component {
 public:
  std::function<bool()> lit;
  Color color = kit::kYellow;

 private:
  void OnLateUpdate() override;
  std::optional<bool> _shown;
};

/// A mechanical pencil: a tap on the object named "Pencil" clicks its tip in or out.
class Pencil : public Component {
 public:
  static constexpr Vec3 kTipOut{0, 1.2f, 0}, kTipIn{0, 0.71f, 0};  ///< Local position of the tip.

  Ref<Object> Tip;
  Ref<Object> Sound;         ///< Its audio source gives the click.
  bool pencilCheck = false;  ///< The tip is in.
  Ref<Camera> mainCamera;    ///< Taken on the first frame.

  void PencilButton();

 private:
  void OnStart() override { mainCamera = Camera::Main(); }
  void OnUpdate() override;
};

/// Shows one pencil of several.
class Orvek_PencilModelHandler : public Component {
 public:
  std::vector<Ref<Object>> pencils;

  /// Hides them all, then shows the one at `index`. A bad index changes nothing.
  void ModelActivator(int index);
};

}  // namespace dawdle::pens
