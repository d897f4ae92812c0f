#pragma once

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
  /// The no-internet panel is up and has set the time scale to 0, which must stay so.
  bool HoldsClock() const { return _internetConnectivityPanel && _internetConnectivityPanel->active(); }
  void OnConsentUser(bool consent, int age);
  int GetUserCurrentAge() const { return _userAge; }

  /// Gives up the splash: no timer and no cold-start ad. The caller goes on to `LoadScene`.
  void SkipSplash();
  /// Leaves the start-up scene, for build scene 1 unless another is named, and starts to watch the connection.
  void LoadScene(std::string_view scene = {});

  Template noRewardAdPanel;
  Template consentDialogue;
  Template internetConnectivityPanelTemplate;  ///< Builds it hidden.
  std::string privacyPolicyLink, termOfUseLink;

  // For the providers.

  bool isReadyToShowAppOpen = true;        ///< Cleared while a full-screen ad is up, and for a moment after.
  bool isSceneSwitchedForAppOpen = false;  ///< The start-up scene has been left.
  Event<> StartLoadingNextScene;           ///< A provider raises it as it starts its network.
  Event<> OnLoadSceneOnAppOpenCloseOnStart;

 private:
  void OnWake() override;
  void OnFirebaseRemoteConfigLoaded(const RemoteConfig* config);
  void OnFirebaseRemoteConfigUpdated(const RemoteConfig* config);
  void SetAdNetworkValues(const RemoteConfig* config);
  void ReadConnectionFlag(const RemoteConfig* config);
  void InitializingAds();
  void InitializeAds();
  void LoadMainScene();
  void LoadSceneOnAppOpenCloseOnStart();
  Sequence CheckInternetConnectivity();
  void ResumeAfterPanel();
  bool HasAccount() const;
  void MoveBanner(BannerPlacement placement);
  Sequence RemoveLater(Ref<Object> notice);

  std::vector<IAdsProvider*> _adsProviders;  ///< Components of this object, in order of priority.
  Ref<Object> _internetConnectivityPanel;
  Sequence _watchdog;
  int _userAge = 0;
  bool _adsStarted = false;
  bool _checkSceneIsAlreadyInLoading = false;
  bool _isAlreadyTimeScaleDown = false;  ///< Someone else had frozen the clock before the panel came up.
};

}  // namespace dawdle
