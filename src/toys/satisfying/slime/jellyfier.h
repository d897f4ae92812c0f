// The slime itself: a mesh of springs, the fingers on it, and the presets that tune both.
#pragma once

#include "shell/shell.h"

namespace dawdle::slime {

/// How a finger pushes. Its strength at a distance d is `pressure / (d ^ aoe + sum)`.
struct Press {
  float pressure = 0;
  float targetElevation = 0;  ///< Velocity along the slime's z, for each frame whatever its length.
  float follow = 0;           ///< Lets what has moved sideways run on.
  float maxFollow = 0;
  float aoe = 0, sum = 0;
};

/// In the slime's space.
struct JellyVertex {
  int vertexIndex;
  Vec3 initialVertexPosition, currentVertexPosition;
  Vec3 currentVelocity;

  Vec3 GetCurrentDisplacement() const { return currentVertexPosition - initialVertexPosition; }
  void UpdateVelocity(float bounceSpeed, float dt) { currentVelocity -= GetCurrentDisplacement() * (bounceSpeed * dt); }
  void Settle(float stiffness, float dt) { currentVelocity *= 1 - stiffness * dt; }
  void ApplyPressureToVertex(Vec3 localPoint, const Press& press, float dt);
};

/// Ties each vertex of its object's mesh to its resting place by a damped spring.
class Jellyfier : public Component {
 public:
  float bounceSpeed = 0;
  float stiffness = 0;        ///< The share of velocity lost each second. Keep it below the frame rate.
  bool controllable = false;  ///< Can be dragged about, and is dented by what hits it.

  void ApplyPressureToPoint(Vec3 worldPoint, const Press& press);
  void GetVertices();
  void UpdateVertices();

 private:
  void OnStart() override { GetVertices(); }
  void OnUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

  std::vector<JellyVertex> jellyVertices;
  bool _resting = true;
};

/// Presses whatever slime is under each finger, and plays its sounds.
class Raycaster : public Component {
 public:
  Press press;
  std::array<Ref<AudioSource>, 2> loopReleaseSounds;
  Ref<Slider> slimeSoundSlider;
  bool playingSound = false;

  void ChangeSlimeVolume();
  void DragDrop();
  static Ref<Object> ReturnClickedObject();

 private:
  void OnStart() override;
  void OnUpdate() override;
  void PressAt(Vec2 screenPoint);
  void StopLoop();

  Ref<Camera> mainCamera;
  Ref<Object> target;
  Vec3 screenPosition, offset;
  bool isMouseDrag = false;
};

struct Slime {
  std::string name;
  Sprite icon;
  Material material;
  float bounceSpeed = 0, stiffness = 0;
  Press press;
  AudioClip loop, release;
};

class SlimeButton : public Component {
 public:
  Ref<Image> slimeImage;
  void Configure(Sprite icon) { slimeImage->sprite = std::move(icon); }
};

/// Lists the presets and applies the one that is picked.
class SlimeManager : public Component {
 public:
  Ref<Jellyfier> slime;
  Ref<MeshRenderer> slimeRenderer;
  Ref<Raycaster> raycaster;
  std::vector<Slime> slimes;
  Ref<Object> slimeContentParent;
  Template slimeButtonPrefab;  ///< With a `SlimeButton` and a `Button`.

  void SetSlime(int slimeIndex);

 private:
  void OnStart() override;
};

}  // namespace dawdle::slime
