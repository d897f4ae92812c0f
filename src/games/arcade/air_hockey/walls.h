#pragma once

#include "shell/shell.h"

namespace dawdle::air_hockey {

/// Marks what throws sparks when it is struck.
class Walls : public Component {
 public:
  Color myColor;
};

/// Lights a wall up at a blow.
class BoundaryGlow : public Component {
 public:
  Material emissionMaterial, defaultMaterial;
  Ref<MeshRenderer> meshRenderer;

 private:
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision&) override { Dim(); }
  void OnCollisionExit(const Collision&) override { Dim(); }
  Sequence Dim();
};

}  // namespace dawdle::air_hockey
