/*
 * Drives the second network's formats through event handlers that are installed once its client
 * has started. Interstitial and rewarded slots keep themselves filled: closing or failing to show
 * loads the next ad, and a failed load is retried after a growing delay. Showing a full-screen ad
 * clears the manager's isReadyToShowAppOpen, and ArmAppOpenSoon sets it again a second after the
 * events that call it. An app-open ad also hides the banner, which is restored at that same
 * moment.
 */
#include "services/providers/second_provider.h"

#include "platform/core/log.h"
#include "services/ads_manager.h"

namespace dawdle {
namespace {

using Sdk = SecondAdNetwork;

// Caps the retry delay at 2^6 = 64 seconds.
constexpr int kMaxRetryExponent = 6;

bool AutoBanner() { return ads().bannerInitState == BannerInitState::AutoInitialize; }

void Trace(const std::string& line) { Log::Debug("MAX Applovin: {}", line); }

void TraceRevenue(const std::string& subject, const std::string& unit) {
  Trace(subject + " revenue paid");
  Trace(fmt::format("{} Data : Revenue: {} \nCountryCode: {} \nNetwork Name: {} \n adUnitIdentifier: {} \nPlacement:{}",
                    subject, Sdk::kRevenue, Sdk::kCountryCode, Sdk::kNetworkName, unit, Sdk::kPlacement));
}

}  // namespace

bool MaxAdsProvider::CheckBannerToShow() { return ads().bannerNetworkType == NetworkType::Applovin; }
bool MaxAdsProvider::CheckInterstitialToShow() { return ads().interstitialNetworkType == NetworkType::Applovin; }
bool MaxAdsProvider::CheckRewardToShow() { return ads().rewardedNetworkType == NetworkType::Applovin; }
bool MaxAdsProvider::CheckAppOpenToShow() { return ads().appOpenNetworkType == NetworkType::Applovin; }

// The provider lasts as long as the run, and the client's callbacks no longer, so they may hold `this`.
void MaxAdsProvider::Initialize() {
  // The scene starts loading without waiting for the client.
  ads().StartLoadingNextScene();
  Sdk::SetKey(ads().maxSdkKey);
  // The formats are set up only inside this callback, so no ad is requested before the client has
  // started.
  Sdk::Start([this] {
    Trace("MAX SDK Initialized");
    InitializeInterstitialAd();
    InitializeBannerAd();
    InitializeAppOpenAd();
    InitializeRewardedAd();
    if (ads().enableApplovinTestAds) Sdk::ShowMediationDebugger();
  });
}

// Shared by the interstitial and rewarded formats. The handlers hold the slot by reference and
// outlive this call, so it must be a member of the provider.
void MaxAdsProvider::HandleLoads(Slot& slot, AdEvents& events) {
  events.loaded = [&slot] {
    Trace(fmt::format("{} loaded", slot.name));
    // A success starts the delays over, so the next failure waits 2 seconds again.
    slot.retryAttempt = 0;
  };
  events.loadFailed = [this, &slot](const std::string& error) {
    // Raised before it is used, so failures in a row wait 2, 4, 8, 16, 32 and 64 seconds, and 64
    // from then on.
    slot.retryAttempt = std::min(slot.retryAttempt + 1, kMaxRetryExponent);
    Trace(fmt::format("{} failed to load with error code: {}", slot.name, error));
    Answer(slot.callbacks.onFailed, slot.loadFailedText);
    // The slot's own load method is called through its member pointer, which lets one handler
    // serve both formats.
    After(1 << slot.retryAttempt, [this, &slot] { (this->*slot.load)(); });
    ArmAppOpenSoon();
  };
  // Loads a replacement at once, without the delay that follows a failed load.
  events.showFailed = [this, &slot](const std::string& error) {
    Trace(fmt::format("{} failed to display with error code: {}", slot.name, error));
    (this->*slot.load)();
  };
}

// The banner.

void MaxAdsProvider::InitializeBannerAd() {
  if (!CheckBannerToShow()) return;
  AdEvents& events = Sdk::events(AdFormat::Banner);
  events.loaded = [this] {
    _isBannerLoaded = true;
    Trace("Banner ad loaded");
  };
  events.loadFailed = [this](const std::string& error) {
    // Availability follows the latest result, so a failure after an earlier success makes the
    // banner unavailable again.
    _isBannerLoaded = false;
    Trace("Banner ad failed to load with error code: " + error);
  };
  events.clicked = [] { Trace("Banner ad clicked"); };
  events.paid = [] { TraceRevenue("Banner ad", ads().bannerAdUnitId); };
  // Outside automatic mode only the handlers are set here, and the view waits for a call to
  // LoadBannerAD.
  if (AutoBanner()) LoadBannerAD();
}

void MaxAdsProvider::LoadBannerAD() {
  if (!CheckBannerToShow()) return;
  const std::string& unit = ads().bannerAdUnitId;
  const bool top = ads().bannerPlacement == BannerPlacement::Top;
  // The view is created first, since the calls below address it by its unit.
  Sdk::CreateView(AdFormat::Banner, unit, top ? AdPosition::TopCenter : AdPosition::BottomCenter);
  Sdk::SetBannerBackground(unit, kBlack);
  Sdk::SetBannerParameter(unit, "adaptive_banner", ads().bannerType == BannerType::Adaptive ? "true" : "false");
  // Loading ends by showing, so in manual mode it also counts as a request for the banner.
  ShowBannerAd();
}

// True means only that the request was passed to the client, whether or not an ad has loaded. The
// callbacks are not used.
bool MaxAdsProvider::ShowBannerAd(AdCallback, AdCallback, AdCallback) {
  if (!CheckBannerToShow()) return false;
  if (ManualBanner()) _checkBannerStateForManual = true;
  Sdk::ShowView(AdFormat::Banner, ads().bannerAdUnitId);
  return true;
}

void MaxAdsProvider::HideBanner() {
  if (!CheckBannerToShow()) return;
  // Keeps ChangeAppOpenStatusToShow from bringing the banner back after an app-open ad.
  if (ManualBanner()) _checkBannerStateForManual = false;
  Sdk::HideView(AdFormat::Banner, ads().bannerAdUnitId);
}

void MaxAdsProvider::DestroyBanner() {
  if (!CheckBannerToShow()) return;
  Sdk::DestroyView(AdFormat::Banner, ads().bannerAdUnitId);
  // Otherwise the façade would go on showing a banner that is gone, and never load another.
  _isBannerLoaded = false;
}

// Interstitials.

void MaxAdsProvider::InitializeInterstitialAd() {
  if (!CheckInterstitialToShow()) return;
  AdEvents& events = Sdk::events(AdFormat::Interstitial);
  // The handlers are installed before the first load at the end, so its result is not missed.
  HandleLoads(_interstitial, events);
  events.closed = [this] {
    Trace("Interstitial dismissed");
    // The caller is answered before the next ad is requested.
    Answer(_interstitial.callbacks.onComplete, "Interstitial Shown");
    ArmAppOpenSoon();
    LoadInterstitialAD();
  };
  events.paid = [] { TraceRevenue("Interstitial", ads().interstitialAdUnitId); };
  LoadInterstitialAD();
}

void MaxAdsProvider::LoadInterstitialAD() {
  if (CheckInterstitialToShow()) Sdk::Load(AdFormat::Interstitial, ads().interstitialAdUnitId);
}

bool MaxAdsProvider::CheckInterstitialIsAvailable() {
  return CheckInterstitialToShow() && Sdk::IsReady(AdFormat::Interstitial, ads().interstitialAdUnitId);
}

// A miss returns false without starting a load, because the closing and failure handlers already
// request the next ad. The callbacks of a refused show are not kept.
bool MaxAdsProvider::ShowInterstitialAd(AdCallback onComplete, AdCallback, AdCallback onFailed) {
  if (!CheckInterstitialIsAvailable()) {
    if (CheckInterstitialToShow()) Trace("Interstitial Not ready Yet!");
    return false;
  }
  _interstitial.callbacks = {onComplete, onFailed};
  // Cleared before the show, so that focus changes around the ad do not open an app-open ad.
  ads().isReadyToShowAppOpen = false;
  Sdk::Show(AdFormat::Interstitial, ads().interstitialAdUnitId);
  return true;
}

// Rewarded ads.

void MaxAdsProvider::InitializeRewardedAd() {
  if (!CheckRewardToShow()) return;
  AdEvents& events = Sdk::events(AdFormat::Rewarded);
  HandleLoads(_rewarded, events);
  events.opened = [] { Trace("Rewarded ad displayed"); };
  events.clicked = [] { Trace("Rewarded ad clicked"); };
  // Closing only loads the next ad. The reward has its own event below, so an ad closed before its
  // reward does not answer onComplete.
  events.closed = [this] {
    Trace("Rewarded ad dismissed");
    LoadRewardedAD();
  };
  events.rewarded = [this] {
    Trace("Rewarded ad received reward");
    Answer(_rewarded.callbacks.onComplete, "Reward Received.");
    ArmAppOpenSoon();
  };
  events.paid = [] { TraceRevenue("Rewarded ad", ads().rewardedAdUnitId); };
  LoadRewardedAD();
}

void MaxAdsProvider::LoadRewardedAD() {
  if (CheckRewardToShow()) Sdk::Load(AdFormat::Rewarded, ads().rewardedAdUnitId);
}

bool MaxAdsProvider::CheckRewardIsAvailable() {
  return CheckRewardToShow() && Sdk::IsReady(AdFormat::Rewarded, ads().rewardedAdUnitId);
}

bool MaxAdsProvider::ShowRewardedAd(AdCallback onComplete, AdCallback, AdCallback onFailed) {
  if (!CheckRewardIsAvailable()) {
    if (CheckRewardToShow()) Trace("Reward not ready yet!");
    return false;
  }
  _rewarded.callbacks = {onComplete, onFailed};
  ads().isReadyToShowAppOpen = false;
  Sdk::Show(AdFormat::Rewarded, ads().rewardedAdUnitId);
  return true;
}

// App-open ads.

void MaxAdsProvider::InitializeAppOpenAd() {
  if (!CheckAppOpenToShow()) return;
  AdEvents& events = Sdk::events(AdFormat::AppOpen);
  events.loaded = [this] {
    // Once the cold start is used up, or the scene has switched, the ad waits for a later return
    // of focus and the pending handlers are dropped without being run.
    if (!_appOpenCheckForColdStart || ads().isSceneSwitchedForAppOpen) {
      return ads().OnLoadSceneOnAppOpenCloseOnStart.Clear();
    }
    // Cleared before the show, so that the load requested after this ad closes does not open
    // another by itself.
    _appOpenCheckForColdStart = false;
    ShowAppOpenIfReady();
  };
  events.closed = [this] {
    ArmAppOpenSoon();
    LoadAppOpenAD();
    Log::Debug("OnDismiss App Open Ad...");
    // Swapped out before being run, so they run for one closing only.
    std::exchange(ads().OnLoadSceneOnAppOpenCloseOnStart, {})();
  };
  LoadAppOpenAD();
}

void MaxAdsProvider::LoadAppOpenAD() {
  if (CheckAppOpenToShow()) Sdk::Load(AdFormat::AppOpen, ads().appOpenAdUnitId);
}

// Does not look at isReadyToShowAppOpen itself: OnFocus checks it first, while the cold start
// shows regardless of it.
void MaxAdsProvider::ShowAppOpenIfReady() {
  if (!CheckAppOpenToShow()) return;
  if (!Sdk::IsReady(AdFormat::AppOpen, ads().appOpenAdUnitId)) return LoadAppOpenAD();
  ads().isReadyToShowAppOpen = false;
  Sdk::Show(AdFormat::AppOpen, ads().appOpenAdUnitId);
  // Remembers that the banner must come back. The view is hidden directly because HideBanner would
  // clear the manual-mode request that decides whether to restore it.
  _bannerIsHiddenForAppOpen = true;
  Sdk::HideView(AdFormat::Banner, ads().bannerAdUnitId);
}

void MaxAdsProvider::OnFocus(bool focused) {
  if (focused && ads().isReadyToShowAppOpen) ShowAppOpenIfReady();
}

// Waits a second, so that the focus regained from a closing ad does not count as a return to the
// app.
void MaxAdsProvider::ArmAppOpenSoon() {
  After("ChangeAppOpenStatusToShow", 1, [this] { ChangeAppOpenStatusToShow(); });
}

void MaxAdsProvider::ChangeAppOpenStatusToShow() {
  ads().isReadyToShowAppOpen = true;
  // Reads and clears the mark in one step, so the banner is shown again only after an app-open ad
  // hid it, not after other full-screen ads.
  if (!std::exchange(_bannerIsHiddenForAppOpen, false)) return;
  // Automatic mode restores the banner regardless, manual mode only if it was wanted when it was
  // hidden and has not been dismissed since.
  if (AutoBanner() || (ManualBanner() && _checkBannerStateForManual)) ShowBannerAd();
}

}  // namespace dawdle
