/*
 * Hides its own object once the stored value under `prefName` is above 0, and stores 1 there when
 * the ad's reward arrives.
 */
#include "services/rewarded_button.h"

#include "platform/storage/store.h"
#include "platform/ui/button.h"
#include "services/ads_manager.h"

namespace dawdle {

void RewardedButton::OnEnable() {
  if (!isItemUnlocked) {
    // `OnEnable` can run many times; the flag keeps a click from asking for several ads.
    if (!std::exchange(_bound, true)) Get<Button>()->onClick.Listen(this, &RewardedButton::ShowRewardAd);
    isItemUnlocked = Store::GetInt(prefName) > 0;
  }
  if (isItemUnlocked) object()->SetActive(false);
}

void RewardedButton::ShowRewardAd() {
  AdsManager::Instance->ShowRewardAd([self = Ref(this), key = prefName](const std::string&) {
    // The reward is the user's even if the scene has gone meanwhile.
    self ? self->UnlockItem() : Store::SetInt(key, 1);
  });
}

void RewardedButton::UnlockItem() {
  Store::SetInt(prefName, 1);
  isItemUnlocked = true;
  object()->SetActive(false);
}

}  // namespace dawdle
