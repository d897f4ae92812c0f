#pragma once

#include "shell/shell.h"

namespace dawdle::tap_toys {

/// A ripple wherever the screen is pressed, on the plane 10 units in front of the camera.
class AquariumActivity : public Component {
 public:
  Template splashRipple;  ///< Its copies may carry an audio source, which plays.
  Ref<Camera> _mainCamera;

  static constexpr float kDepth = 10, kLifeSeconds = 1.5f;

 private:
  void OnUpdate() override;
};

}  // namespace dawdle::tap_toys
