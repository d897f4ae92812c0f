// How the façade starts the networks, leaves the start-up scene and then watches the connection.
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/net/web.h"
#include "platform/storage/store.h"
#include "services/ads_manager.h"
#include "services/providers/first_provider.h"
#include "services/providers/second_provider.h"
#include "services/remote_config_manager.h"

namespace dawdle {
namespace {

constexpr const char* kConsentKey = "consent";
constexpr const char* kConnectionKey = "internetConnectivity";
// Names the pending scene change. LoadMainScene files the call under this name and two other
// methods cancel it by the same name, so they must agree.
constexpr const char* kSwitchCall = "LoadScene";
constexpr float kWatchSeconds = 2;

}  // namespace

// A second manager, such as one in a scene that is opened again, destroys itself before it listens
// to anything. When the app insists on a connection the splash timer is not started here; it then
// waits for StartLoadingNextScene, which is listened to only once the configuration has arrived.
void AdsManager::OnWake() {
  if (Instance) return Destroy(object());
  Instance = this;
  object()->KeepAcrossScenes();
  RemoteConfigManager::FirebaseRemoteConfigLoadedEvent.Listen(this, &AdsManager::OnFirebaseRemoteConfigLoaded);
  RemoteConfigManager::FirebaseRemoteConfigUpdatedEvent.Listen(this, &AdsManager::OnFirebaseRemoteConfigUpdated);
  if (!internetConnectivityState) LoadMainScene();
}

// The network values are set first, so the providers that InitializingAds may create start with
// them in place. The flag lets a repeated event refresh the values without starting the networks
// again.
void AdsManager::OnFirebaseRemoteConfigLoaded(const RemoteConfig* config) {
  SetAdNetworkValues(config);
  if (!std::exchange(_adsStarted, true)) InitializingAds();
  ReadConnectionFlag(config);
}

void AdsManager::OnFirebaseRemoteConfigUpdated(const RemoteConfig* config) {
  SetAdNetworkValues(config);
  ReadConnectionFlag(config);
}

// A null configuration, a missing key or a number outside 0 to 2 leaves the current network as it
// was. A value of 2 selects Applovin, while 3 or -1 changes nothing.
void AdsManager::SetAdNetworkValues(const RemoteConfig* config) {
  auto read = [&](const char* key, NetworkType& network) {
    if (!config || !config->Has(key)) return;
    const int64_t value = config->GetInt(key);
    if (value >= 0 && value <= 2) network = NetworkType(value);
  };
  read("banner", bannerNetworkType);
  read("interstitial", interstitialNetworkType);
  read("reward", rewardedNetworkType);
  read("appOpen", appOpenNetworkType);
}

void AdsManager::ReadConnectionFlag(const RemoteConfig* config) {
  if (config && config->Has(kConnectionKey)) internetConnectivityState = config->GetBool(kConnectionKey);
  // The retry button does nothing without the flag, so the panel could never be left.
  if (!internetConnectivityState) ResumeAfterPanel();
}

// The events are connected before any provider exists, since a provider may raise one as soon as
// it is initialised. While the dialogue is waiting for an answer, no provider is added.
void AdsManager::InitializingAds() {
  isReadyToShowAppOpen = true;
  StartLoadingNextScene.Listen(this, &AdsManager::LoadMainScene);
  OnLoadSceneOnAppOpenCloseOnStart.Listen(this, &AdsManager::LoadSceneOnAppOpenCloseOnStart);
  if (userConsent == UserConsent::ShowConsent && Store::GetInt(kConsentKey) < 1) {
    Spawn(consentDialogue);
  } else {
    InitializeAds();
  }
}

// A refusal, or a missing account, stores nothing and starts no network. The age is set before
// InitializeAds so that a provider can already read it while it initialises.
void AdsManager::OnConsentUser(bool consent, int age) {
  if (!consent || !HasAccount()) return;
  Store::SetInt(kConsentKey, 1);
  _userAge = age;
  InitializeAds();
}

void AdsManager::InitializeAds() {
  // A filled list means the networks were started, so a second consent adds no second pair of
  // components.
  if (!_adsProviders.empty()) return;
  _adsProviders = {object()->Add<AdMobAdsProvider>().get(), object()->Add<MaxAdsProvider>().get()};
  // Runs only after both providers are in the list, so one that calls back into this class while
  // initialising finds them both.
  std::ranges::for_each(_adsProviders, &IAdsProvider::Initialize);
}

// Only the first call can start the timer. The flag is set even when the switcher is disabled,
// because the exchange is evaluated first.
void AdsManager::LoadMainScene() {
  if (std::exchange(_checkSceneIsAlreadyInLoading, true) || splashSceneSwitch != SplashSceneSwitcher::Enable) return;
  After(kSwitchCall, splashSceneSwitchTime, [this] { LoadScene(); });
}

// Cancels the timer before leaving. If the ad closes 4 seconds into a 9 second splash, the scene
// changes then, and without the cancel it would be loaded again at 9.
void AdsManager::LoadSceneOnAppOpenCloseOnStart() {
  if (splashSceneSwitch != SplashSceneSwitcher::Enable || isSceneSwitchedForAppOpen) return;
  CancelCalls(kSwitchCall);
  LoadScene();
}

// The first flag stops a later LoadMainScene from starting the timer, and the second makes
// LoadSceneOnAppOpenCloseOnStart return early.
void AdsManager::SkipSplash() {
  CancelCalls(kSwitchCall);
  _checkSceneIsAlreadyInLoading = true;
  isSceneSwitchedForAppOpen = true;
}

void AdsManager::LoadScene(std::string_view scene) {
  Log::Debug("Next Scene Loaded...");
  if (!scene.empty()) {
    Scenes::Load(scene);
  } else if (Scenes::BuildOrder().size() > 1) {
    Scenes::Load(1);
  }
  isSceneSwitchedForAppOpen = true;
  // The panel also marks that the start-up scene was left before. Later calls just change the
  // scene, so there is one panel and one watchdog.
  if (_internetConnectivityPanel) return;
  // Nothing is found here if the networks have not been started, for instance while consent is
  // still open.
  if (const auto first = Get<AdMobAdsProvider>()) first->LoadAdsPlacements();
  _internetConnectivityPanel = Spawn(internetConnectivityPanelTemplate, object());
  _watchdog = CheckInternetConnectivity();
}

// Waits 2 seconds before each test, the first included, and leaves the loop only when the flag is
// on and the network is out of reach. It then ends, and ResumeAfterPanel starts a new watch.
Sequence AdsManager::CheckInternetConnectivity() {
  do {
    co_await RealSeconds(kWatchSeconds);
  } while (!internetConnectivityState || Network::Reachable());
  _internetConnectivityPanel->SetActive(true);
  // Must be read before the scale is set to 0, or every pause would look like someone else's.
  _isAlreadyTimeScaleDown = Time::Scale() == 0;
  Time::SetScale(0);
}

void AdsManager::TryAgainInternetConnectivity() {
  if (!internetConnectivityState || !_internetConnectivityPanel) return;
  if (Network::Reachable()) return ResumeAfterPanel();
  _internetConnectivityPanel->SetActive(true);
  Time::SetScale(0);
}

// Does nothing unless the panel is up, so each configuration update can call it without disturbing
// the clock or the watch. A clock that was already at 0 when the panel came up stays at 0;
// otherwise the scale becomes 1.
void AdsManager::ResumeAfterPanel() {
  if (!HoldsClock()) return;
  _internetConnectivityPanel->SetActive(false);
  if (!std::exchange(_isAlreadyTimeScaleDown, false)) Time::SetScale(1);
  _watchdog.Stop();
  _watchdog = CheckInternetConnectivity();
}

}  // namespace dawdle
