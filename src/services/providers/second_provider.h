#pragma once

#include "platform/clients/second_ad_network.h"
#include "services/providers/callbacks.h"

namespace dawdle {

/// Serves the formats that are assigned to the second network when it starts. A failed load is tried again after 2, 4,
/// 8, 16, 32 and then every 64 seconds.
class MaxAdsProvider : public Component, public IAdsProvider {
 public:
  void Initialize() override;
  bool ShowBannerAd(AdCallback onComplete = {}, AdCallback onSkipped = {}, AdCallback onFailed = {}) override;
  bool ShowInterstitialAd(AdCallback onComplete = {}, AdCallback onSkipped = {}, AdCallback onFailed = {}) override;
  bool ShowRewardedAd(AdCallback onComplete = {}, AdCallback onSkipped = {}, AdCallback onFailed = {}) override;
  void LoadBannerAD() override;
  void LoadInterstitialAD() override;
  void LoadRewardedAD() override;
  void LoadAppOpenAD() override;
  bool CheckRewardIsAvailable() override;
  bool CheckInterstitialIsAvailable() override;
  bool CheckBannerIsAvailable() override { return CheckBannerToShow() && _isBannerLoaded; }
  void HideBanner() override;
  void ShowHideBanner() override { ShowBannerAd(); }
  void DestroyBanner() override;

  void ShowAppOpenIfReady();
  void ChangeAppOpenStatusToShow();

  // Whether the format is assigned to this network.
  static bool CheckBannerToShow();
  static bool CheckInterstitialToShow();
  static bool CheckRewardToShow();
  static bool CheckAppOpenToShow();

 private:
  /// An interstitial or rewarded format.
  struct Slot {
    const char* name;  ///< In log lines.
    const char* loadFailedText;
    void (MaxAdsProvider::*load)();
    AdCallbacks callbacks;  ///< Of the last show, until the next.
    int retryAttempt = 0;
  };

  void OnFocus(bool focused) override;
  void InitializeInterstitialAd();
  void InitializeBannerAd();
  void InitializeAppOpenAd();
  void InitializeRewardedAd();
  void HandleLoads(Slot& slot, AdEvents& events);
  void ArmAppOpenSoon();

  Slot _interstitial{"Interstitial", "Interstitial Ad Failed!", &MaxAdsProvider::LoadInterstitialAD};
  Slot _rewarded{"Rewarded ad", "Rewarded Ad Failed to load!", &MaxAdsProvider::LoadRewardedAD};
  bool _appOpenCheckForColdStart = true;
  bool _bannerIsHiddenForAppOpen = false;
  bool _checkBannerStateForManual = false;  ///< In manual mode: the app last asked to show the banner.
  bool _isBannerLoaded = false;
};

}  // namespace dawdle
