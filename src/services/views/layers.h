#pragma once

#include "platform/scene/scene.h"

namespace dawdle {

/// Sort orders of the services' canvases, above every scene's own.
inline constexpr int kBannerOrder = 900, kNoticeOrder = 910, kServiceDialogOrder = 920, kFullScreenAdOrder = 930;

/// Holds the scene and its clock still for as long as its object, a kept one, is shown. Holds may overlap.
class ScenePause : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace dawdle
