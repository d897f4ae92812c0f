/*
 * Obtains consent, starts the first network's client and then loads whatever formats the chosen
 * placement calls for. The full-screen formats share Load, which works through a list of ad units
 * by the slot's index, while the banner has a view of its own. Showing a full-screen ad clears the
 * manager's isReadyToShowAppOpen, which stops OnFocus from opening an app-open ad on top of it. A
 * timer later runs EnableAppOpenCheck, which sets the flag again, brings the banner back and
 * refills the interstitial and rewarded slots.
 */
#include "services/providers/first_provider.h"

#include "platform/core/log.h"
#include "services/ads_manager.h"

namespace dawdle {
namespace {

// How long a consent error holds back the start, which is then attempted regardless.
constexpr float kStartAnywaySeconds = 3;

/// The handlers that only log; `subject` is "Banner view", "Rewarded ad" and so on.
AdEvents LoggingEvents(const std::string& subject) {
  // Each handler keeps its own copy of the subject, since it outlives this call. Code that
  // replaces one of them copies the old handler first, so that the line is still logged.
  return {
      .opened = [subject] { Log::Debug("{} full screen content opened.", subject); },
      .impression = [subject] { Log::Debug("{} recorded an impression.", subject); },
      .paid =
          [subject] { Log::Debug("{} paid {} {}.", subject, FirstAdNetwork::kPaidMicros, FirstAdNetwork::kCurrency); },
      .clicked = [subject] { Log::Debug("{} was clicked.", subject); },
      .closed = [subject] { Log::Debug("{} full screen content closed.", subject); },
      .showFailed =
          [subject](const std::string& error) {
            Log::Error("{} failed to open full screen content with error : {}", subject, error);
          },
  };
}

}  // namespace

bool AdMobAdsProvider::CheckBannerToShow() { return ads().bannerNetworkType == NetworkType::Admob; }
bool AdMobAdsProvider::CheckInterstitialToShow() { return ads().interstitialNetworkType == NetworkType::Admob; }
bool AdMobAdsProvider::CheckRewardToShow() { return ads().rewardedNetworkType == NetworkType::Admob; }
bool AdMobAdsProvider::CheckAppOpenToShow() { return ads().appOpenNetworkType == NetworkType::Admob; }

// Starting. The provider lasts as long as the run, and the client's callbacks no longer, so they may hold `this`.

void AdMobAdsProvider::Initialize() {
  if (ads().enableAdmobTestAds) Log::Debug("<color=red> Test Ads Enabled for Admob</color>");
  ConsentMessaging::UpdateInformation(false, [this](const std::string& error) { OnConsentInfoUpdated(error); });
}

void AdMobAdsProvider::OnConsentInfoUpdated(const std::string& error) {
  auto startAnyway = [this] { After("InitializeAds", kStartAnywaySeconds, [this] { InitializeAds(); }); };
  if (!error.empty()) {
    Log::Error("Error from OnConsentInfoUpdated Method start : {}", error);
    return startAnyway();
  }
  // The form's answer can come after this method has returned, so startAnyway is captured by copy.
  // Without an error there is no delay, but the ads start only if consent permits requests.
  ConsentMessaging::LoadAndShowFormIfRequired([this, startAnyway](const std::string& formError) {
    if (!formError.empty()) {
      Log::Error("Error From Load and Show Form Method: {}", formError);
      startAnyway();
    } else if (ConsentMessaging::CanRequestAds()) {
      InitializeAds();
    }
  });
}

void AdMobAdsProvider::InitializeAds() {
  // Set only when the client reports success, so a failed start can be tried again by another
  // call.
  if (_isInitialized) return;
  // Asked for before the client starts, so the scene does not depend on that start succeeding.
  ads().StartLoadingNextScene();
  Log::Debug("Google Mobile Ads Initializing.");
  FirstAdNetwork::Start([this](bool started) { OnStarted(started); });
}

void AdMobAdsProvider::OnStarted(bool started) {
  if (!started) return Log::Error("Google Mobile Ads initialization failed.");
  _isInitialized = true;
  Log::Debug("Google Mobile Ads initialization complete.");
  // AllPlacements loads all three full-screen formats, while the rewarded and app-open placements
  // load just their own. The banner is left to LoadAdsPlacements.
  const AdmobAdPlacements placement = ads().admobAdPlacement;
  const bool all = placement == AdmobAdPlacements::AllPlacements;
  if (all || placement == AdmobAdPlacements::RewardedPlacement) LoadRewardedAD();
  if (all) LoadInterstitialAD();
  if (all || placement == AdmobAdPlacements::AppOpenPlacement) LoadAppOpenAD();
}

void AdMobAdsProvider::LoadAdsPlacements() {
  const bool all = ads().admobAdPlacement == AdmobAdPlacements::AllPlacements;
  // Manual mode loads here too; the banner's loaded handler then hides it until it is asked for.
  if (_isInitialized && all && ads().bannerInitState != BannerInitState::Disable) LoadBannerAD();
}

// The list must not be empty, because it is indexed here and its size is the divisor after a
// failure; the callers check that first. The slot is held by reference and must therefore be a
// member of the provider, whereas the size is copied, so the list itself is not needed later.
void AdMobAdsProvider::Load(Slot& slot, const std::vector<std::string>& units, void (AdMobAdsProvider::*loadAgain)(),
                            std::function<void(AdEvents&)> onLoaded) {
  const auto unit = ads().enableAdmobTestAds ? FirstAdNetwork::TestUnit(slot.format) : units.at(slot.tierIndex);
  FirstAdNetwork::Load(slot.format, unit, [=, this, &slot, count = units.size()](auto ad, const std::string& error) {
    if (!ad) {
      Log::Error("{} ad failed to load an ad with error : {}", slot.name, error);
      // With three units, failures at 0 and 1 go straight on to 1 and 2, and a failure at 2 wraps
      // to 0 and stops, which keeps a round without ads from looping forever. A single unit gives
      // (0 + 1) % 1 = 0, so it is not retried here. A success leaves the index alone, so the next
      // load begins with the unit that last delivered.
      slot.tierIndex = (slot.tierIndex + 1) % count;
      if (slot.tierIndex != 0) (this->*loadAgain)();
      return;
    }
    Log::Debug("{} ad loaded with response : {}", slot.name, FirstAdNetwork::ResponseInfo(ad->unit()));
    slot.ad = ad;
    // The logging handlers go in before onLoaded runs, because onLoaded wraps some of them.
    ad->events = LoggingEvents(fmt::format("{} ad", slot.name));
    Notify(onLoaded, ad->events);
  });
}

// The banner.

void AdMobAdsProvider::LoadBannerAD() {
  if (!CheckBannerToShow()) return;
  const auto unit = ads().enableAdmobTestAds ? FirstAdNetwork::TestUnit(AdFormat::Banner) : ads().admobBannerID;
  const bool top = ads().bannerPlacement == BannerPlacement::Top;
  _bannerView = FirstAdNetwork::CreateBanner(unit, {.position = top ? AdPosition::TopCenter : AdPosition::BottomCenter,
                                                    .fullWidth = ads().bannerType == BannerType::Adaptive});
  // The assignment yields the view's own events, so the handlers set below land in the view and
  // not in a copy.
  AdEvents& events = _bannerView->events = LoggingEvents("Banner view");
  events.loaded = [this, unit] {
    Log::Debug("Banner view loaded an ad with response : {}", FirstAdNetwork::ResponseInfo(unit));
    if (ManualBanner()) {
      Log::Debug("Hide Banner on load for manual initialization...");
      _bannerView->Hide();
    }
    _isBannerLoaded = true;
  };
  events.loadFailed = [](const auto& error) { Log::Error("Banner view failed to load an ad with error : {}", error); };
  Log::Debug("Loading banner ad.");
  // Comes last, so that the handlers are in place whenever the result arrives.
  FirstAdNetwork::LoadBanner(*_bannerView);
}

// True means that an existing view was told to show, not that an ad has arrived in it. Without a
// view this starts a load and returns false. The callbacks are not used.
bool AdMobAdsProvider::ShowBannerAd(AdCallback, AdCallback, AdCallback) {
  if (!CheckBannerToShow()) return false;
  // Recorded before the view is checked, so the request is remembered even when there is nothing
  // to show yet.
  if (ManualBanner()) _checkBannerStateForManual = true;
  if (!_bannerView) {
    Log::Debug("Banner Ad is not loaded now loading...");
    LoadBannerAD();
    return false;
  }
  Log::Debug("Showing banner Ad now ....");
  _bannerView->Show();
  return true;
}

void AdMobAdsProvider::HideBanner() {
  if (!CheckBannerToShow()) return;
  // Without this, EnableAppOpenCheck would bring back a banner that the app had hidden.
  if (ManualBanner()) _checkBannerStateForManual = false;
  if (_bannerView) _bannerView->Hide();
}

// Shows an existing view again without loading one or changing what the app last asked for.
void AdMobAdsProvider::ShowHideBanner() {
  if (CheckBannerToShow() && _bannerView) _bannerView->Show();
}

void AdMobAdsProvider::DestroyBanner() {
  if (!CheckBannerToShow()) return;
  _isBannerLoaded = false;
  // With the view gone, the next ShowBannerAd takes its loading branch and builds a new one.
  _bannerView.reset();
  Log::Debug("Banner is destroyed");
}

// Interstitials.

void AdMobAdsProvider::LoadInterstitialAD() {
  if (!CheckInterstitialToShow()) return;
  if (_interstitial.ready()) return Log::Debug("Interstitial Ad already loaded and ready to show...");
  // An ad that can no longer be shown is dropped before its replacement is requested.
  _interstitial.ad.reset();
  Log::Debug("Loading interstitial ad.");
  if (ads().admobInterstitialID.empty()) return Log::Debug("Interstitial ID is empty...");
  Load(_interstitial, ads().admobInterstitialID, &AdMobAdsProvider::LoadInterstitialAD, [this](AdEvents& events) {
    // The capture copies the logging handler before the assignment overwrites it.
    events.closed = [this, log = events.closed] {
      log();
      // Emptying the stored callbacks first means one show is answered at most once, and a
      // callback that starts another show does not have its new callbacks wiped.
      Answer(std::exchange(_interstitialCallbacks, {}).onComplete, "Interstitial Shown");
      EnableAppOpenCheckAfter(1);
    };
    events.showFailed = [this, log = events.showFailed](const std::string& error) {
      log(error);
      Answer(std::exchange(_interstitialCallbacks, {}).onFailed, "Interstitial Failed To Show");
    };
  });
}

// When no ad is available this asks for one and returns false, without keeping or answering the
// callbacks.
bool AdMobAdsProvider::ShowInterstitialAd(AdCallback onComplete, AdCallback, AdCallback onFailed) {
  if (!CheckInterstitialIsAvailable()) {
    LoadInterstitialAD();
    return false;
  }
  _interstitialCallbacks = {onComplete, onFailed};
  // Must precede the show: the app may regain focus when the ad closes, and OnFocus would
  // otherwise open an app-open ad.
  ads().isReadyToShowAppOpen = false;
  Log::Debug("Showing Interstitial AD");
  _interstitial.ad->Show();
  return true;
}

// Rewarded ads.

void AdMobAdsProvider::LoadRewardedAD() {
  if (!CheckRewardToShow()) return;
  if (_rewarded.ready()) return Log::Debug("Rewarded Ad already loaded and ready to show...");
  if (std::exchange(_rewarded.ad, {})) Log::Debug("Destroying rewarded ad.");
  Log::Debug("Loading rewarded ad.");
  if (ads().admobRewardedID.empty()) return Log::Debug("Rewarded ID is empty...");
  Load(_rewarded, ads().admobRewardedID, &AdMobAdsProvider::LoadRewardedAD);
}

bool AdMobAdsProvider::ShowRewardedAd(AdCallback onComplete, AdCallback, AdCallback) {
  if (!CheckRewardToShow()) return false;
  if (!_rewarded.ready()) {
    Log::Error("Rewarded ad is not ready yet.");
    LoadRewardedAD();
    return false;
  }
  ads().isReadyToShowAppOpen = false;
  // onComplete travels in this closure rather than in a member as for interstitials, so there is
  // nothing to clear afterwards.
  _rewarded.ad->Show([this, onComplete] {
    Answer(onComplete, "Rewarded Completed");
    EnableAppOpenCheckAfter(2);
  });
  return true;
}

// App-open ads.

void AdMobAdsProvider::LoadAppOpenAD() {
  if (!CheckAppOpenToShow()) return;
  // Unlike the other formats, this discards even an ad that is ready and requests a fresh one.
  _appOpen.ad.reset();
  Log::Debug("Loading app open ad.");
  if (ads().admobAppOpenID.empty()) return Log::Debug("App Open ID is empty...");
  Load(_appOpen, ads().admobAppOpenID, &AdMobAdsProvider::LoadAppOpenAD,
       [this](AdEvents& events) { OnAppOpenLoaded(events); });
}

void AdMobAdsProvider::OnAppOpenLoaded(AdEvents& events) {
  // Moves on after a success as well, unlike the other slots: two units are used in the order 0,
  // 1, 0. The size cannot be zero, since LoadAppOpenAD returns early on an empty list.
  _appOpen.tierIndex = (_appOpen.tierIndex + 1) % ads().admobAppOpenID.size();
  events.closed = [this, log = events.closed] {
    log();
    EnableAppOpenCheckAfter(1);
    // The handlers are taken out before they run, so closing a later app-open ad does not run them
    // again.
    std::exchange(ads().OnLoadSceneOnAppOpenCloseOnStart, {})();
    LoadAppOpenAD();
  };
  // Past the cold start, or once the scene has switched, the ad is kept for a later return of
  // focus and the waiting handlers are dropped without being run.
  if (_showAppOpenOnFirstOpen || ads().isSceneSwitchedForAppOpen) return ads().OnLoadSceneOnAppOpenCloseOnStart.Clear();
  // Set before the show, so that ads loaded later do not open by themselves.
  _showAppOpenOnFirstOpen = true;
  ShowAppOpenAD();
}

void AdMobAdsProvider::ShowAppOpenAD() {
  if (!CheckAppOpenToShow()) return;
  if (!ads().isReadyToShowAppOpen || !_appOpen.ready()) {
    LoadAppOpenAD();
    return Log::Error("App open ad is not ready yet.");
  }
  ads().isReadyToShowAppOpen = false;
  Log::Debug("Showing App Open AD");
  // Hides the view directly instead of through HideBanner, which would clear the manual-mode
  // request that EnableAppOpenCheck uses to restore the banner.
  if (_bannerView) _bannerView->Hide();
  _appOpen.ad->Show();
}

void AdMobAdsProvider::OnFocus(bool focused) {
  if (focused && ads().isReadyToShowAppOpen) ShowAppOpenAD();
}

// The delay lets the focus change caused by a closing ad pass while app-open ads are still held
// back.
void AdMobAdsProvider::EnableAppOpenCheckAfter(float seconds) {
  After("EnableAppOpenCheck", seconds, [this] { EnableAppOpenCheck(); });
}

void AdMobAdsProvider::EnableAppOpenCheck() {
  Log::Debug("MY LOG: Activating App Open Check");
  ads().isReadyToShowAppOpen = true;
  if (ads().admobAdPlacement != AdmobAdPlacements::AllPlacements) return;
  if (ManualBanner() && _checkBannerStateForManual) ShowHideBanner();
  // In automatic mode this also creates the banner if there is no view yet.
  if (ads().bannerInitState == BannerInitState::AutoInitialize) ShowBannerAd();
  // Both loads return early if their ad is still ready, so only a used or missing one is replaced.
  LoadRewardedAD();
  LoadInterstitialAD();
}

}  // namespace dawdle
