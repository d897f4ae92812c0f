// Marks drawn over a mesh, one frame at a time.
#pragma once

#include "shell/shell.h"

namespace dawdle::squeeze {

/// Draws `mesh` once for each decal queued since the last frame.
class DecalDrawer : public Component {
 public:
  struct DecalDrawData {
    Vec3 position;
    Mat4 normalMatrix;
    Material material;
    float power;
  };

  ShaderPtr decalShader;
  MeshPtr mesh;
  TexturePtr decalTexture;
  Vec3 position, rotation;  ///< Of `mesh`, in the world.
  int layer = 0;
  std::vector<DecalDrawData> decalsData;
  float size = 0;

  /// `point` is in the mesh's space.
  void DrawDecal(Vec3 point, const Mat4& normalMatrix, float power);
  void SetSize(float value) { size = value; }

 private:
  void OnWake() override { layer = object()->layer; }
  void OnUpdate() override;
};

/// How a decal's power runs as a timer counts down. The appear time is the time base of both fades.
struct DecalFade {
  float decalAppearTime = 0.5f, decalDisappearTime = 0.5f;
  float decalMaxAlpha = 1;

  float Rising(float timer) const { return decalMaxAlpha * Clamp01(1 - timer / decalAppearTime); }
  float Falling(float timer) const { return decalMaxAlpha - Rising(timer); }
  float TimeToFall(float power) const { return power / decalMaxAlpha * decalDisappearTime; }
};

struct Decal {
  Vec3 localPosition;
  Mat4 normalMatrix;
  float power = 0;
};

/// The mark of one touch: fades in, holds until `needToHide`, and fades out.
struct DecalCoroutine : DecalFade {
  Ref<DecalDrawer> decalDrawer;
  bool needToHide = false;
  Decal decal;

  /// Runs on `owner`, and keeps `self` alive once its finger has let go of it.
  static Sequence DecalCoroutineLoop(Component& owner, std::shared_ptr<DecalCoroutine> self);
};

/// Draws a mesh at the origin, and again for each marker queued since the last frame.
class VertexDrawer : public Component {
 public:
  struct VertexDrawData {
    Vec3 position, normal;
    Material material;
  };

  Material initMaterial;
  Material mat;  ///< Each marker gets a copy.
  MeshPtr mesh;
  int layer = 0;
  std::vector<VertexDrawData> vertexData;

  void AddPressure(Vec3 position, Vec3 normal) { vertexData.push_back({position, normal, mat}); }
  void SetSize(float size) { mat.Set("_DecalSize", size); }

 private:
  void OnWake() override { layer = object()->layer; }
  void OnStart() override { Draw(initMaterial); }
  void OnUpdate() override;
  void Draw(const Material& material) const { Renderer::DrawMesh(mesh, Mat4(1), material, layer); }
};

}  // namespace dawdle::squeeze
