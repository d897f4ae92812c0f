#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "shell/loading/loading.h"

namespace dawdle {

class Button;

/// Unlocks a scene's items for good, each for one rewarded video. Hiding the lock is the whole unlock.
class RewardAdController : public Component {
 public:
  std::vector<Ref<Button>> rewardAdButtons;  ///< The locks. The name of a lock's object identifies its item.
  Ref<Object> noVideoText;                   ///< Carries the tween "No".
  Ref<Object> videoPanel;

  /// The store key whose presence means that this lock of the active scene is open.
  static std::string KeyOf(const std::string& lockName);

  /// For a lock's click: opens the panel for that lock.
  void ShowRewardedAd();
  void ShowVideoReward();
  void RewardUser();
  void RewardDialogueClose() { Loading::IsLoadingOn = false; }

 private:
  void OnStart() override;
};

/// On the panel: blocks the activity's input while it is shown.
class RewardedVideoHandler : public Component {
 private:
  void OnEnable() override { Loading::IsLoadingOn = true; }
  void OnDisable() override { Loading::IsLoadingOn = false; }
};

}  // namespace dawdle
