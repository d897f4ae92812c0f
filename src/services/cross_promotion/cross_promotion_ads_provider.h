/*
 * Passes the calls of the ad network interface on to the single CrossPromotionManager and keeps no
 * state of its own. The manager must exist before any call that reaches it, because Initialize
 * does not create one. Rewarded and app-open ads are not offered.
 */
#pragma once

#include "platform/core/log.h"
#include "services/cross_promotion/cross_promotion_manager.h"

namespace dawdle {

/// Cross promotion in the shape of an ad network. `AdsManager` does not add it.
class CrossPromotionAdsProvider : public Component, public IAdsProvider {
 public:
  void Initialize() override {}
  bool ShowBannerAd(AdCallback = {}, AdCallback = {}, AdCallback = {}) override {
    return manager().ShowCrossPromotionBannerAD();
  }
  bool ShowInterstitialAd(AdCallback onComplete = {}, AdCallback onSkipped = {}, AdCallback onFailed = {}) override {
    return manager().ShowCrossPromotionInterstitialAD(onComplete, onSkipped, onFailed);
  }
  bool ShowRewardedAd(AdCallback = {}, AdCallback = {}, AdCallback = {}) override {
    Log::Debug("This is the log from cross promotion reward call.");
    return false;
  }
  // Pictures are loaded by the manager itself, so this call shows the banner if its pictures are
  // ready and otherwise does nothing.
  void LoadBannerAD() override { ShowBannerAd(); }
  void LoadInterstitialAD() override {}
  void LoadRewardedAD() override {}
  void LoadAppOpenAD() override {}
  bool CheckRewardIsAvailable() override { return false; }
  bool CheckInterstitialIsAvailable() override { return manager().IsCrossPromotionInterstitialIsLoaded(); }
  bool CheckBannerIsAvailable() override { return manager().IsCrossPromotionBannerIsLoaded(); }
  void HideBanner() override { manager().HideCrossPromotionBanner(); }
  // Goes through the normal show, so the banner may return with a different picture, chosen at
  // random.
  void ShowHideBanner() override { ShowBannerAd(); }
  // The pictures stay loaded, so the banner can be shown again without a download.
  void DestroyBanner() override { HideBanner(); }

 private:
  static CrossPromotionManager& manager() { return *CrossPromotionManager::Instance; }
};

}  // namespace dawdle
