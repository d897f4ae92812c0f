#pragma once

#include "platform/scene/scene.h"

namespace dawdle {

/// The retry button of the no-internet panel.
class InternetConnectivity : public Component {
 public:
  void OnTryAgainButtonPressed();
  void RetryButtonPressed() { OnTryAgainButtonPressed(); }
};

/// "NoInternetPanel", hidden, with the button "Try again".
Ref<Object> BuildNoInternetPanel(Parent parent);
/// "NoRewardNotice". It lets touches through.
Ref<Object> BuildNoRewardNotice(Parent parent);

}  // namespace dawdle
