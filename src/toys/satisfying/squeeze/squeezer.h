#pragma once

#include "toys/satisfying/squeeze/squeezer_opt.h"

namespace dawdle::squeeze {

/// The plain, single-threaded squeezer: stamps the profile in `pressureTexture` into its object's mesh.
class Squeezer : public SqueezerBase {
 public:
  struct Connection {
    int other;
    Vec3 initDistance;
  };
  struct VertexData {
    int index;
    Vec3 init, current;
    std::vector<Connection> connections;
  };
  /// In the world.
  struct Decal {
    Vec3 position, normal;
    bool operator==(const Decal&) const = default;
  };
  struct DecalData {
    Decal decal;
    Vec3 position, normal;  ///< In the object's space.
    float power = 0;
    Sequence showDecalCoroutine;
  };
  struct PressureData {
    Vec3 worldPressureDirection, worldPressurePoint, localPressureDirection;
    Mat4 toPointSpace, toObjectSpace;
    Vec3 pointPressurePointSpace;
  };

  float toNeighborVertexElasity = 4;
  TexturePtr pressureTexture;  ///< Red above 0.5 presses in, below it bulges out.
  Template soundPrefab;

  std::vector<VertexData> vertices;
  std::vector<int> startVertecies;  ///< Of the last frame only.
  std::vector<std::shared_ptr<DecalData>> decals;
  int pressureIndex = 0;  ///< Presses queued for the next frame.

  /// A fifth in one frame is dropped.
  void AddPressure(Vec3 worldPoint, Vec3 worldNormal);
  void AddDecal(const Decal& decal);
  void RemoveDecal(const Decal& decal);
  void AddSoundAtScreenPosition(Vec2 screenPoint) const { PlayPanned(soundPrefab, screenPoint); }
  void CreateDummySphere(Vec3 worldPoint) const;
  std::vector<int> GetNeighbors(int index) const;
  /// Lets the skin follow `startVertecies`, ring by ring.
  void UpdateToVertecies();
  void AddMovement() {}
  void DrawDecals() {}
  template <class T>
  static T LerpWithoutClamp(T a, T b, float t) {
    return a + (b - a) * t;
  }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Press(VertexData& vertex, const PressureData& press) const;
  Sequence ShowDecal(std::shared_ptr<DecalData> data);
  Sequence HideDecal(std::shared_ptr<DecalData> data);

  std::vector<Vec3> normals;
  std::vector<float> pressurePower;  ///< Row by row.
  glm::ivec2 pressurePowerLenght{0};
  std::array<PressureData, 4> pressures;
};

}  // namespace dawdle::squeeze
