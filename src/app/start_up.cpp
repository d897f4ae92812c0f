/*
 * Brings up the lasting services and picks the first scene, through the splash or straight to a
 * scene asked for by name. Both routes take `AdsManager::Instance` as the sign that the services
 * are already up, and then do not build them again.
 */
#include "app/start_up.h"

#include "app/splash.h"
#include "services/ads_manager.h"
#include "services/service_objects.h"
#include "services/views/ad_cards.h"
#include "shell/daily/notifications.h"
#include "shell/icons.h"
#include "shell/registry.h"
#include "shell/state/fb_logs.h"

namespace dawdle {
namespace {

void BuildKeptObjects(Scene& scene) {
  std::vector<Recommendation> recommendations;
  for (const ActivityInfo& activity : Activities()) {
    // The icon is handed over as a function, so nothing is loaded while this list is made.
    recommendations.push_back({activity.scene, activity.title, [name = activity.scene] { return LoadIcon(name); }});
  }
  InstallAdCards(std::move(recommendations));
  BuildServices(scene, Settings::Current());
  scene.Create("FbLogs")->Add<FbLogs>();
  Mobile_Notification::Scripts::AddNotifications(scene);
}

void BuildStartUpScene(Scene& scene) {
  // Coming back here later in a run, there is nothing to wait for.
  if (AdsManager::Instance) return Scenes::Load(1);
  BuildKeptObjects(scene);
  BuildSplash(scene);
}

[[maybe_unused]] const bool kRegistered = (Scenes::Register(kStartUpScene, BuildStartUpScene), true);

}  // namespace

void StartApp(Settings settings, const std::string& scene) {
  if (!AdsManager::Instance) Settings::SetCurrent(std::move(settings));
  if (scene.empty() || scene == kStartUpScene) return Scenes::Load(kStartUpScene);
  // This route skips the start-up scene, which would otherwise have built these objects.
  if (!AdsManager::Instance) BuildWhole([] { BuildKeptObjects(Scene::Active()); });
  SkipSplashTo(scene);
}

}  // namespace dawdle
