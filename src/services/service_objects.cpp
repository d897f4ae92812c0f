/*
 * Creates one object for each service and copies the settings into them, with the remote
 * configuration's source set before its manager exists. The panels are handed over as builder
 * functions, not as built objects.
 */
#include "services/service_objects.h"

#include "platform/clients/client_calls.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"
#include "services/remote_config_manager.h"
#include "services/views/consent_manager.h"
#include "services/views/panels.h"

namespace dawdle {

void BuildServices(Scene& scene, const Settings& settings) {
  RemoteConfigClient::SetSource(settings.remoteConfig);
  scene.Create("AnalyticsManager")->Add<AnalyticsManager>();
  scene.Create("RemoteConfigManager")->Add<RemoteConfigManager>()->enableRemoteConfigLogs = settings.remoteConfigLogs;

  const auto ads = scene.Create("AdsManager")->Add<AdsManager>();
  // Assigns just the `AdSettings` base of the manager, so its other members keep their state; the
  // links and builders are set one by one below.
  static_cast<AdSettings&>(*ads) = settings.ads;
  ads->privacyPolicyLink = settings.links.privacyPolicy;
  ads->termOfUseLink = settings.links.termsOfUse;
  ads->noRewardAdPanel = BuildNoRewardNotice;
  ads->consentDialogue = BuildConsentDialog;
  ads->internetConnectivityPanelTemplate = BuildNoInternetPanel;
}

void SkipSplashTo(std::string_view scene) {
  AdsManager::Instance->SkipSplash();
  Scene::Find<AnalyticsManager>()->CheckDependencies();
  ClientCalls::Settle();
  AdsManager::Instance->LoadScene(scene);
}

}  // namespace dawdle
