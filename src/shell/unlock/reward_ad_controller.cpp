/*
 * Takes a lock from the click to the reward: `ShowRewardedAd` keeps the clicked object in the game
 * manager's `RewardName`, and when the video pays out `RewardUser` stores that lock's key and
 * hides it. On later visits `OnStart` finds the key and hides the lock again.
 */
#include "shell/unlock/reward_ad_controller.h"

#include "platform/engine.h"
#include "services/ads_manager.h"
#include "shell/state/game_manager.h"

namespace dawdle {

std::string RewardAdController::KeyOf(const std::string& lockName) {
  // "Lock Star" in the scene "Main Box 10" gives "ItemUnlockedLock StarMain Box 10". Renaming an
  // item or a scene therefore locks it again.
  return "ItemUnlocked" + lockName + Scene::Active().name();
}

void RewardAdController::OnStart() {
  for (const Ref<Button> lock : rewardAdButtons) {
    if (Store::Has(KeyOf(lock->object()->name))) lock->object()->SetActive(false);
  }
}

void RewardAdController::ShowRewardedAd() {
  Loading::IsLoadingOn = true;
  videoPanel->SetActive(true);
  GameManager::Instance->RewardName = Ui::Selected();
}

void RewardAdController::ShowVideoReward() {
  const Ref<AdsManager> ads = AdsManager::Instance;
  if (!ads || !ads->CheckRewardIsAvailable()) {
    Tween::Restart(noVideoText, "No");
    return;
  }
  // The controller may be gone when the video ends, so the callback tests its `Ref` first.
  ads->ShowRewardAd([self = Ref(this)](const std::string&) {
    if (self) self->RewardUser();
  });
}

void RewardAdController::RewardUser() {
  if (videoPanel) videoPanel->SetActive(false);
  // Emptying `RewardName` as it is read lets one click earn one unlock; a repeated call returns
  // below.
  const Ref<Object> lock = std::exchange(GameManager::Instance->RewardName, nullptr);
  if (!lock) return Log::Debug("No reward object trigger the reward value");
  Store::SetInt(KeyOf(lock->name), 1);
  Log::Debug("{}", KeyOf(lock->name));
  lock->SetActive(false);
  Log::Debug("Reward give to user!");
}

}  // namespace dawdle
