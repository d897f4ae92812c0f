// A pin board: a held finger pushes its pins in, a model is dragged over it and pressed through, and the pins it
// meets spring out at the back in its shape.
#pragma once

#include "kit/sound/varied_source.h"
#include "platform/gesture/gesture.h"
#include "shell/shell.h"

namespace dawdle::bar_press {

inline constexpr const char* kPinsTag = "pins";
inline constexpr const char* kBoxTag = "box";

/// The toy's controller: pins in while the finger is held, then the model, then the press.
class NewMovement : public Component {
 public:
  static inline Ref<NewMovement> Instance;
  static constexpr float kPinIn = -0.04679f, kPinSeconds = 0.2f;

  std::vector<Ref<Object>> pins;  ///< In pushing order.
  int _pinsCounter = 0;
  Ref<Animator> animator;                  ///< The press, with the state "AnimMove".
  Vec3 currentPos{18.67f, -2.11f, 4.14f};  ///< The model's local position while it waits.
  bool isAnimationPlaying = true;          ///< The press has not started yet.
  Ref<Object> MainObj;                     ///< With the state "MainObjAnim" and a preset tween.
  Ref<Object> MainCamera;
  Ref<Object> NextButtonPanel;
  Ref<BoxCollider> box;
  Ref<Object> tapnHold, DragToMove, HoldToMove, tutorialHandIcon;
  Ref<ParticleSystem> confetti;
  bool end = false;             ///< The press has reached the pins.
  Ref<Object> pushSound;        ///< Takes of a pin going in.
  Ref<AudioSource> pressSound;  ///< A loop, heard while the press moves.

  /// The next button: the next model, and the scene again.
  void OnCompletion();
  /// Turns the camera round to the back of the board.
  void CameraMovement();
  void movedownAnim();

 private:
  void OnWake() override { Instance = this; }
  void OnUpdate() override;
  void ShapeMove();
  Sequence ShowHoldHint();
};

/// Gives the models to the model list when the scene starts.
class ModelController_BarPress : public Component {
 public:
  std::vector<Ref<Object>> modelsall;

 private:
  void OnStart() override;
};

/// The models of the scene and which of them is shown; the index lasts for the run.
class ModelManager_BarPress {
 public:
  static inline std::vector<Ref<Object>> models;
  static inline PerRun<int> j{0};

  /// Hides the model shown and moves on to the next.
  static void Models();
  /// The model for this visit; empty if there are none.
  static Ref<Object> Current();
};

/// On the press head, with its trigger: pins it meets spring out, and the board stops it.
class PinsMovement : public Component {
 public:
  static constexpr float kPinOut = -0.929f, kPinSeconds = 0.5f;

  void CameraMove();
  Sequence co_Move();

 private:
  void OnTriggerEnter(Ref<Collider> other) override;
};

}  // namespace dawdle::bar_press
