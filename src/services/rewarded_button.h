#pragma once

#include <string>

#include "platform/scene/component.h"

namespace dawdle {

/// On a `Button` that covers a locked item: a click asks for a rewarded ad, and the reward hides it for good.
class RewardedButton : public Component {
 public:
  bool isItemUnlocked = false;
  std::string prefName;  ///< The item's key in the store.

  void ShowRewardAd();
  void UnlockItem();

 private:
  void OnEnable() override;

  bool _bound = false;
};

}  // namespace dawdle
