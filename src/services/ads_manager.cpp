// The façade's requests. Its start-up and its watch on the connection are in ads_manager_start_up.cpp.
#include "services/ads_manager.h"

#include "platform/core/log.h"

namespace dawdle {
namespace {

// Counted in real time by RemoveLater, from the moment the notice appears.
constexpr float kNoRewardSeconds = 1.5f;

// Asks the providers in list order, which is their priority, and stops at the first that answers
// true. The list stays empty until InitializeAds has run, and then the result is null, so a
// request made that early finds nobody.
IAdsProvider* FirstReady(const std::vector<IAdsProvider*>& providers, bool (IAdsProvider::*ready)()) {
  const auto found = std::ranges::find_if(providers, ready);
  return found == providers.end() ? nullptr : *found;
}

// A cast across from the interface to the component side of the same object. It is made on a
// reference, so a provider that is not also a Component would throw std::bad_cast here.
std::string NameOf(const IAdsProvider* provider) { return dynamic_cast<const Component&>(*provider).Describe(); }

}  // namespace

bool AdsManager::HasAccount() const {
  if (accountName == Account::None) Log::Error("No Account Selected!");
  return accountName != Account::None;
}

// Compares the account itself, not through HasAccount, so asking without an account writes no
// error to the log, whereas CheckRewardIsAvailable does write one.
bool AdsManager::CheckInterstitialIsAvailable() {
  return accountName != Account::None && FirstReady(_adsProviders, &IAdsProvider::CheckInterstitialIsAvailable);
}

void AdsManager::ShowInterstitial(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed) {
  if (!HasAccount()) return;
  if (auto* provider = FirstReady(_adsProviders, &IAdsProvider::CheckInterstitialIsAvailable)) {
    provider->ShowInterstitialAd(onComplete, onSkipped, onFailed);
  }
}

bool AdsManager::CheckRewardIsAvailable() {
  return HasAccount() && FirstReady(_adsProviders, &IAdsProvider::CheckRewardIsAvailable);
}

// Readiness is asked again here, so an earlier answer from CheckRewardIsAvailable need not still
// hold. Without an account there is not even a notice.
void AdsManager::ShowRewardAd(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed) {
  if (!HasAccount()) return;
  if (auto* provider = FirstReady(_adsProviders, &IAdsProvider::CheckRewardIsAvailable)) {
    provider->ShowRewardedAd(onComplete, onSkipped, onFailed);
  } else if (noRewardAdPanel) {
    RemoveLater(Spawn(noRewardAdPanel, object()));
  }
}

// In real time, since a game that offers a reward has often frozen the clock.
Sequence AdsManager::RemoveLater(Ref<Object> notice) {
  co_await RealSeconds(kNoRewardSeconds);
  Destroy(notice);
}

void AdsManager::ShowBanner(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed) {
  if (!HasAccount()) return;
  // Shows the first banner that is ready and asks each provider passed on the way to load one.
  // With the first not ready and the second ready, the first starts loading and the second is
  // shown. With none ready, all of them load, nothing is shown and the callbacks are not kept.
  for (IAdsProvider* provider : _adsProviders) {
    if (provider->CheckBannerIsAvailable()) {
      provider->ShowBannerAd(onComplete, onSkipped, onFailed);
      return Log::Debug("AdsManager : Showing Banner Ad... {}", NameOf(provider));
    }
    provider->LoadBannerAD();
    Log::Debug("AdsManager : loading Banner Ad... {}", NameOf(provider));
  }
}

void AdsManager::ShowBannerAtTop() { MoveBanner(BannerPlacement::Top); }
void AdsManager::ShowBannerAtBottom() { MoveBanner(BannerPlacement::Bottom); }

// The old banner goes before the placement changes, and the new one is asked for without
// callbacks. With no account the placement is still stored.
void AdsManager::MoveBanner(BannerPlacement placement) {
  DestroyBanner();
  bannerPlacement = placement;
  ShowBanner();
}

void AdsManager::HideBanner() {
  if (HasAccount()) std::ranges::for_each(_adsProviders, &IAdsProvider::HideBanner);
}

void AdsManager::ShowHideBanner() {
  if (HasAccount()) std::ranges::for_each(_adsProviders, &IAdsProvider::ShowHideBanner);
}

void AdsManager::DestroyBanner() {
  if (!HasAccount()) return;
  std::ranges::for_each(_adsProviders, &IAdsProvider::DestroyBanner);
  Log::Debug("Destroy Banner");
}

// An empty list gives false, and a null argument leaves nobody out. The account is not looked at.
bool AdsManager::CheckBannerIsAvailable(const IAdsProvider* other) {
  return std::ranges::any_of(_adsProviders, [&](auto* one) { return one != other && one->CheckBannerIsAvailable(); });
}

// Loads only under AutoInitialize. That setting is not consulted by ShowBanner, which asks for a
// load whatever it says.
void AdsManager::LoadBannerAd(const IAdsProvider* other) {
  for (IAdsProvider* provider : _adsProviders) {
    if (provider == other) {
      Log::Debug("discarding the banner for  : {}", NameOf(provider));
    } else if (bannerInitState == BannerInitState::AutoInitialize) {
      provider->LoadBannerAD();
    }
  }
}

}  // namespace dawdle
