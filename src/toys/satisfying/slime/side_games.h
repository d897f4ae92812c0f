// The rules of the four games beside the slime. Each is laid out in x and y, in front of an unrotated camera.
#pragma once

#include "shell/shell.h"

namespace dawdle::slime {

/// Lets foam follow the pointer for as long as it moves over something tagged "Soap".
class SoapRaycast : public Component {
 public:
  Ref<ParticleSystem> soapParticles;
  float emissionThreshold = 0;  ///< Pixels a frame.
  bool emitting = false;

  void ManageRaycasting();

 private:
  void OnUpdate() override;
  void OnDisable() override { emitting = false; }
  void StopFoam();

  Vec2 previousPos;
};

/// Plays one of its sounds whenever a particle of its object hits something.
class ParticleSound : public Component {
 public:
  std::vector<Ref<AudioSource>> collisionSounds;

 private:
  void OnParticleCollision(Ref<Object> other) override { Random::Pick(collisionSounds)->Play(); }
};

/// Lets fingers burst the particles of its object, and has the foam they come from rub audibly.
class SoapBubbles : public Component {
 public:
  Ref<SoapRaycast> foam;
  Ref<AudioSource> rubbing;
  std::vector<AudioClip> pops;

 private:
  void OnUpdate() override;
};

/// A bar scored into columns of cubes. A stroke of the knife takes the top cube off each column that it passes.
class SoapCutter : public Component {
 public:
  struct Column {
    Ref<MeshRenderer> renderer;
    std::vector<MeshPtr> stacks;  ///< Of one, two... cubes.
    std::vector<Color> colors;    ///< Of the lowest cube, the next...
    int cubes = 0;
    int lastStroke = -1;
  };

  static constexpr int kLayers = 3;

  std::vector<Column> columns;
  float cubeSize = 1;
  Vec2 blade;  ///< How far it reaches to each side of the pointer.
  Ref<Object> knife;
  Ref<ParticleSystem> fallingCubes;
  std::vector<AudioClip> crunches;

  int cubesLeft() const;

 private:
  void OnWake() override;
  void OnUpdate() override;
  void CutAt(Vec3 worldPoint);
  void Refill();

  Vec3 _knifeRest;
  Vec2 _lastPointer;
  int _stroke = 0;
  bool _cutting = false;
};

class ShapeSorter;

/// A block that is dragged to the hole of its shape.
class ShapePiece : public Component {
 public:
  Ref<ShapeSorter> sorter;
  Vec3 hole;  ///< Where it lies once it is in.
  bool placed = false;

  void Deal(Vec3 place);

 private:
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;

  Vec3 _dealt, _grip;
  bool _held = false;
};

/// Deals the blocks in a new order each time they are all in.
class ShapeSorter : public Component {
 public:
  std::vector<Ref<ShapePiece>> pieces;
  std::vector<Vec3> places;

  int placedCount() const;
  void OnPlaced();

 private:
  void OnWake() override { Deal(); }
  void Deal();
};

/// Pops the bubbles that any finger passes over.
class WrapSheet : public Component {
 public:
  std::vector<Ref<SpriteRenderer>> bubbles;
  Sprite whole, popped;
  float reach = 0;
  std::vector<AudioClip> snaps;

  void Reset();
  int bubblesLeft() const;

 private:
  void OnUpdate() override;
  void PopAt(Vec3 worldPoint);
};

}  // namespace dawdle::slime
