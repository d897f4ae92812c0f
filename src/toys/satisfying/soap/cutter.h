// The bar of soap, which is cut into layers and cells as the game goes, and the knife that frees the cells.
#pragma once

#include "platform/geometry/mesh_slicer.h"
#include "shell/shell.h"

namespace dawdle::soap {

class GameControllerSoap;

class SoundsManager : public Component {
 public:
  std::vector<Ref<AudioSource>> soapSounds;

  /// Cells freed in the same frame share one crunch: started together, their attacks would add up to a crack.
  void PlaySoapSound() {
    if (Time::Frame() == _lastFrame) return;
    _lastFrame = Time::Frame();
    Random::Pick(soapSounds)->PlayIfIdle();
  }

 private:
  int64_t _lastFrame = -1;
};

/// Follows the pointer's motion. It cuts on the way down the screen, and is lifted on the way up.
class KnifeControl : public Component {
 public:
  Ref<SoundsManager> soundsManager;
  Vec3 knifeCorrection;  ///< From the knife to the centre of its cutting box.
  float maxX = 0, maxZ = 0;
  float moveSpeedCoef = 0, moveSpeedCoefZ = 0;
  bool goingUp = false;
  Ref<Object> additionnalCollider;  ///< Shown while `goingUp`.
  std::vector<Ref<Object>> knifeRenderers;
  bool canCut = false;
  Event<Ref<Object>> onCellFreed;

  void CanCut(float y);
  void CantCut();
  void SetTargetElevation(float y) { targetY = y; }
  void Place(Vec3 position) { object()->SetPosition(position); }
  void SetKnife(int knifeIndex);
  void Cut();
  void ManageControl();
  static Vec2 GetCorrectedMousePosition() { return Input::PointerPosition() - Screen::kCenter; }

 private:
  void OnStart() override;
  void OnUpdate() override;

  Vec2 slidePressedPos;  ///< In the last frame.
  int64_t _followedFrame = 0;
  Ref<BoxCollider> box;
  Vec3 initialPosition;
  float targetY = 0;
  Vec3 initialAngles, goingUpAngles;
};

struct cPlane {
  Vec3 position, normal;
};

struct yStage {
  std::vector<Ref<Object>> cells;

  void Add(Ref<Object> cell) { cells.push_back(cell); }
  int GetCurrentActive() const {
    return std::ranges::count_if(cells, [](const Ref<Object>& cell) { return static_cast<bool>(cell); });
  }
};

/// On the block of a soap, whose pivot is its centre and whose grandparent has the `SoapManager`.
class Cutter : public Component {
 public:
  int xSlices = 0, ySlices = 0, zSlices = 0;
  Material crossSectionMat;
  Ref<Object> toDestroyParent;   ///< Holds the strips of the layer being cut,
  Ref<Object> finalPartsParent;  ///< and this its cells.
  bool canCut = false;           ///< The cells are ready.
  Ref<Object> toReveal;
  int currentStage = 0;  ///< The layer, from the top.

  void ConfigurePlanes();
  void GetSlice(int stageIndex);
  /// Cuts a layer into cells, one strip in each frame.
  Sequence SliceUpperStage(Ref<Object> upperStage);
  std::optional<SlicedHull> SliceObject(Ref<Object> obj, Vec3 cutPos, Vec3 cutNormal) const;
  void ConfigureKnife();
  void CheckForNextStage();
  void AnimateObject() { ObjectAnimation(); }
  /// Halves the whole block.
  void Slice();

 private:
  void OnStart() override;
  void OnUpdate() override;
  void CutIntoStrips(Ref<Object> piece);
  void CutIntoCells(Ref<Object> strip);
  Sequence ObjectAnimation();

  Ref<KnifeControl> knife;
  bool first = true;
  Ref<MeshRenderer> renderer;
  Bounds initialBounds;
  Ref<MeshCollider> meshCol;
  std::vector<cPlane> xSlicingPlanes, ySlicingPlanes, zSlicingPlanes;
  std::vector<Ref<Object>> toDestroy;
  std::vector<yStage> yStages;
};

/// Holds the soap of the current level.
class SoapManager : public Component {
 public:
  Ref<GameControllerSoap> gameController;
  std::vector<Template> soapPrefabs;
  Ref<AudioSource> itemFoundSound;

  /// A random one past the end of the list.
  void SpawnSoap(int soapIndex);
  void SetLevelComplete();

 private:
  void OnStart() override { Physics::SetGravity({0, -40, 0}); }
};

/// Catches what falls.
class Destroyer1 : public Component {
 private:
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace dawdle::soap
