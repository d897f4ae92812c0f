// Bends the mesh of its object's `MeshRenderer` into an arc, as a blade of grass or a soft nub bends.
#pragma once

#include "platform/render/mesh_renderer.h"

namespace dawdle {

/// The mesh's base (its lowest y) stays put; above it, the mesh curves evenly about the local z axis so that its top
/// has turned by `angle`. Positive bends toward +x, negative toward -x. A change shows in the same frame's picture.
class MeshBend : public Component {
 public:
  float angle = 0;  ///< Degrees. Tween it with `Tween::Field(bend, &MeshBend::angle, ...)`.

 private:
  void OnStart() override;
  void OnLateUpdate() override;
  void Bend();

  Ref<MeshRenderer> _renderer;
  MeshPtr _straight;            ///< The mesh as it was given.
  const Mesh* _bent = nullptr;  ///< The renderer's own copy, which this writes.
  float _shown = 0;
};

}  // namespace dawdle
