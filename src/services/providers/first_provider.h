#pragma once

#include "platform/clients/first_ad_network.h"
#include "services/providers/callbacks.h"

namespace dawdle {

/// Serves the formats assigned to the first network, after that network's own consent flow. A failed load moves on to
/// the format's next ad unit.
class AdMobAdsProvider : public Component, public IAdsProvider {
 public:
  void Initialize() override;
  bool ShowBannerAd(AdCallback onComplete = {}, AdCallback onSkipped = {}, AdCallback onFailed = {}) override;
  bool ShowInterstitialAd(AdCallback onComplete = {}, AdCallback onSkipped = {}, AdCallback onFailed = {}) override;
  bool ShowRewardedAd(AdCallback onComplete = {}, AdCallback onSkipped = {}, AdCallback onFailed = {}) override;
  void LoadBannerAD() override;
  void LoadInterstitialAD() override;
  void LoadRewardedAD() override;
  void LoadAppOpenAD() override;
  bool CheckRewardIsAvailable() override { return CheckRewardToShow() && _rewarded.ready(); }
  bool CheckInterstitialIsAvailable() override { return CheckInterstitialToShow() && _interstitial.ready(); }
  bool CheckBannerIsAvailable() override { return CheckBannerToShow() && _isBannerLoaded; }
  void HideBanner() override;
  void ShowHideBanner() override;
  void DestroyBanner() override;

  void InitializeAds();
  /// For when the start-up scene is left.
  void LoadAdsPlacements();
  void ShowAppOpenAD();
  void EnableAppOpenCheck();
  bool CheckADsInitialized() const { return _isInitialized; }

  // Whether the format is assigned to this network.
  static bool CheckBannerToShow();
  static bool CheckInterstitialToShow();
  static bool CheckRewardToShow();
  static bool CheckAppOpenToShow();

 private:
  /// A full-screen format.
  struct Slot {
    AdFormat format;
    const char* name;  ///< In log lines.
    std::shared_ptr<FullScreenAd> ad;
    size_t tierIndex = 0;  ///< The ad unit that the next load uses.

    bool ready() const { return ad && ad->CanShow(); }
  };

  void OnFocus(bool focused) override;
  void OnConsentInfoUpdated(const std::string& error);
  void OnStarted(bool started);
  /// Loads the unit at the slot's index. `loadAgain` is run for the next unit after a failure.
  void Load(Slot& slot, const std::vector<std::string>& units, void (AdMobAdsProvider::*loadAgain)(),
            std::function<void(AdEvents&)> onLoaded = {});
  void OnAppOpenLoaded(AdEvents& events);
  void EnableAppOpenCheckAfter(float seconds);

  Slot _interstitial{AdFormat::Interstitial, "Interstitial"};
  Slot _rewarded{AdFormat::Rewarded, "Rewarded"};
  Slot _appOpen{AdFormat::AppOpen, "App open"};
  AdCallbacks _interstitialCallbacks;
  std::shared_ptr<InlineAd> _bannerView;
  bool _isInitialized = false;
  bool _showAppOpenOnFirstOpen = false;  ///< The cold-start ad has been shown.
  bool _isBannerLoaded = false;
  bool _checkBannerStateForManual = false;  ///< In manual mode: the app last asked to show the banner.
};

}  // namespace dawdle
