#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "services/ad_settings.h"
#include "services/ads_provider.h"

namespace dawdle {

class RemoteConfig;

/// The app's one way to ads, and the owner of the start-up scene's exit. `Instance` is alive in every scene.
/// While a full-screen ad is up the scene beneath is paused and silent; the time scale is left alone.
class AdsManager : public Component, public AdSettings {
 public:
  static inline Ref<AdsManager> Instance;

  bool CheckInterstitialIsAvailable();
  /// With none ready, nothing happens and nothing is called. `onComplete` runs when the ad is closed.
  void ShowInterstitial(AdCallback onComplete = {}, AdCallback onSkipped = {}, AdCallback onFailed = {});
  bool CheckRewardIsAvailable();
  /// `onComplete` runs when the reward is earned, with the ad still up; nothing runs when it is closed before that.
  /// With none ready, a notice shows for 1.5 s and nothing is called.
  void ShowRewardAd(AdCallback onComplete = {}, AdCallback onSkipped = {}, AdCallback onFailed = {});

  void ShowBanner(AdCallback onComplete = {}, AdCallback onSkipped = {}, AdCallback onFailed = {});
  void ShowBannerAtTop();
  void ShowBannerAtBottom();
  void HideBanner();
  /// Shows a hidden banner again.
  void ShowHideBanner();
  void DestroyBanner();
  /// Both leave out the given provider, which may be null.
  bool CheckBannerIsAvailable(const IAdsProvider* other);
  void LoadBannerAd(const IAdsProvider* other);

  void TryAgainInternetConnectivity();
  void OnConsentUser(bool consent, int age);
  int GetUserCurrentAge() const { return _userAge; }
};

}  // namespace dawdle
