// Two pieces that no platform of the app needs. They are not added to the façade.
#pragma once

#include <stdexcept>

#include "platform/scene/component.h"
#include "services/ads_provider.h"

namespace dawdle {

/// There is no mediated network: every operation fails.
class AdmobMediationAdsProvider : public Component, public IAdsProvider {
 public:
  void Initialize() override { Fail(); }
  bool ShowBannerAd(AdCallback, AdCallback, AdCallback) override { Fail(); }
  bool ShowInterstitialAd(AdCallback, AdCallback, AdCallback) override { Fail(); }
  bool ShowRewardedAd(AdCallback, AdCallback, AdCallback) override { Fail(); }
  void LoadBannerAD() override { Fail(); }
  void LoadInterstitialAD() override { Fail(); }
  void LoadRewardedAD() override { Fail(); }
  void LoadAppOpenAD() override { Fail(); }
  bool CheckRewardIsAvailable() override { Fail(); }
  bool CheckInterstitialIsAvailable() override { Fail(); }
  bool CheckBannerIsAvailable() override { Fail(); }
  void HideBanner() override { Fail(); }
  void ShowHideBanner() override { Fail(); }
  void DestroyBanner() override { Fail(); }

 private:
  [[noreturn]] static void Fail() { throw std::logic_error("not implemented"); }
};

/// The system's own tracking prompt, which does not exist here.
class ATTConsent : public Component {
 public:
  void ShowIOSNativeConsent() {}
};

}  // namespace dawdle
