// Leaves out of the picture what the camera could only see from behind.
#pragma once

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace dawdle::kit {

/// Hides the renderers below its object while the object's front (its -z side, which faces an unturned camera) is
/// turned away from the main camera. Half of a two-sided toy then costs nothing to draw.
class DrawnWhileFacing : public Component {
 public:
  /// Cosine of the angle past side-on at which it hides, so that a turning face stays whole until it is edge-on.
  float slack = 0.15f;

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  std::vector<Ref<MeshRenderer>> _renderers;
  bool _shown = true;
};

}  // namespace dawdle::kit
