#pragma once

#include <vector>

#include "platform/scene/scene.h"

namespace dawdle {

/// A lose panel that counts down, offering to continue, before it shows the retry button. It offers that only once.
class GameLose : public Component {
 public:
  Ref<Object> retryBtn, Logo;
  std::vector<Ref<Object>> counting;  ///< The digits, at scale 0. The retry button comes after the third.
  Ref<Object> rays;                   ///< Turns behind the panel.
  Ref<Object> continueButton;

 private:
  void OnEnable() override;
  Sequence Count();

  int counter = 0;  ///< Halves of a count shown since the scene loaded.
};

}  // namespace dawdle
