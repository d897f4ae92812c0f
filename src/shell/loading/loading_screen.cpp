#include "shell/loading/loading_screen.h"

#include "platform/engine.h"
#include "shell/activity_icon.h"
#include "shell/menu/catalogue/ui_button.h"
#include "shell/registry.h"
#include "shell/state/input_block.h"
#include "shell/state/interstitials.h"

namespace dawdle {

void LoadingScreen::OnEnable() {
  _isLoadingEnabled = true;
  for (const Ref<AudioSource> source : Scene::FindAll<AudioSource>()) {
    if (!std::exchange(source->mute, true)) audioSources.push_back(source);
  }
}

void LoadingScreen::OnStart() {
  if (!loadingIcons.empty()) loadingIcon->scene = Random::Pick(loadingIcons);
}

void LoadingScreen::OnUpdate() {
  if (!_isLoadingEnabled) return;
  // The bar runs on the game's clock, which a paused or finished game has stopped.
  if (Time::Scale() == 0) RunClock();

  if (_fillAmount >= 1) return LoadScene();
  if (_fillAmount >= 0.5f && std::exchange(_isReadyToShowAD, false)) {
    Log::Debug("Show Interstitial Here!");
    if (OfferInterstitial()) return;
  }
  _fillAmount += loadingTimer * Time::Delta();
  loadingBar->fillAmount = Clamp01(_fillAmount);
}

void LoadingScreen::OnDestroy() {
  // A source that outlives the scene must not stay silent for good.
  for (const Ref<AudioSource> source : audioSources) {
    if (source) source->mute = false;
  }
}

void LoadingScreen::LoadScene() {
  _isLoadingEnabled = false;
  Log::Debug("Load Scene Here!");
  if (std::exchange(isActivityRestarted, false)) return Scenes::Reload();
  Scenes::Load(isSelectionScreen ? *UIButton::SceneToLoad : kCatalogueScene);
}

}  // namespace dawdle
