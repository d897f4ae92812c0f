#pragma once

#include <functional>
#include <string>

namespace dawdle {

/// Receives the network's own text. May be empty. It can run after the scene that asked has gone, so capture `Ref`s
/// and test them, never a bare `this`.
using AdCallback = std::function<void(const std::string&)>;

/// One ad network as `AdsManager` sees it. A provider acts on a format only while that format is assigned to its
/// network; otherwise it does nothing and answers false. None calls `onSkipped`, nor a banner's callbacks.
class IAdsProvider {
 public:
  virtual ~IAdsProvider() = default;

  virtual void Initialize() = 0;
  virtual bool ShowBannerAd(AdCallback onComplete = {}, AdCallback onSkipped = {}, AdCallback onFailed = {}) = 0;
  virtual bool ShowInterstitialAd(AdCallback onComplete = {}, AdCallback onSkipped = {}, AdCallback onFailed = {}) = 0;
  virtual bool ShowRewardedAd(AdCallback onComplete = {}, AdCallback onSkipped = {}, AdCallback onFailed = {}) = 0;
  virtual void LoadBannerAD() = 0;
  virtual void LoadInterstitialAD() = 0;
  virtual void LoadRewardedAD() = 0;
  virtual void LoadAppOpenAD() = 0;
  virtual bool CheckRewardIsAvailable() = 0;
  virtual bool CheckInterstitialIsAvailable() = 0;
  virtual bool CheckBannerIsAvailable() = 0;
  virtual void HideBanner() = 0;
  /// Shows a hidden banner again.
  virtual void ShowHideBanner() = 0;
  virtual void DestroyBanner() = 0;
};

}  // namespace dawdle
