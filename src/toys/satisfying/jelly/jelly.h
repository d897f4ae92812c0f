#pragma once

#include "shell/shell.h"

namespace dawdle::jelly {

/// Lets the pointer carry a rigid body within a rectangle of the world, and drop it.
class JellyController : public Component {
 public:
  Ref<Object> target;
  float maxY = 0, minY = 0, maxX = 0, minX = 0;
  float moveSpeedCoefY = 0, moveSpeedCoefX = 0;        ///< World units for a drag as long as the screen is wide.
  std::vector<AudioClip> pickSounds, collisionSounds;  ///< Takes, one of them at random each time.
  AudioClip ShakeSound;
  Ref<AudioSource> ac;
  float timeSinceLastHit = 3;  ///< The least seconds between two bumps that are answered.
  bool startDraging = false;

  static inline PerRun<float> timer;   ///< Since the last answered bump.
  static inline PerRun<float> timer2;  ///< Of dragging, since the last shake sound.

  void OnMouseDownManually();
  void PlaySkakeSound();
  /// From the middle of the screen.
  static Vec2 GetCorrectedMousePosition() { return Input::PointerPosition() - Screen::kCenter; }

 private:
  void OnPointerDown() override { OnMouseDownManually(); }
  void OnUpdate() override;
  void OnStep() override;
  void OnCollisionEnter(const Collision& collision) override;
  void Sound(const AudioClip& clip) const;
  void Sound(const std::vector<AudioClip>& takes) const;

  Vec2 slidePressedPos;
};

/// Lets a mesh's vertices trail their object on springs: the higher they are, the more.
class JellyMesh2 : public Component {
 public:
  /// In the world; time is counted in physics steps.
  struct JellyVertex {
    int ID;
    Vec3 position, velocity, Force;
    void Shake(Vec3 target, float m, float s, float d);
  };

  float Intensity = 2;  ///< The wobble's weight at the top, where more than 1 counts as 1.
  float mass = 2, stiffness = 1;
  float damping = 0.75f;  ///< The share of its velocity that a vertex keeps in a step.

 private:
  void OnStart() override;
  void OnStep() override;

  MeshPtr originalMesh;
  Ref<MeshRenderer> renderer;
  std::vector<JellyVertex> jv;
  std::vector<Vec3> vertexArray;
  Ref<JellyController> jelly;
};

}  // namespace dawdle::jelly
