// Hammering nails into a board: a free toy that counts every nail ever driven, and a timed level that grows with
// each win.
#pragma once

#include "kit/sound/varied_source.h"
#include "shell/shell.h"

namespace dawdle::hammering {

inline constexpr const char* kNailTag = "nail";
inline constexpr const char* kNailHitKey = "NailHit";
inline constexpr const char* kNailsKey = "nails";
inline constexpr const char* kTimeKey = "time";

/// Where a nail may stand: x is a whole number.
Vec3 RandomNailSpot();

/// Moves the hammer to each tapped point and swings it; a hit sinks a standing nail or drives in a flush one.
class HammerController : public Component {
 public:
  static constexpr float kHammerY = 0.8f, kSink = 0.5f, kSinkDelay = 0.2f, kReach = 100;
  static constexpr Vec3 kFixedTurn{90, 0, 0};
  static constexpr float kFixedY = 1.5f;

  Ref<Animator> hammerAnimator;  ///< With the state "HammerAnimation".
  Ref<Object> mainHammer;
  Ref<AudioSource> nailHit, woodHit;
  Template fixedNail;  ///< Put at (x, `kFixedY`, z), turned by `kFixedTurn`.
  Template nail;       ///< Its collider is tagged `kNailTag`, on the template's object or a child.
  Ref<ParticleSystem> nailHitParticle, groundHitParticle;
  Ref<Object> finalFade;  ///< Its preset tween is restarted when the last nail goes in.
  Ref<Text> numberOfNailsHitText;
  Ref<Camera> mainCamera;
  float numberOfNails = 0, numberOfNailsHit = 0;

  /// Loads this scene again.
  void RestartLevel();

 private:
  void OnWake() override { mainCamera = Camera::Main(); }
  void OnStart() override;
  void OnUpdate() override;
  void HitNail(Ref<Object> struck);
};

/// The timed level of the "hammer" scene: "nails" nails before "time" runs out.
class HammerActivity : public Component {
 public:
  static constexpr int kFirstNails = 5, kMostNails = 11;
  static constexpr float kFirstTime = 30, kTimeStep = 5;
  static constexpr Vec3 kWonCamera{0, 19, 17.5f};
  static inline const std::string Play = "play";  ///< The hammer animator's flag.

  Ref<Object> mainCam, mainHammer, hammer;
  Template nail;
  Ref<Object> loseText;
  Ref<Text> secondText;
  int completion = 0;  ///< Nails driven in.
  bool end = false;
  float gameTime = 0;  ///< Seconds left.
  int second = 0, mainNum = 0;
  int num = 0;  ///< Nails in the level.
  bool isMouseDown = false;

  /// Both reset the level; the second loads it.
  void HomeButton();
  void ReplayButton();
  /// Places from five to nine nails.
  void CreateNails();
  /// Places one nail.
  Ref<Object> PlaceNail();
  /// Ends the level: a win while time is left, which makes the next one harder, else a loss.
  Sequence Complete();

 private:
  void OnWake() override;
};

/// On the hammer head, a trigger: drives nails and thumps the board, once for each press.
class FixingPart : public Component {
 public:
  static constexpr float kStep = 1.5f, kFixedY = 1.5f;

  Template fixnail;
  Ref<Object> NailSound, Woodsound;  ///< Each with an audio source.
  Ref<Object> Level;                 ///< With the `HammerActivity`.
  Ref<ParticleSystem> smoke, spark;
  bool isMouseDown = false;

 private:
  void OnUpdate() override;
  void OnTriggerEnter(Ref<Collider> other) override;
};

/// Called by the swing's last frame: lets the hammer rest.
class Animationcomplete : public Component {
 public:
  Ref<Object> hamer, Mainhamer;

  void comp();
};

class HammerAnimationController : public Component {};

/// Runs the timed level of the "hammer" scene: places its nails, counts its seconds down, swings the hammer at each
/// tap and ends the level when the nails are in or the time is up.
class HammerLevelClock : public Component {
 public:
  static constexpr float kHammerY = 1.5f;  ///< The board's top, where the face strikes.

  Ref<HammerActivity> level;
  Ref<Animator> hammerAnimator;  ///< Swings while its flag `HammerActivity::Play` is set.
  Ref<Object> mainHammer;
  Ref<Text> secondsText, nailsText;
  Ref<Object> wonBanner;
  Ref<Object> hint;  ///< Put away when the level ends, touched or not. Its hand is sent to the first nail.
  Ref<AudioSource> wonSound, lostSound;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void ShowNails();
  int _shownSecond = -1, _shownCompletion = -1;
};

}  // namespace dawdle::hammering
