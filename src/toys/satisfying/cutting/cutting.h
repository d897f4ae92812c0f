// Cutting toys moved by a drag: a cutter mowing down rows of bars, and a hand saw taking pieces off a plank.
#pragma once

#include "kit/sound/varied_source.h"
#include "platform/gesture/gesture.h"
#include "shell/shell.h"

namespace dawdle::cutting {

inline constexpr const char* kFrontBarsTag = "frontBars";
inline constexpr const char* kOuterBarsTag = "OuterBars";
inline constexpr const char* kUntagged = "Untagged";
inline constexpr const char* kCuttingThingsKey = "CuttingThings";

/// Shows one of its sets on each visit, in turn.
class CuttingManager : public Component {
 public:
  std::vector<Ref<Object>> cuttingThings;  ///< All hidden in the scene.
  int cuttingThingsIndex = 0;

 private:
  void OnStart() override;
};

/// On the cutter, with a trigger: every bar it meets drops, tilted, and goes 4 s later.
class CutterController : public Component {
 public:
  static inline Ref<CutterController> Instance;
  static constexpr float kPush = 1.5f, kLifetime = 4;

  int count = 0;          ///< Front bars cut since the last refill.
  int outerBarCount = 0;  ///< Outer bars cut since the last refill.
  float yForce = 0, zForce = 0;

 private:
  void OnWake() override { Instance = this; }
  void OnTriggerEnter(Ref<Collider> other) override;
  void Cut(Ref<Object> bar);
};

/// Slides a fresh set of bars in after each 64 cut.
class OuterBarsMovement : public Component {
 public:
  static constexpr int kFullSet = 64;
  static constexpr float kRestZ = 2.21f, kSlideSeconds = 2;

  Template outerspawn;
  bool isSpawn = false, isRepeat = false;
  Ref<Object> PerspectiveCemera;
  Ref<Object> bars;
  Ref<Object> spawnParent;  ///< Where new sets are made.

 private:
  void OnStart() override { PerspectiveCemera->SetActive(true); }
  void OnUpdate() override;
};

/// On a bar holder: goes once its last bar has.
class DestroyOuterBar : public Component {
 private:
  void OnUpdate() override {
    if (object()->childCount() == 0) Destroy(object());
  }
};

using OnVariableChangeDelegate = std::function<void(float)>;

/// Sinks the saw a little in every frame that the finger moves it along the cut.
class SawMovement : public Component {
 public:
  static constexpr float kSink = 0.01f;

  Ref<Object> SawParent;
  Ref<gesture::Chase> chaseComponent;
  Ref<AudioSource> cuttingSound;
  Ref<Object> particles;
  Event<float> OnVariableChange;

  float AngleValue() const { return angle; }
  void AngleValue(float value);
  void VariableChangeHandler(float value);

 private:
  void OnStart() override;
  void OnUpdate() override;
  float angle = 0;
};

/// On the saw blade, with a trigger: tilts a piece half-way through and drops it at the bottom.
class SawCollisionDetector_Orvek : public Component {
 public:
  static constexpr Vec3 kMidTilt{0, 0, 0.88f};
  static constexpr float kShift = -0.495f;
  static constexpr Vec3 kLifted{-0.1140087f, 0.2288f, 0.4285464f};

  int count = 0;  ///< Pieces cut off the current plank.
  Ref<Object> woodPiecesParent;
  Ref<Object> sawResetPos;
  Ref<gesture::Mover> multiSetComponent;
  /// Keeps the finger off the saw after a lift, while the plank is changed: with no wood under it, it would sink away.
  bool holdSaw = false;

  /// Lifts the saw out of the cut and puts it back at its start a second later.
  void SawMove();

 private:
  void OnStart() override;
  void OnTriggerEnter(Ref<Collider> other) override;
};

/// Takes the cut plank away after five pieces and brings the next.
class SawGameController_Orvek : public Component {
 public:
  static constexpr int kPieces = 5;
  static constexpr Vec3 kGone{-7.57f, 0.39f, 0.64f};

  Vec3 woodStartPos, woodEndPos;
  Template woodPrefab;
  Ref<Object> Ground;
  Ref<AudioSource> audioSource;
  bool flag = false, check = false;
  Ref<SawCollisionDetector_Orvek> sawCollisionDetectorOrvek;
  AudioClip doneSound;  ///< Over the pile when the last piece is off. Optional.

  Sequence WoodInComDelay();

 private:
  void OnStart() override;
  void OnUpdate() override;
};

/// On a piece of wood: plays a take of `sound` once, when it first lands.
class WoodThud : public Component {
 public:
  Ref<Object> sound;  ///< With an audio source and its takes.
  bool landed = false;

 private:
  void OnCollisionEnter(const Collision&) override {
    if (!std::exchange(landed, true) && sound) kit::PlayTake(sound);
  }
};

}  // namespace dawdle::cutting
