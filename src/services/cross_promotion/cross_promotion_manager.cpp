// The views. Loading is in cross_promotion_loading.cpp.
#include "services/cross_promotion/cross_promotion_manager.h"

#include "kit/widgets/widgets.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/net/links.h"
#include "services/ads_manager.h"
#include "services/providers/callbacks.h"
#include "services/views/layers.h"

namespace dawdle {
namespace {

// Passed to the completion callback in place of a network's own text, for a click and a close
// alike.
constexpr const char* kCompletedText = "Cross-promotion Interstitial";

// The identifier goes into the link unescaped. It comes from a loaded picture, whose entry had to
// pass IsIdentifier in NextEntry.
void OpenStorePage(const std::string& identifier) { Links::Open("market://details?id=" + identifier); }

}  // namespace

// Builds the banner and the interstitial view and leaves both hidden. No download is started here.
// The handlers hold a Ref to the manager by value, as they outlive this function.
Ref<CrossPromotionManager> CrossPromotionManager::Create(Parent parent, std::string plistLink,
                                                         std::string accountName) {
  // One above the banner order, so this canvas has a place of its own in the layering.
  const auto canvas = kit::Hud(parent, "CrossPromotion", kBannerOrder + 1);
  const auto manager = canvas->Add<CrossPromotionManager>();
  manager->plistLink = std::move(plistLink);
  manager->accountName = std::move(accountName);

  manager->bannerADPicture = kit::Picture(canvas, "PromotionBanner", Place::BottomStrip(0, kit::kBannerHeight), {});
  kit::Clickable(manager->bannerADPicture->object(), [manager] { manager->OnCrossPromotionBannerClicked(); });
  manager->bannerADPicture->object()->SetActive(false);

  const auto view = manager->interstitialADView = kit::Dimmer(canvas, "PromotionView")->object();
  manager->interstitialADImage = kit::Picture(view, "PromotionPicture", Place::Fill(60, 220, 60, 220), {}, 48);
  kit::Clickable(manager->interstitialADImage->object(),
                 [manager] { manager->OnCrossPromotionInterstitialADClicked(); });
  kit::RoundButton(view, "PromotionClose", Place::TopRight({-117, -117}), "close",
                   [manager] { manager->OnCrossPromotionInterstitialADClosed(); });
  view->SetActive(false);
  return manager;
}

void CrossPromotionManager::OnWake() {
  Instance = this;
  object()->KeepAcrossScenes();
}

// The adapter is never among the façade's providers, so all of those count as other networks.
bool CrossPromotionManager::OtherNetworkHasBanner() { return AdsManager::Instance->CheckBannerIsAvailable(nullptr); }

// Returns false, without calling anything, when no picture can be shown. Both tests are needed,
// because a gallery whose downloads all failed is ready but empty. Only the completion callback is
// kept; the other two are dropped.
bool CrossPromotionManager::ShowCrossPromotionInterstitialAD(AdCallback onComplete, AdCallback, AdCallback) {
  if (!_interstitials.ready || _interstitials.loaded.empty()) {
    Log::Debug("CrossPromotion: CrossPromotion Interstitial is not ready yet!");
    return false;
  }
  _onInterstitialComplete = std::move(onComplete);
  MuteAll();
  // The index is remembered so that a click opens the store page belonging to the picture on
  // screen.
  _interstitials.current = Random::Int(0, _interstitials.loaded.size());
  interstitialADImage->sprite = _interstitials.loaded[_interstitials.current].picture;
  interstitialADImage->keepAspect = true;
  interstitialADView->SetActive(true);
  // Hides the banners of the façade's networks. The click and close handlers ask for one again if
  // a network has it ready.
  AdsManager::Instance->HideBanner();
  return true;
}

// A click also counts as completion and closes the card, so the player does not come back to it
// from the store.
void CrossPromotionManager::OnCrossPromotionInterstitialADClicked() {
  RestoreVolumes();
  OpenStorePage(_interstitials.loaded.at(_interstitials.current).storeID);
  // The callback is taken out of the member before it runs, so one showing is answered at most
  // once.
  Answer(std::exchange(_onInterstitialComplete, {}), kCompletedText);
  HideInterstitial();
  if (OtherNetworkHasBanner()) AdsManager::Instance->ShowBanner();
}

void CrossPromotionManager::OnCrossPromotionInterstitialADClosed() {
  Answer(std::exchange(_onInterstitialComplete, {}), kCompletedText);
  RestoreVolumes();
  HideInterstitial();
  Log::Debug("CrossPromotion: Closing interstitial AD CP");
  if (!OtherNetworkHasBanner()) return;
  Log::Debug("Showing already loaded banner");
  AdsManager::Instance->ShowBanner();
}

// Saves each source's volume beside a Ref to it, then sets the volume to 0. An empty list means
// that nothing is muted. Sources created while the card is up are not in the list and keep their
// volume.
void CrossPromotionManager::MuteAll() {
  // A second show before the first card closed must not take the silence for the sources' own volumes.
  if (_volumesBeforeCard.empty()) {
    for (const auto& source : Scene::FindAll<AudioSource>()) _volumesBeforeCard.emplace_back(source, source->volume);
  }
  for (const auto& [source, volume] : _volumesBeforeCard) {
    // A source may have been destroyed since its volume was saved.
    if (source) source->volume = 0;
  }
}

void CrossPromotionManager::RestoreVolumes() {
  // Setting every source to full volume would also wake those that were quieter or stopped by their volume.
  for (const auto& [source, volume] : std::exchange(_volumesBeforeCard, {})) {
    if (source) source->volume = volume;
  }
}

// Clearing the banner flag lets the next ShowCrossPromotionBannerAD through, even if the
// promotion's own banner was up beneath the card.
void CrossPromotionManager::HideInterstitial() {
  interstitialADView->SetActive(false);
  _isCrossPromotionBannerAlreadyShowing = false;
}

// Refuses while the banner is up, so repeated calls do not keep changing its picture. True means
// that a refresh ran, and that refresh hides the banner if another network has one.
bool CrossPromotionManager::ShowCrossPromotionBannerAD() {
  if (!_banners.ready || _banners.loaded.empty() || _isCrossPromotionBannerAlreadyShowing) return false;
  RefreshCrossPromotionBannerAD();
  return true;
}

// Other networks come first: if one has a banner, this one is taken down before its own pictures
// are even considered. Calling it directly while the banner is up picks a picture again.
void CrossPromotionManager::RefreshCrossPromotionBannerAD() {
  if (OtherNetworkHasBanner()) return HideCrossPromotionBanner();
  if (!_banners.ready || _banners.loaded.empty()) return;
  _banners.current = Random::Int(0, _banners.loaded.size());
  bannerADPicture->sprite = _banners.loaded[_banners.current].picture;
  bannerADPicture->object()->SetActive(true);
  _isCrossPromotionBannerAlreadyShowing = true;
}

// Keeps the pictures and clears the flag, without which the banner could not be shown again.
void CrossPromotionManager::HideCrossPromotionBanner() {
  bannerADPicture->object()->SetActive(false);
  _isCrossPromotionBannerAlreadyShowing = false;
}

void CrossPromotionManager::OnCrossPromotionBannerClicked() {
  // The index was set by the refresh that made the banner visible, so it matches the picture
  // clicked. An index out of range would throw.
  const std::string& identifier = _banners.loaded.at(_banners.current).storeID;
  Log::Debug("{}", identifier);
  OpenStorePage(identifier);
}

}  // namespace dawdle
