#pragma once

#include "shell/shell.h"

namespace dawdle::flipper_hoop {

inline constexpr float kHoopX = -1.41f, kLowestHoop = -1.6f, kHighestHoop = 2.9f;

/// Hangs the hoops and counts the points. Its object's audio source is the sound of a score.
class gameManager : public Component {
 public:
  static inline Ref<gameManager> Instance;

  Template pota;  ///< The hoop.
  int point = 0;
  Ref<Text> points;
  Ref<Object> bgAudioSource;
  Ref<Object> trophy;  ///< Hidden until the last hoop is scored.

  /// A second later, scores and hangs another hoop, up to 100 points; after the last, shows the trophy.
  Sequence generateNewPota();
  void pointAdd() { points->Show("Points : {}", ++point); }

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  void OnUpdate() override { bgAudioSource->SetActive(!InputBlocked() && SoundOn()); }
  void HangHoop() { Spawn(pota, {kHoopX, Random::Float(kLowestHoop, kHighestHoop), 0}); }
};

/// Scores by falling through a hoop. Its first child is the effect of a score.
class ball : public Component {
 public:
  Vec3 startPos;

  void resetBallPosition();

 private:
  void OnStart() override { startPos = object()->position(); }
  void OnDisable() override { CancelCalls("resetBallPosition"); }
  void OnTriggerEnter2D(Ref<Collider2D> other) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void ResetSoon();
};

/// The flipper, which swings up clockwise while the pointer is held.
class playerController : public Component {
 public:
  Motor motor;
  float torque = 0;
  float motorSpeed = 0;  ///< Degrees a second, clockwise.

 private:
  void OnStart() override { motor = Get<HingeJoint2D>()->motor; }
  void OnUpdate() override;
};

/// Gives a flipper its motor's full speed the moment it starts up. Only then does a ball that rests on it bounce off;
/// otherwise it is carried round and slung backwards.
class FlipperSnap : public Component {
  void OnStep() override;
};

/// A menu that offers the stored level.
class MainMenuManager : public Component {
 public:
  Ref<Text> levelTxt;
  int level = 1;

  void startLevel() { Scenes::Load(level); }

 private:
  void OnStart() override;
};

}  // namespace dawdle::flipper_hoop
