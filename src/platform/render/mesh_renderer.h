#pragma once

#include "platform/render/drawable.h"

namespace dawdle {

/// Draws a mesh at its object.
class MeshRenderer : public Drawable {
 public:
  MeshPtr mesh;
  Material material;                    ///< Of the first submesh, and of any other that has none of its own.
  std::vector<Material> moreMaterials;  ///< Of the second, third... submesh.
  bool castShadows = true;  ///< Only lit `Blend::Auto` materials without cut-off and with alpha from 0.5 cast.
  bool receiveShadows = true;

  MeshRenderer() = default;
  MeshRenderer(MeshPtr mesh, Material material) : mesh(std::move(mesh)), material(std::move(material)) {}

  /// 0 is `material`. Throws for an index that has none.
  Material& MaterialAt(int index) { return index == 0 ? material : moreMaterials.at(index - 1); }
  /// This renderer's own copy of `mesh`, made at the first call. Call it again in each frame that edits: every call
  /// counts as a change.
  Mesh& EditMesh();

  /// 0..100, not clamped. Both throw if the mesh has no such blend shape.
  float blendWeight(int shape) const;
  void SetBlendWeight(int shape, float weight);
  /// `mesh` with the blend weights applied. Later weights change it in place.
  MeshPtr posedMesh() const;

  Bounds bounds() const override;
  Bounds ownBounds() const override;
  float ownReach() const override;
  void Collect(const Camera& camera, std::vector<DrawItem>& items) override;

 private:
  /// A copy of a mesh shares its version until it is told of a change, so the address counts too.
  using MeshState = std::pair<const Mesh*, uint64_t>;
  static MeshState StateOf(const MeshPtr& mesh) { return {mesh.get(), mesh->version}; }

  std::shared_ptr<Mesh> _own;
  std::vector<float> _weights;

  mutable std::shared_ptr<Mesh> _posed;
  mutable std::vector<float> _posedWeights;
  mutable MeshState _posedFrom;
  mutable Bounds _localBounds;
  mutable float _localReach = 0;
  mutable MeshState _boundsFrom;
};

}  // namespace dawdle
